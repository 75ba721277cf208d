// The numbers and names the control publishes, each written out as the value hosts and containers
// rely on. Everything else in the tests names these by their constants; a change to any of them
// fails here.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/buffer_limits.h"
#include "interfaces/close_feature_command.h"
#include "interfaces/data_objects.h"
#include "interfaces/dialog_control_ids.h"
#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/feature_host.h"
#include "interfaces/help_access.h"
#include "interfaces/help_context.h"
#include "interfaces/help_host.h"
#include "interfaces/hex_notation.h"
#include "interfaces/language_modules.h"
#include "interfaces/language_string_ids.h"
#include "interfaces/list_columns.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/guid.h"
#include "platform/text/utf.h"
#include "platform/ui/backend.h"

namespace orvo {
namespace {

// Identifiers are compared as text, so the expected column shows the registry form with braces,
// hyphens and upper-case hex digits. The test therefore fails on a changed identifier and equally
// on a change to how GuidToString formats one.
TEST(PublishedContract, ClassLibraryAndInterfaceIdentifiers) {
  const std::pair<GUID, std::u16string_view> kCases[] = {
      {CLSID_OrvoDiagnosticControl, u"{CB734649-3B4B-4212-B960-16C1AF0F88D7}"},
      {LIBID_ORVODIAGNOSTICOCXLib, u"{DA71568E-249B-488C-8E4D-2F163BD9021F}"},
      {IID_IOrvoDiagnosticControl, u"{15F6CD24-79D1-4EF8-89B5-865FF2D1B432}"},
      {IFeatureAccess::Iid, u"{CC815782-D7E0-4B94-91D1-496D009A232F}"},
      {IFeatureCallback::Iid, u"{8E2C589D-7345-429C-9F1D-730CBA2214E3}"},
      {IFeatureHost::Iid, u"{A64E09BB-4A73-4D14-872E-BC0E78FC0304}"},
      {IHelpAccess::Iid, u"{B6820E8A-0705-4392-9466-565437AF8E6B}"},
      {IHelpHost::Iid, u"{9C097141-D977-42C0-A0AD-60F9ED64FF27}"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every identifier that differs.
  for (const auto& [guid, text] : kCases) EXPECT_EQ(platform::GuidToString(guid), text);
}

// One expected row of an interface's member table. A property that can be read and written takes
// two rows with the same name and ID: Resizable stands once as INVOKE_PROPERTYGET 3 and once as
// INVOKE_PROPERTYPUT 3. Neither name nor ID alone identifies a row.
struct PublishedMember {
  std::u16string_view name;
  INVOKEKIND kind;
  DISPID id;
};

// Every member of every interface with its dispatch ID, in the order of each interface's table.
TEST(PublishedContract, EveryMemberByNameKindAndDispatchId) {
  struct Interface {
    const char* name;
    // A view and not a copy, so the storage behind Members() has to outlive the loop below.
    std::span<const platform::MemberDescription> members;
    std::vector<PublishedMember> expected;
  };
  const Interface kInterfaces[] = {
      {"IOrvoDiagnosticControl",
       IOrvoDiagnosticControl::Members(),
       {{u"FeatureAccess", INVOKE_PROPERTYGET, 1},
        {u"LanguageIdentifier", INVOKE_PROPERTYGET, 2},
        {u"LanguageIdentifier", INVOKE_PROPERTYPUT, 2},
        {u"Resizable", INVOKE_PROPERTYGET, 3},
        {u"Resizable", INVOKE_PROPERTYPUT, 3},
        {u"AccessDiagEx", INVOKE_FUNC, 4},
        {u"UpdateDiagBuff", INVOKE_FUNC, 5}}},
      {"IFeatureAccess",
       IFeatureAccess::Members(),
       {{u"ConnectFeature", INVOKE_FUNC, 1}, {u"DisconnectFeature", INVOKE_FUNC, 2}}},
      {"IFeatureCallback",
       IFeatureCallback::Members(),
       {{u"NotifyFeature", INVOKE_FUNC, 1}, {u"CloseFeature", INVOKE_FUNC, 2}}},
      {"IFeatureHost",
       IFeatureHost::Members(),
       {{u"GetDataObject", INVOKE_FUNC, 1},
        {u"SetDataObject", INVOKE_FUNC, 2},
        {u"GetModuleName", INVOKE_FUNC, 3},
        {u"ShowStatusText", INVOKE_FUNC, 4},
        {u"RegisterCallback", INVOKE_FUNC, 5},
        {u"UnregisterCallback", INVOKE_FUNC, 6}}},
      {"IHelpAccess",
       IHelpAccess::Members(),
       {{u"AttachHelpHost", INVOKE_FUNC, 1}, {u"ReleaseHelpHost", INVOKE_FUNC, 2}, {u"ShowFeatureHelp", INVOKE_FUNC, 3}}},
      {"IHelpHost", IHelpHost::Members(), {{u"ShowHelp", INVOKE_FUNC, 1}}},
  };
  for (const Interface& interface : kInterfaces) {
    // This has to be an ASSERT: the inner loop runs to the expected size and indexes both tables,
    // so a shorter member table would be read past its end. A wrong count ends the whole test, and
    // the interfaces after it are not compared in that run.
    ASSERT_EQ(interface.members.size(), interface.expected.size()) << interface.name;
    for (std::size_t i = 0; i < interface.expected.size(); ++i) {
      // Rows are matched by position and not looked up by name, so moving a member within its
      // table fails even when its ID stays the same.
      const platform::MemberDescription& member = interface.members[i];
      const PublishedMember& expected = interface.expected[i];
      EXPECT_EQ(member.name, expected.name) << interface.name << " member " << i;
      EXPECT_EQ(member.kind, expected.kind) << interface.name << " member " << i;
      EXPECT_EQ(member.id, expected.id) << interface.name << " member " << i;
    }
  }
  // The constants the code calls by name are the same numbers.
  const std::pair<DISPID, DISPID> kNamed[] = {
      {IOrvoDiagnosticControl::DispidFeatureAccess, 1}, {IOrvoDiagnosticControl::DispidLanguageIdentifier, 2},
      {IOrvoDiagnosticControl::DispidResizable, 3},     {IOrvoDiagnosticControl::DispidAccessDiagEx, 4},
      {IOrvoDiagnosticControl::DispidUpdateDiagBuff, 5}, {IFeatureAccess::DispidConnectFeature, 1},
      {IFeatureAccess::DispidDisconnectFeature, 2},     {IFeatureCallback::DispidNotifyFeature, 1},
      {IFeatureCallback::DispidCloseFeature, 2},        {IFeatureHost::DispidGetDataObject, 1},
      {IFeatureHost::DispidSetDataObject, 2},           {IFeatureHost::DispidGetModuleName, 3},
      {IFeatureHost::DispidShowStatusText, 4},          {IFeatureHost::DispidRegisterCallback, 5},
      {IFeatureHost::DispidUnregisterCallback, 6},      {IHelpAccess::DispidAttachHelpHost, 1},
      {IHelpAccess::DispidReleaseHelpHost, 2},          {IHelpAccess::DispidShowFeatureHelp, 3},
      {IHelpHost::DispidShowHelp, 1},
  };
  // The tables above hold 21 members, but there are 19 constants here, because the get and put
  // rows of LanguageIdentifier and of Resizable share one ID each.
  for (const auto& [named, number] : kNamed) EXPECT_EQ(named, number);
}

// The using-directive stays inside the test because string_ids also has names such as
// kDetailsLabel and kHelpButton. With both sets visible in one scope, those names would be
// ambiguous.
TEST(PublishedContract, ControlIdsOfTheDialogsChildren) {
  using namespace control_ids;
  // The numbers have gaps: they run from 201 to 211, then come 214 and 229 to 231. Each constant
  // is therefore paired with its own number instead of being derived from its position.
  const std::pair<int, int> kCases[] = {
      {kEventList, 201},    {kDetailsLabel, 202}, {kPositionBox, 203},    {kEventIdLabel, 204},
      {kEventIdBox, 205},   {kDetailBox, 206},    {kFormatLabel, 207},    {kTextRadio, 208},
      {kHexRadio, 209},     {kEventHelpButton, 210}, {kUpdateButton, 211}, {kHelpButton, 214},
      {kSaveButton, 229},   {kCloseButton, 230},  {kTimeDiffCheck, 231},
  };
  for (const auto& [named, number] : kCases) EXPECT_EQ(named, number);
}

TEST(PublishedContract, StringIdsOfTheLanguageModules) {
  using namespace string_ids;
  // The position in this list gives the expected ID: kCaption at index 0 is 615 and kUnused at
  // index 25 is 640. A name inserted in the middle would shift the expected value of every later
  // one, so kUnused has to keep its place.
  const std::uint32_t kInOrder[] = {
      kCaption, kDetailsLabel, kEventIdLabel, kFormatLabel, kTextOption, kHexOption, kEventHelpButton,
      kUpdateButton, kTimeDiffCheck, kHelpButton, kNumberColumn, kTimeColumn, kDateColumn, kEventColumn,
      kSaveButton, kDetailOb, kDetailPriorityClass, kDetailDatId, kDetailAdditionalInfo, kDetailEventId,
      kExportTitle, kExportOrderNumberHead, kExportComponentHead, kExportVersionHead, kExportFirmware, kUnused,
      kPositionWord, kCriticalErrorMessage, kExportRack, kExportSlot, kExportHexEventId, kExportHexOb,
      kExportHexDatId, kExportHexPriorityClass, kExportHexAdditionalInfo, kIncomingEvent, kOutgoingEvent,
      kExternalError, kInternalError, kAltExternalError, kAltInternalError, kAltIncomingEvent, kAltOutgoingEvent,
      kAltDetailOb, kAltDetailPriorityClass, kAltDetailDatId, kAltDetailAdditionalInfo, kAltDetailEventId,
      kAltExportTitle, kAltExportOrderNumberHead, kAltExportComponentHead, kAltExportVersionHead,
      kAltExportFirmware, kAltExportRack, kAltExportSlot, kAltExportHexEventId, kAltExportHexOb,
      kAltExportHexDatId, kAltExportHexPriorityClass, kAltExportHexAdditionalInfo, kAltEventWord,
      kAltEventIdLabel, kAltPositionWord, kSaveFailed,
  };
  // One ID each from 615 to 678, in that order.
  for (std::uint32_t i = 0; i < std::size(kInOrder); ++i) EXPECT_EQ(kInOrder[i], 615 + i) << i;
  // The loop alone would still pass if the last names were dropped from the list. The count closes
  // that gap: 615 + 64 - 1 = 678, which is kLast.
  EXPECT_EQ(std::size(kInOrder), 64u);
  // The two ranges adjoin: 39 primary IDs from 615 to 653, then 24 alternatives from 654 to 677.
  // kSaveFailed, 678, lies outside both, so code that walks either range does not meet it.
  EXPECT_EQ(kFirstPrimary, 615u);
  EXPECT_EQ(kLastPrimary, 653u);
  EXPECT_EQ(kFirstAlternative, 654u);
  EXPECT_EQ(kLastAlternative, 677u);
  EXPECT_EQ(kLast, 678u);
}

TEST(PublishedContract, CommandHelpContextsAndLimits) {
  EXPECT_EQ(kCloseFeatureCommand, 32780);
  EXPECT_EQ(kGeneralHelpContext, 131174);
  EXPECT_EQ(kMostBufferEntries, 99999);
  EXPECT_EQ(kSharedPathBufferBytes, 1024u);
}

// The styles of the boxes the control shows are the platform's numbers combined; these are the
// numbers a container's message box reads.
TEST(PublishedContract, MessageBoxStyles) {
  // MB_OK is zero and adds no bit to a combination; the other three are single bits that can be
  // joined with OR. MB_ICONERROR | MB_TOPMOST, for example, gives 0x40010.
  EXPECT_EQ(platform::ui::MB_OK, 0x0u);
  EXPECT_EQ(platform::ui::MB_ICONERROR, 0x10u);
  EXPECT_EQ(platform::ui::MB_SYSTEMMODAL, 0x1000u);
  EXPECT_EQ(platform::ui::MB_TOPMOST, 0x40000u);
}

TEST(PublishedContract, DataObjectsAndAttributeNames) {
  // The comparison is exact in case and punctuation. "Language" and "Language_" are two different
  // attributes that differ only in the underscore, and the prefixes end in one as well. The
  // fallback languages are checked by index, so their order, ENGLISH before GERMAN, is fixed too.
  const std::pair<std::u16string_view, std::u16string_view> kCases[] = {
      {data_objects::kDiagnostic, u"Diagnostic"},
      {data_objects::kDiagnosticEx, u"Diagnostic_Ex"},
      {data_objects::kDiagnosticLanguage, u"DiagnosticLanguage"},
      {data_objects::kPersonality, u"Personality"},
      {data_objects::kFallbackTextLanguages[0], u"ENGLISH"},
      {data_objects::kFallbackTextLanguages[1], u"GERMAN"},
      {attributes::kLanguage, u"Language"},
      {attributes::kFallbackLanguage, u"Language_"},
      {attributes::kCount, u"Count"},
      {attributes::kTimeDiff, u"TimeDiff"},
      {attributes::kBuffer, u"Buffer"},
      {attributes::kTimePrefix, u"Time_"},
      {attributes::kDatePrefix, u"Date_"},
      {attributes::kEventShortPrefix, u"EventShort_"},
      {attributes::kEventIdPrefix, u"EventID_"},
      {attributes::kEventLongPrefix, u"EventLong_"},
      {attributes::kEventHexPrefix, u"EventHex_"},
      {attributes::kName, u"Name"},
      {attributes::kProductCode, u"ProductCode"},
      {attributes::kSWRelease, u"SWRelease"},
      {attributes::kRack, u"Rack"},
      {attributes::kSlot, u"Slot"},
  };
  for (const auto& [named, text] : kCases) EXPECT_EQ(named, text);
  // The rows above read only the first two entries, so a third fallback language would go
  // unnoticed without this check.
  EXPECT_EQ(std::size(data_objects::kFallbackTextLanguages), 2u);
}

TEST(PublishedContract, ListColumnsHexNotationAndLanguageModules) {
  // Columns count from zero, and kCount is one past the last, so it has to grow with each column
  // added.
  EXPECT_EQ(list_columns::kNumber, 0);
  EXPECT_EQ(list_columns::kTime, 1);
  EXPECT_EQ(list_columns::kDate, 2);
  EXPECT_EQ(list_columns::kEvent, 3);
  EXPECT_EQ(list_columns::kCount, 4);
  // The space at the end belongs to the prefix.
  EXPECT_EQ(kHexNotationPrefix, u"16# ");
  EXPECT_EQ(kLanguageModuleBaseName, u"VELMIRA");
  // The doubled backslashes are C++ escapes; the key itself has single ones between its four
  // parts.
  EXPECT_EQ(kGlobalSettingsKey, u"SOFTWARE\\HARVELL\\OBRIX\\Global");
  EXPECT_EQ(kSharedPathValue, u"SharedPath");
  // The table is flattened into one string, so a single comparison covers the names, codes, order
  // and number of the modules. Each entry adds its name, an equals sign, its one-character code
  // and a space, which is why the expected text ends in a space.
  std::u16string modules;
  for (const LanguageModuleName& language : kLanguageModules)
    modules.append(language.name).append(u"=").append(1, language.code).append(u" ");
  EXPECT_EQ(modules, u"GERMAN=a ENGLISH=b FRENCH=c SPANISH=d ITALIAN=e JAPANESE=j CHINESE=z ");
}

}  // namespace
}  // namespace orvo
