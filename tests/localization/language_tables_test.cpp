// The texts the build puts into the language modules and the component's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "interfaces/language_string_ids.h"
#include "localization/own_strings.h"
#include "platform/resources/data_module.h"
#include "platform/text/utf.h"

namespace orvo {
namespace {

using platform::resources::CDataModule;
using platform::resources::FindString;
using platform::resources::StringTable;

// Serves as the reference for both kinds of table: the own table must equal it entry by entry and
// in size, while the language modules are measured against its tabs. A new primary text has to be
// added here too, or the size check and the lookup by at() fail.
const std::map<std::uint32_t, std::u16string> kEnglish{
    {string_ids::kCaption, u"Orvo Diagnostic Buffer"},
    {string_ids::kDetailsLabel, u"Details on Event:"},
    {string_ids::kEventIdLabel, u"Event ID:"},
    {string_ids::kFormatLabel, u"Format:"},
    {string_ids::kTextOption, u"Text"},
    {string_ids::kHexOption, u"Hex"},
    {string_ids::kEventHelpButton, u"Help on Event"},
    {string_ids::kUpdateButton, u"Update"},
    {string_ids::kTimeDiffCheck, u"Time including CPU/local time difference"},
    {string_ids::kHelpButton, u"Help"},
    {string_ids::kNumberColumn, u"No."},
    {string_ids::kTimeColumn, u"Time"},
    {string_ids::kDateColumn, u"Date"},
    {string_ids::kEventColumn, u"Event"},
    {string_ids::kSaveButton, u"Save"},
    {string_ids::kDetailOb, u"OB:\t\t\t"},
    {string_ids::kDetailPriorityClass, u"Prio. Cl.:\t\t\t"},
    {string_ids::kDetailDatId, u"DatID 1 / 2:\t\t"},
    {string_ids::kDetailAdditionalInfo, u"Additional Info 1 / 2 / 3:\t"},
    {string_ids::kDetailEventId, u"Event ID:\t\t\t"},
    {string_ids::kExportTitle, u"Diagnostic buffer of module"},
    {string_ids::kExportOrderNumberHead, u"Order No./ Description\t\t"},
    {string_ids::kExportComponentHead, u"Component\t\t"},
    {string_ids::kExportVersionHead, u"Version"},
    {string_ids::kExportFirmware, u"Firmware\t\t"},
    {string_ids::kPositionWord, u"of"},
    {string_ids::kCriticalErrorMessage, u"A critical internal error occurs. The application can not be executed."},
    {string_ids::kExportRack, u"Rack:\t\t\t\t"},
    {string_ids::kExportSlot, u"Slot:\t\t\t\t"},
    {string_ids::kExportHexEventId, u"EventID:\t"},
    {string_ids::kExportHexOb, u"OB:\t"},
    {string_ids::kExportHexDatId, u"DatID 1 / 2:\t"},
    {string_ids::kExportHexPriorityClass, u"Prio. Cl.:\t"},
    {string_ids::kExportHexAdditionalInfo, u"Additional Info 1 / 2 / 3:\t"},
    {string_ids::kIncomingEvent, u"Incoming event"},
    {string_ids::kOutgoingEvent, u"Outgoing event"},
    {string_ids::kExternalError, u"External error"},
    {string_ids::kInternalError, u"Internal error"},
    {string_ids::kSaveFailed, u"The event log could not be saved."},
};

// Each alternative label and the primary ID whose English text it holds.
const std::map<std::uint32_t, std::uint32_t> kAlternatives{
    {string_ids::kAltExternalError, string_ids::kExternalError},
    {string_ids::kAltInternalError, string_ids::kInternalError},
    {string_ids::kAltIncomingEvent, string_ids::kIncomingEvent},
    {string_ids::kAltOutgoingEvent, string_ids::kOutgoingEvent},
    {string_ids::kAltDetailOb, string_ids::kDetailOb},
    {string_ids::kAltDetailPriorityClass, string_ids::kDetailPriorityClass},
    {string_ids::kAltDetailDatId, string_ids::kDetailDatId},
    {string_ids::kAltDetailAdditionalInfo, string_ids::kDetailAdditionalInfo},
    {string_ids::kAltDetailEventId, string_ids::kDetailEventId},
    {string_ids::kAltExportTitle, string_ids::kExportTitle},
    {string_ids::kAltExportOrderNumberHead, string_ids::kExportOrderNumberHead},
    {string_ids::kAltExportComponentHead, string_ids::kExportComponentHead},
    {string_ids::kAltExportVersionHead, string_ids::kExportVersionHead},
    {string_ids::kAltExportFirmware, string_ids::kExportFirmware},
    {string_ids::kAltExportRack, string_ids::kExportRack},
    {string_ids::kAltExportSlot, string_ids::kExportSlot},
    {string_ids::kAltExportHexEventId, string_ids::kExportHexEventId},
    {string_ids::kAltExportHexOb, string_ids::kExportHexOb},
    {string_ids::kAltExportHexDatId, string_ids::kExportHexDatId},
    {string_ids::kAltExportHexPriorityClass, string_ids::kExportHexPriorityClass},
    {string_ids::kAltExportHexAdditionalInfo, string_ids::kExportHexAdditionalInfo},
    {string_ids::kAltEventWord, string_ids::kEventColumn},
    {string_ids::kAltEventIdLabel, string_ids::kEventIdLabel},
    {string_ids::kAltPositionWord, string_ids::kPositionWord},
};

// The labels of the five Hex lines of the detail box, whose values share one column.
const std::set<std::uint32_t> kDetailLabels{string_ids::kDetailOb, string_ids::kDetailPriorityClass,
                                             string_ids::kDetailDatId, string_ids::kDetailAdditionalInfo,
                                             string_ids::kDetailEventId};

// Subtracts the position of the last unit that is no tab: "OB:\t\t\t" has 6 units and its colon at
// 2, so 6 - 2 - 1 gives 3. A text of tabs alone has no such position and counts whole, and an
// empty one gives 0.
std::size_t TrailingTabs(std::u16string_view text) {
  const auto last = text.find_last_not_of(u'\t');
  return last == std::u16string_view::npos ? text.size() : text.size() - last - 1;
}

std::size_t Tabs(std::u16string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\t')); }

// A null table counts as empty, so a comparison fails with a readable number instead of a crash.
std::size_t Count(const StringTable* table) { return table ? table->count : 0; }

// The parameter is the code letter in the module's file name, so each language is reported as a
// test of its own.
class LanguageTablesTest : public ::testing::TestWithParam<char> {};

TEST_P(LanguageTablesTest, ModuleCarriesEveryIdWithTheEnglishLayout) {
  const char code = GetParam();
  const std::string path = std::string(ORVO_LANGUAGE_MODULE_DIR) + "/VELMIRA" + code + ".dll";
  const auto module = CDataModule::Load(platform::FromUtf8(path));
  ASSERT_TRUE(module) << module.Error();
  const StringTable* table = module->Strings();
  ASSERT_NE(table, nullptr);

  // The 39 primary texts of kEnglish plus the 24 alternatives of kAlternatives. The total also
  // catches an entry under an ID that the loop below does not visit.
  EXPECT_EQ(Count(table), 63u);
  EXPECT_FALSE(FindString(table, string_ids::kUnused).has_value());
  for (std::uint32_t id = string_ids::kFirstPrimary; id <= string_ids::kLast; ++id) {
    if (id == string_ids::kUnused) continue;
    const auto text = FindString(table, id);
    // Stops the test on a missing text, since the checks after it dereference the optional.
    ASSERT_TRUE(text.has_value()) << code << " " << id;
    EXPECT_FALSE(text->empty()) << code << " " << id;
    const auto alternative = kAlternatives.find(id);
    // An alternative is measured against the primary text it stands for, so kAltEventWord is
    // compared with "Event". An ID found in neither map makes at() throw, which flags an ID that
    // was added without its reference text.
    const std::u16string& english = kEnglish.at(alternative == kAlternatives.end() ? id : alternative->second);
    // The layouts line up on the trailing tabs, and a tab anywhere else would break them. A
    // detail label one tab stop of the detail box wider (or narrower) than the English reaches
    // the values' column with one tab less (or more).
    if (kDetailLabels.count(id) != 0) {
      // The English priority class label ends in 3 tabs, so 2 to 4 pass here, and the French one
      // uses 2. The English additional info label has just 1, where the lower bound alone would
      // accept 0, so a separate check demands at least one tab.
      EXPECT_LE(TrailingTabs(*text), TrailingTabs(english) + 1) << code << " " << id;
      // The one is added on the left because the counts are unsigned: subtracting it from an
      // English count of 0 would wrap to a huge number.
      EXPECT_GE(TrailingTabs(*text) + 1, TrailingTabs(english)) << code << " " << id;
      EXPECT_GE(TrailingTabs(*text), 1u) << code << " " << id;
    } else {
      EXPECT_EQ(TrailingTabs(*text), TrailingTabs(english)) << code << " " << id;
    }
    // Equal totals mean that all tabs stand at the end, since a tab inside the text would be
    // counted by Tabs alone.
    EXPECT_EQ(Tabs(*text), TrailingTabs(*text)) << code << " " << id;
    // Longer labels would be cut by the lookup; only the critical message is shown whole.
    if (id != string_ids::kCriticalErrorMessage) {
      EXPECT_LE(text->size(), 49u) << code << " " << id;
    }
    // Alternatives hold English in every module, whatever its language, and the b module is
    // English throughout, so these must match exactly and not just in layout.
    if (alternative != kAlternatives.end() || code == 'b') {
      EXPECT_EQ(*text, english) << code << " " << id;
    }
  }
  if (code != 'b') {
    // A sample of primary IDs that must differ from English, to catch a module built from
    // untranslated texts. A missing text would also compare as different, but the loop above has
    // already ruled that out. Some texts can rightly be the same in two languages, so the check
    // does not extend to all IDs.
    for (const std::uint32_t translated : {616u, 621u, 629u, 642u, 650u, 678u}) {
      EXPECT_NE(FindString(table, translated), kEnglish.at(translated)) << code << " " << translated;
    }
  }
}

// The code letter becomes the suffix of the test name, so a failure names its language. The
// suffixes have to be unique and made of letters, digits or underscores, which single distinct
// letters satisfy.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTablesTest, ::testing::Values('a', 'b', 'c', 'd', 'e', 'j', 'z'),
                         [](const ::testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

// Texts as a technical writer of each language put them, with that language's typography: French
// keeps a no-break space before its colons, Chinese writes the full-width colon.
TEST(LanguageTables, EachLanguageReadsAsItsWritersPutIt) {
  // The tabs are part of the expected texts, because the layout depends on them. Escapes make
  // characters visible that look alike in an editor, such as the no-break space and the full-width
  // colon.
  const struct {
    char code;
    std::uint32_t id;
    std::u16string text;
  } cases[] = {
      {'a', string_ids::kSaveFailed, u"Das Protokoll konnte nicht gespeichert werden."},
      {'a', string_ids::kExportSlot, u"Steckplatz:\t\t\t\t"},
      {'c', string_ids::kEventIdLabel, u"ID d'\u00E9v\u00E9nement\u00A0:"},
      {'c', string_ids::kDetailPriorityClass, u"Classe de prio.\u00A0:\t\t"},
      {'c', string_ids::kExportSlot, u"Emplacement\u00A0:\t\t\t\t"},
      {'d', string_ids::kExportSlot, u"Ranura:\t\t\t\t"},
      {'d', string_ids::kEventIdLabel, u"ID de evento:"},
      {'e', string_ids::kExportSlot, u"Posto connettore:\t\t\t\t"},
      {'j', string_ids::kDetailPriorityClass, u"\u512A\u5148\u5EA6\u30AF\u30E9\u30B9:\t\t"},
      {'j', string_ids::kExportHexPriorityClass, u"\u512A\u5148\u5EA6\u30AF\u30E9\u30B9:\t"},
      {'z', string_ids::kEventIdLabel, u"\u4E8B\u4EF6 ID\uFF1A"},
  };
  for (const auto& entry : cases) {
    const std::string path = std::string(ORVO_LANGUAGE_MODULE_DIR) + "/VELMIRA" + entry.code + ".dll";
    const auto module = CDataModule::Load(platform::FromUtf8(path));
    ASSERT_TRUE(module.has_value()) << module.Error();
    // Compares an optional with a string, so a missing text is reported as a mismatch and needs no
    // check of its own.
    EXPECT_EQ(FindString(module->Strings(), entry.id), entry.text) << entry.code << " " << entry.id;
  }
}

TEST(LanguageTables, FrenchPutsANoBreakSpaceBeforeEveryColon) {
  const auto module = CDataModule::Load(platform::FromUtf8(std::string(ORVO_LANGUAGE_MODULE_DIR) + "/VELMIRAc.dll"));
  ASSERT_TRUE(module.has_value()) << module.Error();
  int colons = 0;
  // The alternatives are left out because they hold English texts, whose colons follow the word
  // directly, as in "Event ID:".
  for (std::uint32_t id = string_ids::kFirstPrimary; id <= string_ids::kLastPrimary; ++id) {
    const std::u16string text(FindString(module->Strings(), id).value_or(u""));
    // The search resumes one unit behind the last hit, so a text with several colons has each of
    // them checked.
    for (std::size_t at = text.find(u':'); at != std::u16string::npos; at = text.find(u':', at + 1)) {
      ++colons;
      // The position is tested first, as a colon at the very start has no unit before it and at -
      // 1 would wrap. The narrow no-break space U+202F is accepted as well as the usual U+00A0.
      EXPECT_TRUE(at > 0 && (text[at - 1] == u'\u00A0' || text[at - 1] == u'\u202F')) << id;
    }
  }
  // An ID without a text is read as empty and passes the loop unnoticed. This minimum keeps the
  // test from succeeding when few or no colons were examined.
  EXPECT_GE(colons, 10);
}

TEST(OwnStringTable, HoldsTheEnglishPrimaryTextsOnly) {
  const StringTable* table = OwnStringTable();
  ASSERT_NE(table, nullptr);
  // Equal sizes together with a match for every entry below leave no room for extra texts in the
  // table.
  EXPECT_EQ(Count(table), kEnglish.size());
  for (const auto& [id, text] : kEnglish) EXPECT_EQ(FindString(table, id), text) << id;
  // The source tests rely on this gap: an alternative label that comes back empty tells them that
  // the own table answered and not the English module.
  for (std::uint32_t id = string_ids::kFirstAlternative; id <= string_ids::kLastAlternative; ++id) {
    EXPECT_FALSE(FindString(table, id).has_value()) << id;
  }
  EXPECT_FALSE(FindString(table, string_ids::kUnused).has_value());
}

}  // namespace
}  // namespace orvo
