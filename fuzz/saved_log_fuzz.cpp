// Any bytes as a saved event log, the way orvo-diag import and the panel take one: decoded, read
// in the label sets of the seven language modules, imported and written as module data, which
// the module-data reader must then take back. A log that reads is cut into blocks that cover it
// whole, and its import holds one entry per block.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "host/data_object_replies.h"
#include "host/events/event_log_import.h"
#include "host/events/saved_event_log.h"
#include "host/module_data_file.h"
#include "interfaces/data_objects.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

namespace {

const std::vector<orvo::events::LanguageLogLabels>& LabelSets() {
  static const std::vector<orvo::events::LanguageLogLabels> sets =
      orvo::events::LoadEventLogLabels(std::filesystem::path(ORVO_SHARED_DIR));
  return sets;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace events = orvo::events;
  Check(!LabelSets().empty());
  const std::u16string text = events::DecodeEventLogBytes(orvo::fuzz::Bytes(data, size));
  const platform::CExpected<events::SavedEventLog> log = events::ReadSavedEventLog(text, LabelSets());
  if (!log) return 0;

  std::size_t covered = log->headerEnd;
  for (const events::SavedEventEntry& entry : log->entries) {
    Check(entry.begin == covered && entry.end > entry.begin);
    covered = entry.end;
  }
  Check(covered == text.size());
  Check(static_cast<std::size_t>(platform::WToI(log->count)) == log->entries.size());

  const platform::CExpected<std::string> json = events::ImportedModuleDataJson(*log);
  Check(json.has_value());
  const auto read = orvo::host::ParseModuleData(*json, "imported");
  Check(read.has_value());
  const orvo::host::ModuleData& imported = *read;
  const orvo::host::AttributeReply reply =
      orvo::host::BuildDataObjectReply(imported, orvo::data_objects::kDiagnostic, log->labels.language);
  Check(!reply.values.empty() && reply.values[0] == platform::FromUtf8(std::to_string(log->entries.size())));
  return 0;
}
