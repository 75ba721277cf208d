#include "host/events/event_log_labels.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "interfaces/data_objects.h"
#include "interfaces/language_modules.h"
#include "interfaces/language_string_ids.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/data_module.h"
#include "platform/text/label_text.h"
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

// The string IDs of each label, in the order: offered, not offered.
struct LabelIds {
  std::u16string EventLogLabels::*label;
  std::uint32_t offered;
  std::uint32_t notOffered;
};
constexpr LabelIds kLabelIds[] = {
    {&EventLogLabels::title, string_ids::kExportTitle, string_ids::kAltExportTitle},
    {&EventLogLabels::firmware, string_ids::kExportFirmware, string_ids::kAltExportFirmware},
    {&EventLogLabels::rack, string_ids::kExportRack, string_ids::kAltExportRack},
    {&EventLogLabels::slot, string_ids::kExportSlot, string_ids::kAltExportSlot},
    {&EventLogLabels::entry, string_ids::kEventColumn, string_ids::kAltEventWord},
    {&EventLogLabels::idLabel, string_ids::kEventIdLabel, string_ids::kAltEventIdLabel},
    {&EventLogLabels::position, string_ids::kPositionWord, string_ids::kAltPositionWord},
    {&EventLogLabels::hexEventId, string_ids::kExportHexEventId, string_ids::kAltExportHexEventId},
    {&EventLogLabels::hexOb, string_ids::kExportHexOb, string_ids::kAltExportHexOb},
    {&EventLogLabels::hexDatId, string_ids::kExportHexDatId, string_ids::kAltExportHexDatId},
    {&EventLogLabels::hexPriority, string_ids::kExportHexPriorityClass, string_ids::kAltExportHexPriorityClass},
    {&EventLogLabels::hexAdditionalInfo, string_ids::kExportHexAdditionalInfo,
     string_ids::kAltExportHexAdditionalInfo},
    {&EventLogLabels::externalError, string_ids::kExternalError, string_ids::kAltExternalError},
    {&EventLogLabels::internalError, string_ids::kInternalError, string_ids::kAltInternalError},
    {&EventLogLabels::incoming, string_ids::kIncomingEvent, string_ids::kAltIncomingEvent},
    {&EventLogLabels::outgoing, string_ids::kOutgoingEvent, string_ids::kAltOutgoingEvent},
};
constexpr std::uint32_t kColumnHeads[2][3] = {
    {string_ids::kExportOrderNumberHead, string_ids::kExportComponentHead, string_ids::kExportVersionHead},
    {string_ids::kAltExportOrderNumberHead, string_ids::kAltExportComponentHead, string_ids::kAltExportVersionHead}};

std::u16string Label(const platform::resources::StringTable* table, std::uint32_t id) {
  char16_t buffer[kLabelBuffer];
  const int length = platform::resources::LoadStringW(table, id, buffer, kLabelBuffer);
  return std::u16string(buffer, static_cast<std::size_t>(length > 0 ? length : 0));
}

EventLogLabels LabelsOf(const platform::resources::StringTable* table, std::u16string_view language, LabelSet set) {
  const bool offered = set == LabelSet::LanguageOffered;
  EventLogLabels labels;
  labels.language = language;
  labels.set = set;
  for (const LabelIds& ids : kLabelIds) labels.*ids.label = Label(table, offered ? ids.offered : ids.notOffered);
  for (std::uint32_t id : kColumnHeads[offered ? 0 : 1]) labels.columnHeads += Label(table, id);
  labels.idLabel = platform::WithoutColons(labels.idLabel);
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

std::vector<EventLogLabels> LoadEventLogLabels(const std::filesystem::path& sharedFolder) {
  std::vector<EventLogLabels> labels;
  std::vector<EventLogLabels> offered;
  std::vector<EventLogLabels> notOffered;
  if (sharedFolder.empty()) return labels;
  for (const LanguageModuleName& module : ModulesInReadingOrder()) {
    const std::u16string file =
        LanguageModulePath(platform::FromUtf8(sharedFolder.string()), kLanguageModuleBaseName, std::u16string(1, module.code));
    // The modules are read as data, as the control reads them: a file that is not a whole
    // module offers no labels, and no code of it runs.
    const platform::CExpected<platform::resources::CDataModule> loaded =
        platform::resources::CDataModule::Load(file);
    if (!loaded) continue;
    offered.push_back(LabelsOf(loaded->Strings(), module.name, LabelSet::LanguageOffered));
    notOffered.push_back(LabelsOf(loaded->Strings(), module.name, LabelSet::LanguageNotOffered));
  }
  // A language's own labels before the shared ones, so that a log in its own words reads as its.
  labels = std::move(offered);
  labels.insert(labels.end(), notOffered.begin(), notOffered.end());
  return labels;
}

}  // namespace orvo::events
