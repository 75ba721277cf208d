#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/events/language_log_labels.h"
#include "host/module_data.h"
#include "host/module_data_file.h"
#include "platform/text/expected.h"

namespace orvo::events {

// The bytes of a file; a failure names the file and why it cannot be read.
platform::CExpected<std::string> ReadFileBytes(const std::filesystem::path& file);

// What a viewer shows from a file: a module-data file as it is, or an event log the control
// saved (told apart by its content, not its name) as ImportEventLog makes it. A failure is one
// line naming the file; a file that is neither is told in `language`, the control's language
// (NotViewableMessage).
platform::CExpected<host::ModuleData> LoadViewableData(const std::filesystem::path& file,
                                                      const std::vector<LanguageLogLabels>& labelSets,
                                                      std::u16string_view language = u"ENGLISH");
// The same for bytes already read; `source` names them in messages.
platform::CExpected<host::ModuleData> LoadViewableText(const host::CModuleDataText& text, const std::string& source,
                                                      const std::vector<LanguageLogLabels>& labelSets,
                                                      std::u16string_view language = u"ENGLISH");

}  // namespace orvo::events
