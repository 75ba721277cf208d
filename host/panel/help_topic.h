#pragma once
#include <QString>
#include <cstdint>
#include <optional>

#include "host/module_data.h"
#include "interfaces/help_context.h"

namespace orvo::panel {

// What the help window shows for a help context number.
struct HelpTopic {
  std::int32_t context = 0;
  // What the number stands for, one line: the general topic, or the events of the module that
  // lead to it.
  QString meaning;
  // The page of the number in the help folder, or empty when there is none.
  QString page;
};

// `language` chooses the event texts named in the meaning (the module's fallback language, then
// its first, stand in when it has no texts in that language) and the page: the one of the help
// folder's subfolder named by the language's translation code ("de/131174.html"), else the
// English one in the help folder itself.
HelpTopic FindHelpTopic(std::int32_t context, const std::optional<QString>& helpFolder,
                        const host::ModuleData* data, const QString& language);

}  // namespace orvo::panel
