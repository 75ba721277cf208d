#include "tools/diag/diag_input.h"

#include <unistd.h>

#include "host/events/viewable_data.h"
#include "host/module_data_stream.h"

namespace orvo::diag {
namespace {

constexpr const char* kStandardInputSource = "standard input";

platform::CExpected<host::CModuleDataText> ReadStandardInput() {
  try {
    return host::ReadModuleDataStream(STDIN_FILENO, kStandardInputSource);
  } catch (const host::CModuleDataError& error) {
    return platform::Failure{error.what()};
  }
}

}  // namespace

platform::CExpected<std::string> ReadInputBytes(const std::string& file) {
  if (file != kStandardInputName) return events::ReadFileBytes(file);
  platform::CExpected<host::CModuleDataText> text = ReadStandardInput();
  if (!text) return text.GetFailure();
  return std::string(text->View());
}

platform::CExpected<host::ModuleData> LoadInput(const std::string& file,
                                                const std::vector<events::LanguageLogLabels>& labels,
                                                std::u16string_view language) {
  if (file != kStandardInputName) return events::LoadViewableData(file, labels, language);
  platform::CExpected<host::CModuleDataText> text = ReadStandardInput();
  if (!text) return text.GetFailure();
  return events::LoadViewableText(*text, kStandardInputSource, labels, language);
}

}  // namespace orvo::diag
