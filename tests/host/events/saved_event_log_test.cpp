#include "host/events/saved_event_log.h"

#include <gtest/gtest.h>

#include "host/data_object_replies.h"
#include "host/events/event_log_utf8.h"
#include "host/module_data_file.h"
#include "platform/text/utf.h"
#include "tests/support/english_event_log_labels.h"
#include "tests/support/read_module_data.h"

namespace orvo::events {
namespace {

LanguageLogLabels EnglishLabels() {
  LanguageLogLabels labels;
  static_cast<EventLogLabels&>(labels) = test::EnglishEventLogLabels();
  labels.language = u"ENGLISH";
  return labels;
}

// The same log in other words: a language whose labels a log may be written in as well.
LanguageLogLabels OtherLabels() {
  LanguageLogLabels labels = EnglishLabels();
  labels.language = u"GERMAN";
  labels.title = u"Puffer der Baugruppe";
  labels.state.incoming = u"Kommend";
  labels.state.outgoing = u"Gehend";
  return labels;
}

const std::u16string kHeader =
    u"Diagnostic buffer of module Orvo CX-200 controller\r\n\r\n"
    u"Order No./ Description\t\tComponent\t\tVersion\r\n"
    u"OR-CX200-01\t\tFirmware\t\tV1.4.2\r\n\r\n"
    u"Rack:\t\t\t\t0\r\nSlot:\t\t\t\t3\r\n\r\n\r\n";

const std::u16string kTextLog = kHeader +
    u"Event 1 of 2: Event ID 16# 1101\r\nFeed pump started\r\nThe pump reached its speed.\r\n"
    u"Incoming event\r\n02:05:09.123 pm  03/07/09\r\n\r\n\r\n"
    u"Event 2 of 2: Event ID 16# 4302\r\n\r\nExternal error, Internal error, Outgoing event\r\n"
    u"12:30:00.000 am  03/08/09\r\n\r\n\r\n";

const std::u16string kHexLog = kHeader +
    u"Event 1 of 1: Event ID 16# 1101\r\n"
    u"EventID:\t16# 1101\r\nOB:\t16# 01\r\nPrio. Cl.:\t16# FE\r\nDatID 1 / 2:\t16# 01  C4\r\n"
    u"Additional Info 1 / 2 / 3:\t16# 0000  0A3B  0000\r\n"
    u"Incoming event\r\n02:05:09.123 pm  03/07/09\r\n\r\n\r\n";

TEST(ReadSavedEventLog, ReadsATextFormatLog) {
  // The labels that do not fit come first, so the reader has to pass over them to reach the
  // English set.
  const auto log = ReadSavedEventLog(kTextLog, {OtherLabels(), EnglishLabels()});
  ASSERT_TRUE(log) << log.Error();
  EXPECT_EQ(log->labels.language, u"ENGLISH");
  EXPECT_EQ(log->format, SavedFormat::Text);
  EXPECT_EQ(log->personality.name, u"Orvo CX-200 controller");
  EXPECT_EQ(log->personality.productCode, u"OR-CX200-01");
  EXPECT_EQ(log->personality.swRelease, u"V1.4.2");
  EXPECT_EQ(log->personality.rack, u"0");
  EXPECT_EQ(log->personality.slot, u"3");
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[0].details, u"Feed pump started\r\nThe pump reached its speed.");
  EXPECT_TRUE(log->entries[0].state.incoming);
  EXPECT_EQ(log->entries[0].time, u"02:05:09.123 pm");
  EXPECT_EQ(log->entries[0].date, u"03/07/09");
  EXPECT_EQ(log->entries[1].details, u"");
  EXPECT_TRUE(log->entries[1].state.externalError && log->entries[1].state.internalError);
  EXPECT_EQ(log->entries[1].eventId, u"4302");
}

TEST(ReadSavedEventLog, ReadsTheRecordOfAHexFormatLog) {
  const auto log = ReadSavedEventLog(kHexLog, {EnglishLabels()});
  ASSERT_TRUE(log) << log.Error();
  EXPECT_EQ(log->format, SavedFormat::Hex);
  // The record orders its bytes differently from the log: after 1101 comes FE from the priority
  // class, then 01, C4 and 01, although the DatID pair is written as 01 C4, and last the three
  // additional words.
  EXPECT_EQ(log->entries[0].hex, u"1101FE01C40100000A3B0000");
}

TEST(ReadSavedEventLog, NamesTheLineWhereTheTextStopsBeingALog) {
  struct Case {
    std::u16string text;
    std::string error;
  };
  std::u16string badState = kTextLog;
  badState.replace(badState.find(u"Incoming event"), 14, u"Arriving event");
  std::u16string wrongNumber = kTextLog;
  wrongNumber.replace(wrongNumber.find(u"Event 2 of"), 7, u"Event 3");
  const Case cases[] = {
      {u"{\"entries\": []}", "line 1: not the title of a saved event log"},
      {badState, "line 13: expected the entry's state line"},
      {wrongNumber, "line 17: expected the head of entry 2"},
      {kHeader + u"Event 1 of many: Event ID 16# 1101\r\n\r\nIncoming event\r\n02:05:09.123 pm  03/07/09\r\n\r\n\r\n",
       "line 10: the log names many entries"},
      // Cut anywhere, the log says so.
      {kHeader.substr(0, 60), "line 3: the log is cut short in its header"},
      {kHeader, "line 10: the log is cut short after its header: it holds no entries"},
      {kTextLog.substr(0, kTextLog.find(u"Event 2 of")), "line 17: the log is cut short: it names 2 entries but ends in entry 1"},
      {kTextLog.substr(0, kTextLog.size() - 2), "line 22: the log is cut short in entry 2"},
      {kTextLog.substr(0, kTextLog.size() - 1), "line 22: the log is cut short: its last line has no line end"},
  };
  for (const Case& c : cases) {
    const auto log = ReadSavedEventLog(c.text, {EnglishLabels()});
    ASSERT_FALSE(log) << c.error;
    EXPECT_EQ(log.Error(), c.error);
  }
}

// The count of the heads says how many entries there are, written as the host gave it.
TEST(ReadSavedEventLog, TakesTheCountAsTheControlReadsIt) {
  std::u16string text = kTextLog;
  for (std::size_t at = text.find(u" of 2:"); at != std::u16string::npos; at = text.find(u" of 2:", at + 1))
    text.replace(at, 6, u" of  2:");
  const auto log = ReadSavedEventLog(text, {EnglishLabels()});
  ASSERT_TRUE(log) << log.Error();
  EXPECT_EQ(log->count, u" 2");
  ASSERT_EQ(log->entries.size(), 2u);
  EXPECT_EQ(log->entries[1].eventId, u"4302");
}

// A long text may quote what reads as a whole block ending in the next entry's head; the log's
// count and the blocks that follow say where the entry really ends.
TEST(ReadSavedEventLog, ALongTextThatHoldsTheNextEntrysHeadStaysOneText) {
  const auto lookalike = [](int next) {
    return u"Pump stopped\r\nIncoming event\r\n01:00:00.000 am  01/01/09\r\n\r\n\r\nEvent " +
           platform::FromUtf8(std::to_string(next)) + u" of 3: Event ID 16# 9999\r\nnot an entry";
  };
  const std::u16string text = kHeader +
      u"Event 1 of 3: Event ID 16# 1101\r\n" + lookalike(2) + u"\r\nIncoming event\r\n02:05:09.123 pm  03/07/09\r\n\r\n\r\n"
      u"Event 2 of 3: Event ID 16# 4302\r\n" + lookalike(3) + u"\r\nOutgoing event\r\n12:30:00.000 am  03/08/09\r\n\r\n\r\n"
      u"Event 3 of 3: Event ID 16# 4303\r\nLast\r\nIncoming event\r\n12:31:00.000 am  03/08/09\r\n\r\n\r\n";
  const auto log = ReadSavedEventLog(text, {EnglishLabels()});
  ASSERT_TRUE(log) << log.Error();
  ASSERT_EQ(log->entries.size(), 3u);
  EXPECT_EQ(log->entries[0].eventId, u"1101");
  EXPECT_EQ(log->entries[0].details, lookalike(2));
  EXPECT_EQ(log->entries[1].eventId, u"4302");
  EXPECT_EQ(log->entries[1].details, lookalike(3));
  EXPECT_FALSE(log->entries[1].state.incoming);
  EXPECT_EQ(log->entries[2].details, u"Last");
  EXPECT_EQ(EventLogUtf8(text, *log, {2}), platform::ToUtf8(kHeader) +
      platform::ToUtf8(text.substr(log->entries[1].begin, log->entries[2].begin - log->entries[1].begin)));
  EXPECT_EQ(text.substr(log->entries[1].begin, 31), u"Event 2 of 3: Event ID 16# 4302");
}

// Texts made to read as thousands of heads cannot make the reading try every way of cutting them
// up: it gives up after a few tries for each line of the log.
TEST(ReadSavedEventLog, TextsThatReadAsManyHeadsAreRefusedRatherThanTriedForEver) {
  const std::u16string block = u"\r\nIncoming event\r\n01:00:00.000 am  01/01/09\r\n\r\n\r\n";
  std::u16string text = kHeader + u"Event 1 of 3: Event ID 16# 1101\r\nfirst";
  for (int i = 0; i < 2000; ++i)
    text += block + u"Event 2 of 3: Event ID 16# 2\r\nsecond" + block + u"Event 3 of 3: Event ID 16# 3\r\nthird";
  // The last block has no state line, so no way of cutting the log reads.
  text += u"\r\n01:00:00.000 am  01/01/09\r\n\r\n\r\n";
  const auto log = ReadSavedEventLog(text, {EnglishLabels()});
  ASSERT_FALSE(log);
  EXPECT_EQ(log.Error(), "line 10: the log's entries cannot be told apart: too many texts read as entry heads");
}

// The module data an import makes shows what the log shows, and reads back as a module-data file.
TEST(ImportEventLog, GivesModuleDataWhoseBufferShowsTheLog) {
  const auto log = ReadSavedEventLog(kTextLog, {EnglishLabels()});
  ASSERT_TRUE(log);
  const host::ModuleData data = test::Succeeded(host::ParseModuleData(ModuleDataJson(ImportEventLog(*log)), "imported"));
  EXPECT_EQ(data.personality.name, u"Orvo CX-200 controller");
  EXPECT_EQ(data.personality.slot, u"3");
  EXPECT_EQ(data.languages, std::vector<std::u16string>{u"ENGLISH"});
  const host::AttributeReply reply = host::BuildDataObjectReply(data, u"Diagnostic", u"ENGLISH");
  // The second ID's first byte names another state than its line, so the line's state byte
  // takes its place in the record.
  const std::vector<std::u16string> expected = {
      u"2",
      u"02:05:09.123 pm", u"03/07/09", u"Feed pump started", u"1101",
      u"Feed pump started\r\nThe pump reached its speed.", u"110100000000000000000000",
      u"12:30:00.000 am", u"03/08/09", u"", u"4302", u"", u"0C0200000000000000000000",
  };
  EXPECT_EQ(reply.values, expected);
}

TEST(ImportEventLog, ReplaysTimesTheHostWouldNotWrite) {
  std::u16string text = kTextLog;
  text.replace(text.find(u"02:05:09.123 pm"), 15, u"14:05:09.123");
  const auto log = ReadSavedEventLog(text, {EnglishLabels()});
  ASSERT_TRUE(log) << log.Error();
  const host::ModuleData data = test::Succeeded(host::ParseModuleData(ModuleDataJson(ImportEventLog(*log)), "imported"));
  EXPECT_TRUE(data.entries.empty());
  const host::AttributeReply standard = host::BuildDataObjectReply(data, u"Diagnostic", u"ENGLISH");
  ASSERT_GE(standard.values.size(), 2u);
  EXPECT_EQ(standard.names[1], u"Time_0");
  EXPECT_EQ(standard.values[1], u"14:05:09.123");
  const host::AttributeReply extended = host::BuildDataObjectReply(data, u"Diagnostic_Ex", u"ENGLISH");
  EXPECT_EQ(extended.values[1].substr(0, 46), u"14:05:09.123@03/07/09@Feed pump started@Feed p");
}

TEST(EventLogUtf8, KeepsTheHeaderAndTheChosenBlocks) {
  const auto log = ReadSavedEventLog(kTextLog, {EnglishLabels()});
  ASSERT_TRUE(log);
  EXPECT_EQ(EventLogUtf8(kTextLog, *log, {1, 2}), platform::ToUtf8(kTextLog));
  const std::string second = EventLogUtf8(kTextLog, *log, {2});
  // Entry numbers start at 1. The chosen block is copied unchanged, so it still reads Event 2 of 2
  // although it stands alone.
  EXPECT_EQ(second, platform::ToUtf8(kHeader) + platform::ToUtf8(kTextLog.substr(kTextLog.find(u"Event 2 of"))));
}

TEST(DecodeEventLogBytes, ReadsEveryEncodingALogIsSavedIn) {
  using namespace std::string_literals;
  const struct {
    std::string bytes;
    std::u16string text;
  } kCases[] = {
      {"D\0i\0\xE4\0\r\0\n\0"s, u"Di\u00E4\r\n"},                // the control's UTF-16
      {"Di\xC3\xA4\r\n"s, u"Di\u00E4\r\n"},                          // orvo-diag's --utf8
      {"\xEF\xBB\xBF" "Di\xC3\xA4\r\n"s, u"Di\u00E4\r\n"},            // UTF-8 with a mark
      {"\xFF\xFE" "D\0i\0\xE4\0\r\0\n\0"s, u"Di\u00E4\r\n"},         // UTF-16 with a mark
      {"\xFE\xFF" "\0D\0i\0\xE4\0\r\0\n"s, u"Di\u00E4\r\n"},         // big-endian with a mark
      {"\0D\0i\0\xE4\0\r\0\n"s, u"Di\u00E4\r\n"},                 // big-endian without
      {"\xE4\x30\r\0\n\0"s, u"\u30E4\r\n"},                        // no ASCII but the line end
      {"D\0i\0\r\0\n\0x"s, u"Di\r\n"},                            // cut at an odd byte
      // UTF-8 of an even length that holds a NUL in a text.
      {"Di\0a\r\nxy"s, u"Di\0a\r\nxy"s},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(DecodeEventLogBytes(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace orvo::events
