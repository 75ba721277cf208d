/*
 * Checks BuildEventDetails, which turns the texts of one event row into a position box, an ID box
 * and a details text. The tests start from Source(), alter what the case needs and compare the
 * resulting view. Details come from the long text or from the fixed-width fields of the hex
 * record, with the event state as their last line; the row number and the record length decide
 * whether they are shown.
 */
#include "presentation/rules/event_detail_text.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

const EventDetailLabels kLabels{
    u"Event ID:\t\t\t",
    u"OB:\t\t\t",
    u"Prio. Cl.:\t\t\t",
    u"DatID 1 / 2:\t\t",
    u"Additional Info 1 / 2 / 3:\t",
    u"of",
    {u"External error", u"Internal error", u"Incoming event", u"Outgoing event"}};

// 24 characters: the four-digit ID 4302, the two-digit fields FE, 01, C4 and 01, then the words
// 0000, 0A3B and 0000. The details print them in another order, with the OB ahead of the priority
// class.
constexpr char16_t kHex[] = u"4302FE01C40100000A3B0000";
constexpr char16_t kHexDetails[] =
    u"Event ID:\t\t\t16# 4302\r\n"
    u"OB:\t\t\t16# 01\r\n"
    u"Prio. Cl.:\t\t\t16# FE\r\n"
    u"DatID 1 / 2:\t\t16# 01  C4\r\n"
    u"Additional Info 1 / 2 / 3:\t16# 0000  0A3B  0000"
    u"\r\nIncoming event";

EventDetailSource Source() { return {u"3", u"120", u"4302", u"Module stopped", kHex}; }

TEST(BuildEventDetails, ShowsTheLongTextInTextFormat) {
  const EventDetailView view = BuildEventDetails(Source(), false, kLabels);
  EXPECT_EQ(view.positionBox, u"3 of 120");
  EXPECT_EQ(view.eventIdBox, u"16# 4302");
  EXPECT_EQ(view.details, u"Module stopped\r\nIncoming event");
  EXPECT_TRUE(view.shown);
}

TEST(BuildEventDetails, ShowsTheRawFieldsInHexFormat) {
  const EventDetailView view = BuildEventDetails(Source(), true, kLabels);
  EXPECT_EQ(view.details, kHexDetails);
  EXPECT_TRUE(view.shown);
}

TEST(BuildEventDetails, FallsBackToTheRawFieldsWithoutALongText) {
  EventDetailSource source = Source();
  source.longText.clear();
  EXPECT_EQ(BuildEventDetails(source, false, kLabels).details, kHexDetails);
}

TEST(BuildEventDetails, ReadsAnEightDigitIdFromA28CharacterRecord) {
  EventDetailSource source = Source();
  // At 28 characters the ID takes the first eight, and the other fields move along by four. The
  // state turns to Outgoing, in keeping with a record that now starts with 02, whose lowest bit is
  // clear; 43 would give Incoming.
  source.hexText = u"02004302FE01C40100000A3B0001";
  EXPECT_EQ(BuildEventDetails(source, true, kLabels).details,
            u"Event ID:\t\t\t16# 02004302\r\n"
            u"OB:\t\t\t16# 01\r\n"
            u"Prio. Cl.:\t\t\t16# FE\r\n"
            u"DatID 1 / 2:\t\t16# 01  C4\r\n"
            u"Additional Info 1 / 2 / 3:\t16# 0000  0A3B  0001"
            u"\r\nOutgoing event");
}

TEST(BuildEventDetails, IgnoresWhatFollowsTheFieldsAtOtherLengths) {
  // 25 and 34 characters: just the first 24 count here, with a four-digit ID.
  for (const std::u16string& hex :
       {std::u16string(kHex) + u"F", std::u16string(kHex) + u"FFFFFFFFFF"}) {
    EventDetailSource source = Source();
    source.hexText = hex;
    EXPECT_EQ(BuildEventDetails(source, true, kLabels).details, kHexDetails) << hex.size();
  }
}

TEST(BuildEventDetails, ShowsNoDetailsForAShortRecordButFillsTheSmallBoxes) {
  EventDetailSource source = Source();
  // 23 characters are one too few for the fields, and the long text is not shown in their place
  // even in Text format.
  source.hexText.pop_back();
  for (const bool hexFormat : {false, true}) {
    const EventDetailView view = BuildEventDetails(source, hexFormat, kLabels);
    EXPECT_EQ(view.details, u"");
    EXPECT_FALSE(view.shown);
    EXPECT_EQ(view.positionBox, u"3 of 120");
    EXPECT_EQ(view.eventIdBox, u"16# 4302");
  }
}

TEST(BuildEventDetails, UpperCasesTheIdAndTheRawFieldsButNotTheLongText) {
  EventDetailSource source = Source();
  source.eventIdText = u"4302ab";
  source.hexText = u"4302fe01c40100000a3b0000";
  source.longText = u"Module stopped";
  EXPECT_EQ(BuildEventDetails(source, false, kLabels).details, u"Module stopped\r\nIncoming event");
  const EventDetailView view = BuildEventDetails(source, true, kLabels);
  EXPECT_EQ(view.eventIdBox, u"16# 4302AB");
  EXPECT_EQ(view.details, kHexDetails);
}

TEST(BuildEventDetails, LeavesABoxEmptyWhenItsSourceIsEmpty) {
  EventDetailSource source = Source();
  // An empty count blanks the position box although the number 3 is there. The details keep their
  // ID, since it comes from the hex record and not from eventIdText.
  source.countText.clear();
  source.eventIdText.clear();
  const EventDetailView view = BuildEventDetails(source, true, kLabels);
  EXPECT_EQ(view.positionBox, u"");
  EXPECT_EQ(view.eventIdBox, u"");
  EXPECT_EQ(view.details, kHexDetails);
  EXPECT_TRUE(view.shown);
}

TEST(BuildEventDetails, WritesTheNumberTextAsTheRowShowsIt) {
  EventDetailSource source = Source();
  source.numberText = u" 3";
  EXPECT_EQ(BuildEventDetails(source, false, kLabels).positionBox, u" 3 of 120");
}

TEST(BuildEventDetails, EmptiesEverythingForARowWithoutAnEventNumber) {
  // The number must read as more than 0, and text without digits does not. The rest of the source
  // is complete, so the number alone causes the empty view.
  for (const char16_t* number : {u"0", u"-2", u"abc", u""}) {
    EventDetailSource source = Source();
    source.numberText = number;
    const EventDetailView view = BuildEventDetails(source, false, kLabels);
    EXPECT_EQ(view.positionBox, u"");
    EXPECT_EQ(view.eventIdBox, u"");
    EXPECT_EQ(view.details, u"");
    EXPECT_FALSE(view.shown);
  }
}

}  // namespace
}  // namespace orvo
