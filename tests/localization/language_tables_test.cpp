// The texts the build puts into the language modules and the component's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "localization/own_strings.h"
#include "platform/resources/data_module.h"
#include "platform/text/utf.h"

namespace orvo {
namespace {

using platform::resources::CDataModule;
using platform::resources::FindString;
using platform::resources::StringTable;

const std::map<std::uint32_t, std::u16string> kEnglish{
    {615, u"Orvo Diagnostic Buffer"},
    {616, u"Details on Event:"},
    {617, u"Event ID:"},
    {618, u"Format:"},
    {619, u"Text"},
    {620, u"Hex"},
    {621, u"Help on Event"},
    {622, u"Update"},
    {623, u"Time including CPU/local time difference"},
    {624, u"Help"},
    {625, u"No."},
    {626, u"Time"},
    {627, u"Date"},
    {628, u"Event"},
    {629, u"Save"},
    {630, u"OB:\t\t\t"},
    {631, u"Prio. Cl.:\t\t\t"},
    {632, u"DatID 1 / 2:\t\t"},
    {633, u"Additional Info 1 / 2 / 3:\t"},
    {634, u"Event ID:\t\t\t"},
    {635, u"Diagnostic buffer of module"},
    {636, u"Order No./ Description\t\t"},
    {637, u"Component\t\t"},
    {638, u"Version"},
    {639, u"Firmware\t\t"},
    {641, u"of"},
    {642, u"A critical internal error occurs. The application can not be executed."},
    {643, u"Rack:\t\t\t\t"},
    {644, u"Slot:\t\t\t\t"},
    {645, u"EventID:\t"},
    {646, u"OB:\t"},
    {647, u"DatID 1 / 2:\t"},
    {648, u"Prio. Cl.:\t"},
    {649, u"Additional Info 1 / 2 / 3:\t"},
    {650, u"Incoming event"},
    {651, u"Outgoing event"},
    {652, u"External error"},
    {653, u"Internal error"},
    {678, u"The event log could not be saved."},
};

// Each alternative label and the primary ID whose English text it holds.
const std::map<std::uint32_t, std::uint32_t> kAlternatives{
    {654, 652}, {655, 653}, {656, 650}, {657, 651}, {658, 630}, {659, 631}, {660, 632}, {661, 633},
    {662, 634}, {663, 635}, {664, 636}, {665, 637}, {666, 638}, {667, 639}, {668, 643}, {669, 644},
    {670, 645}, {671, 646}, {672, 647}, {673, 648}, {674, 649}, {675, 628}, {676, 617}, {677, 641},
};

// The labels of the five Hex lines of the detail box, whose values share one column.
const std::set<std::uint32_t> kDetailLabels{630, 631, 632, 633, 634};

std::size_t TrailingTabs(std::u16string_view text) {
  const auto last = text.find_last_not_of(u'\t');
  return last == std::u16string_view::npos ? text.size() : text.size() - last - 1;
}

std::size_t Tabs(std::u16string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\t')); }

std::size_t Count(const StringTable* table) { return table ? table->count : 0; }

class LanguageTablesTest : public ::testing::TestWithParam<char> {};

TEST_P(LanguageTablesTest, ModuleCarriesEveryIdWithTheEnglishLayout) {
  const char code = GetParam();
  const std::string path = std::string(ORVO_LANGUAGE_MODULE_DIR) + "/VELMIRA" + code + ".dll";
  const auto module = CDataModule::Load(platform::FromUtf8(path));
  ASSERT_TRUE(module) << module.Error();
  const StringTable* table = module->Strings();
  ASSERT_NE(table, nullptr);

  EXPECT_EQ(Count(table), 63u);
  EXPECT_FALSE(FindString(table, 640).has_value());
  for (std::uint32_t id = 615; id <= 678; ++id) {
    if (id == 640) continue;
    const auto text = FindString(table, id);
    ASSERT_TRUE(text.has_value()) << code << " " << id;
    EXPECT_FALSE(text->empty()) << code << " " << id;
    const auto alternative = kAlternatives.find(id);
    const std::u16string& english = kEnglish.at(alternative == kAlternatives.end() ? id : alternative->second);
    // The layouts line up on the trailing tabs, and a tab anywhere else would break them. A
    // detail label one tab stop of the detail box wider (or narrower) than the English reaches
    // the values' column with one tab less (or more).
    if (kDetailLabels.count(id) != 0) {
      EXPECT_LE(TrailingTabs(*text), TrailingTabs(english) + 1) << code << " " << id;
      EXPECT_GE(TrailingTabs(*text) + 1, TrailingTabs(english)) << code << " " << id;
      EXPECT_GE(TrailingTabs(*text), 1u) << code << " " << id;
    } else {
      EXPECT_EQ(TrailingTabs(*text), TrailingTabs(english)) << code << " " << id;
    }
    EXPECT_EQ(Tabs(*text), TrailingTabs(*text)) << code << " " << id;
    // Longer labels would be cut by the lookup; only the critical message is shown whole.
    if (id != 642) {
      EXPECT_LE(text->size(), 49u) << code << " " << id;
    }
    if (alternative != kAlternatives.end() || code == 'b') {
      EXPECT_EQ(*text, english) << code << " " << id;
    }
  }
  if (code != 'b') {
    for (const std::uint32_t translated : {616u, 621u, 629u, 642u, 650u, 678u}) {
      EXPECT_NE(FindString(table, translated), kEnglish.at(translated)) << code << " " << translated;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTablesTest, ::testing::Values('a', 'b', 'c', 'd', 'e', 'j', 'z'),
                         [](const ::testing::TestParamInfo<char>& info) { return std::string(1, info.param); });

// Texts as a technical writer of each language put them, with that language's typography: French
// keeps a no-break space before its colons, Chinese writes the full-width colon.
TEST(LanguageTables, EachLanguageReadsAsItsWritersPutIt) {
  const struct {
    char code;
    std::uint32_t id;
    std::u16string text;
  } cases[] = {
      {'a', 678, u"Das Protokoll konnte nicht gespeichert werden."},
      {'a', 644, u"Steckplatz:\t\t\t\t"},
      {'c', 617, u"ID d'\u00E9v\u00E9nement\u00A0:"},
      {'c', 631, u"Classe de prio.\u00A0:\t\t"},
      {'c', 644, u"Emplacement\u00A0:\t\t\t\t"},
      {'d', 644, u"Ranura:\t\t\t\t"},
      {'d', 617, u"ID de evento:"},
      {'e', 644, u"Posto connettore:\t\t\t\t"},
      {'j', 631, u"\u512A\u5148\u5EA6\u30AF\u30E9\u30B9:\t\t"},
      {'j', 648, u"\u512A\u5148\u5EA6\u30AF\u30E9\u30B9:\t"},
      {'z', 617, u"\u4E8B\u4EF6 ID\uFF1A"},
  };
  for (const auto& entry : cases) {
    const std::string path = std::string(ORVO_LANGUAGE_MODULE_DIR) + "/VELMIRA" + entry.code + ".dll";
    const auto module = CDataModule::Load(platform::FromUtf8(path));
    ASSERT_TRUE(module.has_value()) << module.Error();
    EXPECT_EQ(FindString(module->Strings(), entry.id), entry.text) << entry.code << " " << entry.id;
  }
}

TEST(LanguageTables, FrenchPutsANoBreakSpaceBeforeEveryColon) {
  const auto module = CDataModule::Load(platform::FromUtf8(std::string(ORVO_LANGUAGE_MODULE_DIR) + "/VELMIRAc.dll"));
  ASSERT_TRUE(module.has_value()) << module.Error();
  int colons = 0;
  for (std::uint32_t id = 615; id <= 653; ++id) {
    const std::u16string text(FindString(module->Strings(), id).value_or(u""));
    for (std::size_t at = text.find(u':'); at != std::u16string::npos; at = text.find(u':', at + 1)) {
      ++colons;
      EXPECT_TRUE(at > 0 && (text[at - 1] == u'\u00A0' || text[at - 1] == u'\u202F')) << id;
    }
  }
  EXPECT_GE(colons, 10);
}

TEST(OwnStringTable, HoldsTheEnglishPrimaryTextsOnly) {
  const StringTable* table = OwnStringTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(Count(table), kEnglish.size());
  for (const auto& [id, text] : kEnglish) EXPECT_EQ(FindString(table, id), text) << id;
  for (std::uint32_t id = 654; id <= 677; ++id) EXPECT_FALSE(FindString(table, id).has_value()) << id;
  EXPECT_FALSE(FindString(table, 640).has_value());
}

}  // namespace
}  // namespace orvo
