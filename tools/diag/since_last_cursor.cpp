#include "tools/diag/since_last_cursor.h"

#include <algorithm>
#include <sstream>

#include "host/events/viewable_data.h"
#include "platform/file/safe_save.h"
#include "tools/diag/diag_session.h"

namespace orvo::diag {
namespace {

constexpr const char* kHeader = "orvo-diag since-last 1\n";
constexpr auto kScope = events::IdentityScope::WithSource;

}  // namespace

CSinceLastCursor::CSinceLastCursor(std::filesystem::path file) : file(std::move(file)) {
  std::error_code error;
  if (!std::filesystem::exists(this->file, error)) return;
  const platform::CExpected<std::string> bytes = events::ReadFileBytes(this->file);
  if (!bytes) throw CDiagError(bytes.Error());
  const std::string& text = *bytes;
  if (text.rfind(kHeader, 0) != 0)
    throw CDiagError(this->file.string() + ": not a cursor file of list --since-last; it is left as it is");
  std::istringstream lines(text.substr(std::string(kHeader).size()));
  std::string digest;
  std::size_t count = 0;
  while (lines >> digest >> count) printedBefore[digest] = count;
  if (!lines.eof()) throw CDiagError(this->file.string() + ": the cursor file is damaged; it is left as it is");
}

std::vector<events::EventRow> CSinceLastCursor::Unprinted(const std::vector<events::EventRow>& shown) const {
  return events::RowsBeyond(shown, printedBefore, kScope);
}

void CSinceLastCursor::Save(const std::vector<events::EventRow>& read,
                            const std::vector<events::EventRow>& printed) const {
  const events::IdentityCounts inBuffer = events::CountIdentities(read, kScope);
  const events::IdentityCounts printedNow = events::CountIdentities(printed, kScope);
  std::string text = kHeader;
  for (const auto& [digest, held] : inBuffer) {
    const auto before = printedBefore.find(digest);
    const auto now = printedNow.find(digest);
    const std::size_t count = std::min(held, (before == printedBefore.end() ? 0 : before->second) +
                                                 (now == printedNow.end() ? 0 : now->second));
    if (count > 0) text += digest + " " + std::to_string(count) + "\n";
  }
  platform::file::CSafeSave save;
  platform::CExpected<void> done = save.Open(file);
  if (done) done = save.Write(text);
  if (done) done = save.Commit();
  if (!done) throw CDiagError(file.string() + ": the cursor could not be saved: " + done.Error());
}

}  // namespace orvo::diag
