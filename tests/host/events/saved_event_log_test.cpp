#include "host/events/saved_event_log.h"

#include <gtest/gtest.h>

#include "host/data_object_replies.h"
#include "host/events/event_log_utf8.h"
#include "host/module_data_file.h"
#include "platform/text/utf.h"

namespace orvo::events {
namespace {

EventLogLabels EnglishLabels() {
  EventLogLabels labels;
  labels.language = u"ENGLISH";
  labels.title = u"Diagnostic buffer of module";
  labels.columnHeads = u"Order No./ Description\t\tComponent\t\tVersion";
  labels.firmware = u"Firmware\t\t";
  labels.rack = u"Rack:\t\t\t\t";
  labels.slot = u"Slot:\t\t\t\t";
  labels.entry = u"Event";
  labels.idLabel = u"Event ID";
  labels.position = u"of";
  labels.hexEventId = u"EventID:\t";
  labels.hexOb = u"OB:\t";
  labels.hexDatId = u"DatID 1 / 2:\t";
  labels.hexPriority = u"Prio. Cl.:\t";
  labels.hexAdditionalInfo = u"Additional Info 1 / 2 / 3:\t";
  labels.externalError = u"External error";
  labels.internalError = u"Internal error";
  labels.incoming = u"Incoming event";
  labels.outgoing = u"Outgoing event";
  return labels;
}

// The same log in other words: a language whose labels a log may be written in as well.
EventLogLabels OtherLabels() {
  EventLogLabels labels = EnglishLabels();
  labels.language = u"GERMAN";
  labels.title = u"Puffer der Baugruppe";
  labels.incoming = u"Kommend";
  labels.outgoing = u"Gehend";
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
      {kHeader.substr(0, 60), "line 3: the log's header ends early"},
      {badState, "line 13: expected the entry's state line"},
      {wrongNumber, "line 17: expected the head of entry 2"},
      {kTextLog.substr(0, kTextLog.size() - 2), "line 22: entry 2 ends early"},
      {kTextLog.substr(0, kTextLog.size() - 1), "line 22: the log does not end with a line end"},
  };
  for (const Case& c : cases) {
    const auto log = ReadSavedEventLog(c.text, {EnglishLabels()});
    ASSERT_FALSE(log) << c.error;
    EXPECT_EQ(log.Error(), c.error);
  }
}

// The module data an import makes shows what the log shows, and reads back as a module-data file.
TEST(ImportEventLog, GivesModuleDataWhoseBufferShowsTheLog) {
  const auto log = ReadSavedEventLog(kTextLog, {EnglishLabels()});
  ASSERT_TRUE(log);
  const host::ModuleData data = host::ParseModuleData(ModuleDataJson(ImportEventLog(*log)), "imported");
  EXPECT_EQ(data.personality.name, u"Orvo CX-200 controller");
  EXPECT_EQ(data.personality.slot, u"3");
  EXPECT_EQ(data.languages, std::vector<std::u16string>{u"ENGLISH"});
  const host::AttributeReply reply = host::BuildDataObjectReply(data, host::kDiagnosticObject, u"ENGLISH");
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
  const host::ModuleData data = host::ParseModuleData(ModuleDataJson(ImportEventLog(*log)), "imported");
  EXPECT_TRUE(data.entries.empty());
  const host::AttributeReply standard = host::BuildDataObjectReply(data, host::kDiagnosticObject, u"ENGLISH");
  ASSERT_GE(standard.values.size(), 2u);
  EXPECT_EQ(standard.names[1], u"Time_0");
  EXPECT_EQ(standard.values[1], u"14:05:09.123");
  const host::AttributeReply extended = host::BuildDataObjectReply(data, host::kDiagnosticExObject, u"ENGLISH");
  EXPECT_EQ(extended.values[1].substr(0, 46), u"14:05:09.123@03/07/09@Feed pump started@Feed p");
}

TEST(EventLogUtf8, KeepsTheHeaderAndTheChosenBlocks) {
  const auto log = ReadSavedEventLog(kTextLog, {EnglishLabels()});
  ASSERT_TRUE(log);
  EXPECT_EQ(EventLogUtf8(kTextLog, *log, {1, 2}), platform::ToUtf8(kTextLog));
  const std::string second = EventLogUtf8(kTextLog, *log, {2});
  EXPECT_EQ(second, platform::ToUtf8(kHeader) + platform::ToUtf8(kTextLog.substr(kTextLog.find(u"Event 2 of"))));
}

TEST(DecodeEventLogBytes, ReadsTheControlsUtf16AndUtf8) {
  const std::string utf16("D\0i\0\xE4\0\r\0\n\0", 10);
  EXPECT_EQ(DecodeEventLogBytes(utf16), u"Diä\r\n");
  EXPECT_EQ(DecodeEventLogBytes("Di\xC3\xA4\r\n"), u"Diä\r\n");
}

}  // namespace
}  // namespace orvo::events
