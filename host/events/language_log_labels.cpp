#include "host/events/language_log_labels.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "interfaces/data_objects.h"
#include "interfaces/language_modules.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/data_module.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

// The control loads a label into a buffer of 50 code units.
constexpr int kLabelBuffer = 50;

// The languages the control falls back to for event texts first: a log in the label set every
// language shares was most likely written with the texts of one of these.
std::vector<LanguageModuleName> ModulesInReadingOrder() {
  const auto rank = [](const LanguageModuleName& module) {
    const auto& fallbacks = data_objects::kFallbackTextLanguages;
    return std::find(std::begin(fallbacks), std::end(fallbacks), module.name) - std::begin(fallbacks);
  };
  std::vector<LanguageModuleName> modules(std::begin(kLanguageModules), std::end(kLanguageModules));
  std::stable_sort(modules.begin(), modules.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return modules;
}

std::u16string Label(const platform::resources::StringTable* table, std::uint32_t id) {
  char16_t buffer[kLabelBuffer];
  const int length = platform::resources::LoadStringW(table, id, buffer, kLabelBuffer);
  return std::u16string(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

LanguageLogLabels LabelsOf(const platform::resources::StringTable* table, std::u16string_view language,
                            EventLogLabelSet set) {
  LanguageLogLabels labels;
  static_cast<EventLogLabels&>(labels) =
      LoadEventLogLabelSet(set, [table](std::uint32_t id) { return Label(table, id); });
  labels.language = language;
  labels.set = set;
  return labels;
}

}  // namespace

std::filesystem::path SharedModuleFolder() {
  const std::optional<platform::registry::CRegKey> key = platform::registry::CRegKey::Open(
      platform::registry::Root::LocalMachine, kGlobalSettingsKey, platform::registry::Access::Read);
  if (!key) return {};
  const std::optional<std::u16string> value = key->QueryString(kSharedPathValue);
  if (!value) return {};
  const std::u16string shared = SharedFolderOf(*value);
  if (shared.empty()) return {};
  return std::filesystem::path(platform::ToUtf8(shared));
}

std::vector<LanguageLogLabels> LoadEventLogLabels(const std::filesystem::path& sharedFolder) {
  std::vector<LanguageLogLabels> labels;
  std::vector<LanguageLogLabels> offered;
  std::vector<LanguageLogLabels> notOffered;
  if (sharedFolder.empty()) return labels;
  for (const LanguageModuleName& module : ModulesInReadingOrder()) {
    const std::u16string file =
        LanguageModulePath(platform::FromUtf8(sharedFolder.string()), kLanguageModuleBaseName, std::u16string(1, module.code));
    // The modules are read as data, as the control reads them: a file that is not a whole
    // module offers no labels, and no code of it runs.
    const platform::CExpected<platform::resources::CDataModule> loaded =
        platform::resources::CDataModule::Load(file);
    if (!loaded) continue;
    offered.push_back(LabelsOf(loaded->Strings(), module.name, EventLogLabelSet::LanguageOffered));
    notOffered.push_back(LabelsOf(loaded->Strings(), module.name, EventLogLabelSet::LanguageNotOffered));
  }
  // A language's own labels before the shared ones, so that a log in its own words reads as its.
  labels = std::move(offered);
  labels.insert(labels.end(), notOffered.begin(), notOffered.end());
  return labels;
}

}  // namespace orvo::events
