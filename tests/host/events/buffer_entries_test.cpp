#include "host/events/buffer_entries.h"

#include <gtest/gtest.h>

namespace orvo::events {
namespace {

TEST(ReadBufferEntries, TakesTheNumberedAttributesOfAStandardReply) {
  host::AttributeReply reply;
  // EventID_7 lies past the count of 2 and EventID_x has no number, so both are skipped. The order
  // of the names does not matter, and fields without an attribute stay empty.
  reply.names = {u"Count", u"TimeDiff", u"EventID_1", u"EventHex_1", u"EventLong_0", u"EventID_7", u"EventID_x", u"Time_0"};
  reply.values = {u"2", u"3", u"2C40", u"2C40A0120000000100020003", u"Pump started", u"FFFF", u"EEEE", u"06:15:00.250 am"};
  const BufferEntries entries = ReadBufferEntries(reply, false);
  EXPECT_EQ(entries.count, u"2");
  ASSERT_EQ(entries.entries.size(), 2u);
  EXPECT_EQ(entries.entries[0].longText, u"Pump started");
  EXPECT_EQ(entries.entries[0].time, u"06:15:00.250 am");
  EXPECT_EQ(entries.entries[0].eventId, u"");
  EXPECT_EQ(entries.entries[1].eventId, u"2C40");
  EXPECT_EQ(entries.entries[1].hex, u"2C40A0120000000100020003");
}

// As the control does, the first attribute of a name counts, and a numbered name is the one the
// control asks for: a later "Count" or "EventID_0" and an "EventID_01" are not read.
TEST(ReadBufferEntries, TakesTheFirstAttributeOfANameAsTheControlDoes) {
  host::AttributeReply reply;
  reply.names = {u"Count", u"EventID_0", u"EventID_01", u"Count", u"EventID_0", u"EventID_1"};
  reply.values = {u"2", u"1101", u"9999", u"5", u"8888", u"2C40"};
  const BufferEntries entries = ReadBufferEntries(reply, false);
  EXPECT_EQ(entries.count, u"2");
  ASSERT_EQ(entries.entries.size(), 2u);
  EXPECT_EQ(entries.entries[0].eventId, u"1101");
  EXPECT_EQ(entries.entries[1].eventId, u"2C40");

  host::AttributeReply extended;
  extended.names = {u"Count", u"Buffer", u"Count", u"Buffer"};
  extended.values = {u"1", u"t@d@s@l@1101@1101A0@", u"2", u"x@x@x@x@x@x@y@y@y@y@y@y@"};
  const BufferEntries first = ReadBufferEntries(extended, true);
  EXPECT_EQ(first.count, u"1");
  ASSERT_EQ(first.entries.size(), 1u);
  EXPECT_EQ(first.entries[0].eventId, u"1101");
}

TEST(ReadBufferEntries, CutsTheExtendedBufferIntoSixFieldsPerEntry) {
  host::AttributeReply reply;
  reply.names = {u"Count", u"Buffer"};
  // Two entries use twelve fields; the leftover one is dropped. A line break within a field
  // survives the cut.
  reply.values = {u"2", u"t0@d0@s0@l0@1101@1101A0@t1@d1@@l1\r\nmore@2C40@2C40A0@extra@"};
  const BufferEntries entries = ReadBufferEntries(reply, true);
  ASSERT_EQ(entries.entries.size(), 2u);
  EXPECT_EQ(entries.entries[0].shortText, u"s0");
  EXPECT_EQ(entries.entries[0].hex, u"1101A0");
  EXPECT_EQ(entries.entries[1].shortText, u"");
  EXPECT_EQ(entries.entries[1].longText, u"l1\r\nmore");
  EXPECT_EQ(entries.entries[1].eventId, u"2C40");
}

TEST(ReadBufferEntryViews, ViewTheSameTextsInThePlatformsReply) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "standard");
    host::AttributeReply reply;
    if (extended) {
      reply.names = {u"Count", u"Buffer"};
      reply.values = {u"2", u"t0@d0@s0@l0@1101@1101A0@t1@d1@@l1@2C40@2C40A0@"};
    } else {
      reply.names = {u"Count", u"EventID_1", u"Time_0", u"EventShort_1", u"EventHex_0", u"Date_1"};
      reply.values = {u"2", u"2C40", u"t0", u"s1", u"1101A0", u"d1"};
    }
    host::SharedAttributeReply shared;
    for (const std::u16string& name : reply.names) shared.names.emplace_back(name);
    for (const std::u16string& value : reply.values) shared.values.emplace_back(value);
    const BufferEntries copied = ReadBufferEntries(reply, extended);
    const std::vector<BufferEntryView> views = ReadBufferEntryViews(shared, extended);
    ASSERT_EQ(views.size(), 2u);
    for (const std::vector<BufferEntryView>& read : {views, ViewsOf(copied)}) {
      for (std::size_t i = 0; i < 2; ++i) {
        const BufferEntryTexts& texts = copied.entries[i];
        EXPECT_EQ(read[i].time, texts.time);
        EXPECT_EQ(read[i].date, texts.date);
        EXPECT_EQ(read[i].shortText, texts.shortText);
        EXPECT_EQ(read[i].longText, texts.longText);
        EXPECT_EQ(read[i].eventId, texts.eventId);
        EXPECT_EQ(read[i].hex, texts.hex);
      }
    }
    EXPECT_EQ(views[0].time, u"t0");
    EXPECT_EQ(views[1].eventId, u"2C40");
    EXPECT_EQ(views[0].hex, u"1101A0");
  }
}

TEST(ReadBufferViews, GiveTheCountAndTimeDifferenceAsTheCopiesDo) {
  host::AttributeReply reply;
  reply.names = {u"Count", u"TimeDiff", u"EventID_1", u"Time_0"};
  reply.values = {u"2", u"-3", u"2C40", u"t0"};
  host::SharedAttributeReply shared;
  for (const std::u16string& name : reply.names) shared.names.emplace_back(name);
  for (const std::u16string& value : reply.values) shared.values.emplace_back(value);
  BufferEntries copied = ReadBufferEntries(reply, false);
  copied.language = u"ENGLISH";
  const BufferEntryViews views = ReadBufferViews(shared, false);
  EXPECT_EQ(views.count, u"2");
  EXPECT_EQ(views.timeDiff, u"-3");
  EXPECT_EQ(copied.timeDiff, u"-3");
  ASSERT_EQ(views.entries.size(), 2u);
  EXPECT_EQ(views.entries[0].time, u"t0");
  EXPECT_EQ(views.entries[1].eventId, u"2C40");
  const BufferEntryViews ofCopies = BufferViewsOf(copied);
  EXPECT_EQ(ofCopies.count, u"2");
  EXPECT_EQ(ofCopies.timeDiff, u"-3");
  EXPECT_EQ(ofCopies.language, u"ENGLISH");
  ASSERT_EQ(ofCopies.entries.size(), 2u);
  EXPECT_EQ(ofCopies.entries[1].eventId, u"2C40");
}

TEST(ReadBufferEntries, ACountOfNoEntriesGivesNone) {
  for (const char16_t* count : {u"0", u"-4", u"", u"many"}) {
    host::AttributeReply reply;
    reply.names = {u"Count", u"EventID_0"};
    reply.values = {count, u"1101"};
    EXPECT_TRUE(ReadBufferEntries(reply, false).entries.empty());
  }
}

}  // namespace
}  // namespace orvo::events
