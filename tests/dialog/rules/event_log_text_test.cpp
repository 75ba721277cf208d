/*
 * Compares the text of the event log character by character, without a dialog or a file. The
 * header is built from labels and a module's identity, and an entry from its number, the count
 * text, its fields, the chosen format and the labels. A table of cases varies a single base entry
 * and shares one ending, and the separate tests look at the first line and at labels other than
 * the English ones.
 */
#include "dialog/rules/event_log_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/english_event_log_labels.h"

namespace orvo {
namespace {

// The base record has 24 hex digits, enough to fill every raw field; shorter ones are what the
// cases try out.
EventLogEntry Entry() {
  return {u"4302", u"Module stopped", u"4302FE01C40100000A3B0000", u"14:05:09.123", u"07.03.09"};
}

// The state line in it belongs to a record starting with 43, as all records in the table do. A
// case with another state cannot share this ending.
constexpr char16_t kTail[] = u"\r\nIncoming event\r\n14:05:09.123  07.03.09\r\n\r\n\r\n";

TEST(BuildEventLogHeader, NamesTheModuleUnderTheColumnHeads) {
  const ModuleIdentity module{u"Orvo CX-240", u"OCX-2040-1AA", u"V3.1.4", u"0", u"2"};
  EXPECT_EQ(BuildEventLogHeader(test::EnglishEventLogLabels(), module),
            u"Diagnostic buffer of module Orvo CX-240\r\n"
            u"\r\n"
            u"Order No./ Description\t\tComponent\t\tVersion\r\n"
            u"OCX-2040-1AA\t\tFirmware\t\tV3.1.4\r\n"
            u"\r\n"
            u"Rack:\t\t\t\t0\r\n"
            u"Slot:\t\t\t\t2\r\n"
            u"\r\n"
            u"\r\n");
}

// With every text empty, only what the function adds itself remains: the blank before the module's
// name, two tabs and nine line ends, as many as in the full header. The other tabs of the full
// header therefore come in with the labels.
TEST(BuildEventLogHeader, KeepsItsLinesForAnUnknownModule) {
  EXPECT_EQ(BuildEventLogHeader(EventLogLabels{}, ModuleIdentity{}),
            u" \r\n\r\n\r\n\t\t\r\n\r\n\r\n\r\n\r\n\r\n");
}

// One entry written in one format: the entry differs from Entry() only where a case says so.
struct EntryCase {
  const char* name;
  int number;
  std::u16string_view countText;
  // No value keeps the record of Entry(), which differs from an empty hex text.
  std::optional<std::u16string_view> hexText;
  bool clearLongText;
  bool hexFormat;
  std::u16string_view expected;  // before kTail
};
// Lets a failing case show its name instead of a dump of its bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

// Fields are cut at fixed digit positions: 0-3 event ID, 4-5 priority class, 6-7 OB, 8-9 second
// DatID, 10-11 first DatID, then three groups of four. The 28-digit record therefore reads as
// 4300, 43, 02, FE, 01, C401, 0000 and 0A3B, and its last four digits are not written.
const EntryCase kEntryCases[] = {
    {"WritesTheLongTextInTextFormat", 1, u"1", std::nullopt, false, false,
     u"Event 1 of 1: Event ID 16# 4302\r\nModule stopped"},
    {"WritesFiveLinesOfRawFieldsInHexFormat", 3, u"120", std::nullopt, false, true,
     u"Event 3 of 120: Event ID 16# 4302\r\n"
     u"EventID:\t16# 4302\r\n"
     u"OB:\t16# 01\r\n"
     u"Prio. Cl.:\t16# FE\r\n"
     u"DatID 1 / 2:\t16# 01  C4\r\n"
     u"Additional Info 1 / 2 / 3:\t16# 0000  0A3B  0000"},
    {"CutsTheRawFieldsToWhatAShortRecordHolds", 1, u"1", u"4302fe01c4", false, true,
     u"Event 1 of 1: Event ID 16# 4302\r\n"
     u"EventID:\t16# 4302\r\n"
     u"OB:\t16# 01\r\n"
     u"Prio. Cl.:\t16# FE\r\n"
     u"DatID 1 / 2:\t16#   C4\r\n"
     u"Additional Info 1 / 2 / 3:\t16#     "},
    {"TakesTheFourDigitPositionsFromA28CharacterRecord", 1, u"1", u"43004302FE01C40100000A3B0001", false, true,
     u"Event 1 of 1: Event ID 16# 4302\r\n"
     u"EventID:\t16# 4300\r\n"
     u"OB:\t16# 02\r\n"
     u"Prio. Cl.:\t16# 43\r\n"
     u"DatID 1 / 2:\t16# 01  FE\r\n"
     u"Additional Info 1 / 2 / 3:\t16# C401  0000  0A3B"},
    {"DropsTheLongTextOfAShortRecordInTextFormat", 1, u"1", u"4302FE01C40100000A3B", false, false,
     u"Event 1 of 1: Event ID 16# 4302\r\n"},
    {"WritesNoRawFieldsForAnEmptyLongTextInTextFormat", 1, u"1", std::nullopt, true, false,
     u"Event 1 of 1: Event ID 16# 4302\r\n"},
};

class BuildEventLogEntryCase : public testing::TestWithParam<EntryCase> {};

TEST_P(BuildEventLogEntryCase, WritesTheEntry) {
  const EntryCase& c = GetParam();
  EventLogEntry entry = Entry();
  if (c.hexText) entry.hexText = std::u16string(*c.hexText);
  if (c.clearLongText) entry.longText.clear();
  EXPECT_EQ(BuildEventLogEntry(c.number, std::u16string(c.countText), entry, c.hexFormat, test::EnglishEventLogLabels()),
            std::u16string(c.expected) + kTail);
}

// The case names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(BuildEventLogEntry, BuildEventLogEntryCase, testing::ValuesIn(kEntryCases),
                         [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(BuildEventLogEntry, WritesTheCountTextAsTheHostSentIt) {
  // The number may exceed the count: 12345 is written beside " 3", whose blank shows up as a
  // second space after "of".
  EXPECT_EQ(BuildEventLogEntry(12345, u" 3", Entry(), false, test::EnglishEventLogLabels()).substr(0, 25),
            u"Event 12345 of  3: Event ");
}

TEST(BuildEventLogEntry, UpperCasesTheEventIdAndWritesThePrefixWithoutOne) {
  EventLogEntry entry = Entry();
  entry.eventId = u"4302ab";
  // The 36 characters reach the M of "Module stopped", which shows that the details follow right
  // after one line end. Without an ID the same M is the 30th character.
  EXPECT_EQ(BuildEventLogEntry(1, u"1", entry, false, test::EnglishEventLogLabels()).substr(0, 36),
            u"Event 1 of 1: Event ID 16# 4302AB\r\nM");
  entry.eventId.clear();
  EXPECT_EQ(BuildEventLogEntry(1, u"1", entry, false, test::EnglishEventLogLabels()).substr(0, 30),
            u"Event 1 of 1: Event ID 16# \r\nM");
}

TEST(BuildEventLogEntry, UsesTheLabelsItIsGivenAndDropsEveryColonOfTheIdLabel) {
  EventLogLabels labels = test::EnglishEventLogLabels();
  labels.entryWord = u"Ereignis";
  labels.positionWord = u"von";
  // Colons at the start, in the middle and at the end all go, and nothing takes their place, which
  // gives "EreignisID".
  labels.idLabel = u":Ereignis:ID:";
  labels.state = {u"Externer Fehler", u"Interner Fehler", u"Kommend", u"Gehend"};
  EventLogEntry entry = Entry();
  // 4C02 selects three of the four state texts, joined by commas in the order of the labels, while
  // the first line keeps the entry's own ID, 4302.
  entry.hexText = u"4C02FE01C40100000A3B0000";
  EXPECT_EQ(BuildEventLogEntry(2, u"7", entry, false, labels),
            u"Ereignis 2 von 7: EreignisID 16# 4302\r\nModule stopped"
            u"\r\nExterner Fehler, Interner Fehler, Gehend\r\n14:05:09.123  07.03.09\r\n\r\n\r\n");
}

}  // namespace
}  // namespace orvo
