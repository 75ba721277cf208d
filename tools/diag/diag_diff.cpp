#include "tools/diag/diag_diff.h"

#include <nlohmann/json.hpp>

#include "host/events/entry_identity.h"
#include "tools/diag/diag_output.h"
#include "tools/diag/diag_readings.h"

namespace orvo::diag {
namespace {

constexpr auto kScope = events::IdentityScope::WithoutSource;
constexpr int kJsonIndent = 2;

std::string Section(const char* name, const std::vector<events::EventRow>& rows) {
  std::string text = std::string(name) + ": " + std::to_string(rows.size()) + "\n";
  const std::string tsv = events::FormatTsv(rows);
  std::size_t start = 0;
  while (start < tsv.size()) {
    const std::size_t end = tsv.find('\n', start);
    text += "  " + tsv.substr(start, end - start + 1);
    start = end + 1;
  }
  return text;
}

}  // namespace

void Diff(const DiagOptions& options) {
  const bool json = options.format == OutputFormat::Json;
  const CDiagSession::RowDetail detail = json ? CDiagSession::RowDetail::WithDetails : CDiagSession::RowDetail::Cells;
  const events::SourcedRows before = ReadBuffer(options, options.files[0], detail);
  const events::SourcedRows after = ReadBuffer(options, options.files[1], detail);
  const std::vector<events::EventRow> added =
      events::RowsBeyond(after.rows, events::CountIdentities(before.rows, kScope), kScope);
  const std::vector<events::EventRow> overwritten =
      events::RowsBeyond(before.rows, events::CountIdentities(after.rows, kScope), kScope);
  if (!json) {
    WriteStandardOutput(Section("new", added) + Section("overwritten", overwritten));
    return;
  }
  nlohmann::ordered_json object;
  object["new"] = nlohmann::ordered_json::parse(events::FormatJson(added));
  object["overwritten"] = nlohmann::ordered_json::parse(events::FormatJson(overwritten));
  WriteStandardOutput(object.dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

}  // namespace orvo::diag
