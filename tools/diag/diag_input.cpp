/*
 * Fetches what a FILE or LOG argument names, from disk or from standard input, as raw bytes or as
 * module data ready to show.
 */
#include "tools/diag/diag_input.h"

#include <unistd.h>

#include "host/events/viewable_data.h"
#include "host/module_data_stream.h"

namespace orvo::diag {
namespace {

constexpr const char* kStandardInputSource = "standard input";

// The source name takes the place a path would have in messages.
host::ModuleDataResult<host::CModuleDataText> ReadStandardInput() {
  return host::ReadModuleDataStream(STDIN_FILENO, kStandardInputSource);
}

}  // namespace

platform::CExpected<std::string> ReadInputBytes(const std::string& file) {
  if (file != kStandardInputName) return events::ReadFileBytes(file);
  const host::CModuleDataText text = ORVO_TRY(ReadStandardInput());
  // `text` ends with this function, so its bytes are copied into a string of their own.
  return std::string(text.View());
}

platform::CExpected<host::ModuleData> LoadInput(const std::string& file,
                                                const std::vector<events::LanguageLogLabels>& labels,
                                                std::u16string_view language) {
  if (file != kStandardInputName) return events::LoadViewableData(file, labels, language);
  const host::CModuleDataText text = ORVO_TRY(ReadStandardInput());
  // From here on the same labels and language apply as for a file on disk.
  return events::LoadViewableText(text, kStandardInputSource, labels, language);
}

}  // namespace orvo::diag
