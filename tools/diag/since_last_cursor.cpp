#include "tools/diag/since_last_cursor.h"

#include <algorithm>
#include <sstream>

#include "host/events/viewable_data.h"
#include "platform/file/safe_save.h"

namespace orvo::diag {
namespace {

constexpr const char* kHeader = "orvo-diag since-last 1\n";
constexpr auto kScope = events::IdentityScope::WithSource;

}  // namespace

platform::CExpected<CSinceLastCursor> CSinceLastCursor::Read(std::filesystem::path file) {
  CSinceLastCursor cursor(std::move(file));
  std::error_code error;
  if (!std::filesystem::exists(cursor.file, error)) return cursor;
  const std::string text = ORVO_TRY(events::ReadFileBytes(cursor.file));
  if (text.rfind(kHeader, 0) != 0)
    return platform::Failure{cursor.file.string() + ": not a cursor file of list --since-last; it is left as it is"};
  std::istringstream lines(text.substr(std::string(kHeader).size()));
  std::string digest;
  std::size_t count = 0;
  while (lines >> digest >> count) cursor.printedBefore[digest] = count;
  if (!lines.eof()) return platform::Failure{cursor.file.string() + ": the cursor file is damaged; it is left as it is"};
  return cursor;
}

std::vector<events::EventRow> CSinceLastCursor::Unprinted(const std::vector<events::EventRow>& shown) const {
  return events::RowsBeyond(shown, printedBefore, kScope);
}

platform::CExpected<void> CSinceLastCursor::Save(const std::vector<events::EventRow>& read,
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
  if (!done)
    return platform::Failure{file.string() + ": the cursor could not be saved: " + done.Error(), done.ErrorCode()};
  return {};
}

}  // namespace orvo::diag
