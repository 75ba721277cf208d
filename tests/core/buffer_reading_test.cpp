/*
 * Tests how the control turns the host's diagnostic buffer into list rows, boxes and its own
 * records, in standard access, where named values such as Time_0 arrive one by one, and in
 * extended access, where one text holds the fields of all rows. A test scripts the fake host's
 * replies, connects or presses Update, and checks the outcome. A standard reading leaves the
 * selection of the first row to a posted message, so the queue has to run before the selection is
 * checked. Bad replies are tried on a filled view, where emptiness proves that the reading was
 * abandoned.
 */
#include <gtest/gtest.h>

#include <new>

#include <string>
#include <vector>

#include "interfaces/language_string_ids.h"
#include "tests/presentation/scoped_time_zone.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::Cursor;
using Texts = std::vector<std::u16string>;

class CBufferReadingTest : public CControlFixture {
 protected:
  // What the detail box shows in Text format for an incoming event with this long text.
  std::u16string IncomingDetails(const std::u16string& longText) const {
    return longText + u"\r\n" + control->LoadText(string_ids::kIncomingEvent);
  }
  // The ID text of a row while the host offers event texts in the control's language.
  std::u16string IdText(const std::u16string& id) const {
    // The control shows IDs in upper case and this helper does not convert them, so a host ID of
    // a1b2 is expected through IdText(u"A1B2").
    return control->LoadText(string_ids::kEventIdLabel) + u"16# " + id;
  }

  // Replaces the reply of the buffer data object of the access mode and presses Update.
  void RereadWith(const CFakeFeatureHost::Reply& reply) {
    // The access mode picks which data object is scripted, so a test has to connect in the wanted
    // mode first. A failed assertion here leaves this helper alone, not the calling test.
    host.replies[control->extendedAccess ? u"Diagnostic_Ex" : u"Diagnostic"] = reply;
    ASSERT_TRUE(ClickChild(kUpdateButton));
  }

  void ExpectFilled(int rows) const {
    EXPECT_EQ(RowCount(), rows);
    EXPECT_TRUE(ListCommandsEnabled());
    EXPECT_EQ(List().SelectedRows(), std::vector<int>{0});
  }
};

TEST_F(CBufferReadingTest, StandardReadingListsTheEntriesAndSelectsTheFirstOnceTheLoopRuns) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(3);
  // Offering and connecting in separate steps stops before the queue runs; after ConnectStandard,
  // by contrast, the first row is already selected.
  OfferStandard(StandardReply(entries));
  const Connection connection = ConnectOffered();
  EXPECT_EQ(connection.available, 1);

  ASSERT_EQ(RowCount(), 3);
  for (int row = 0; row < 3; ++row) {
    const DiagnosticEntry& e = entries[static_cast<std::size_t>(row)];
    EXPECT_EQ(RowTexts(row), (Texts{Decimal(row + 1), e.time, e.date, e.shortText}));
  }
  EXPECT_EQ(RequestedLanguages(), Texts{u"ENGLISH"});
  EXPECT_TRUE(ListCommandsEnabled());
  EXPECT_TRUE(IsEnabled(kUpdateButton));
  EXPECT_EQ(backend.FocusWindow(), &List());
  // The press that selects the first row waits in the queue until the reading has returned.
  EXPECT_TRUE(List().SelectedRows().empty());
  EXPECT_EQ(backend.PendingMessageCount(), 1u);

  Pump();
  EXPECT_EQ(List().SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(List().FocusedRow(), 0);
  EXPECT_EQ(BoxTexts(), (Boxes{u"1 " + control->LoadText(string_ids::kPositionWord) + u" 3",
                               u"16# " + entries[0].eventId, IncomingDetails(entries[0].longText)}));
}

TEST_F(CBufferReadingTest, ExtendedReadingSelectsTheFirstRowAtOnce) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(2);
  OfferExtended(ExtendedReply(entries));
  ConnectOffered();

  // An empty queue shows that the selection was made during the reading itself, so no Pump() comes
  // before the checks.
  EXPECT_EQ(backend.PendingMessageCount(), 0u);
  ExpectFilled(2);
  EXPECT_EQ(RowTexts(1), (Texts{u"2", entries[1].time, entries[1].date, entries[1].shortText}));
  EXPECT_EQ(BoxTexts().details, IncomingDetails(entries[0].longText));
  // The table keeps one array per field with the row as index, so all six arrays must have one
  // element per entry.
  const ExtendedTable& table = control->extendedTable;
  EXPECT_EQ(table.times, (Texts{entries[0].time, entries[1].time}));
  EXPECT_EQ(table.dates, (Texts{entries[0].date, entries[1].date}));
  EXPECT_EQ(table.shortTexts, (Texts{entries[0].shortText, entries[1].shortText}));
  EXPECT_EQ(table.longTexts, (Texts{entries[0].longText, entries[1].longText}));
  EXPECT_EQ(table.eventIds, (Texts{entries[0].eventId, entries[1].eventId}));
  EXPECT_EQ(table.hexTexts, (Texts{entries[0].hexText, entries[1].hexText}));
}

TEST_F(CBufferReadingTest, EventColumnShowsTheShortTextElseTheLabelledId) {
  std::vector<DiagnosticEntry> entries = SampleEntries(2);
  entries[0].shortText = u"Stop";
  entries[0].eventId = u"a1b2";
  entries[1].shortText = u"";
  entries[1].eventId = u"4302";
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "standard");
    if (extended) {
      ConnectExtended(ExtendedReply(entries));
    } else {
      ConnectStandard(StandardReply(entries));
    }
    // Row 0 has both texts and shows the short one, while its record still keeps the ID, in upper
    // case. Row 1 has an empty short text and falls back to the ID.
    EXPECT_EQ(ColumnTexts(kEventColumn), (Texts{u"Stop", IdText(u"4302")}));
    EXPECT_EQ(control->RowRecord(0)->idText, IdText(u"A1B2"));
  }
}

// The reading writes the Event cell as the texts arrive, in the host's order: a short text always,
// an ID only into an empty cell. A switch of the format rewrites every cell from the row's record.
TEST_F(CBufferReadingTest, EventCellsKeepWhatTheWritesInTheHostsOrderLeftUntilTheFormatIsSwitched) {
  struct Case {
    const char* what;
    Texts names;
    Texts values;
    std::u16string read;
    std::u16string afterSwitch;
  };
  // The cell and the record can disagree. With an ID twice, a1 fills the empty cell and b2 finds
  // it filled, so the cell reads A1, but the record holds the later b2 and shows it after the
  // switch. In the third case the empty short text clears Stop, and b2 then enters the empty cell.
  const Case cases[] = {
      {"an ID, then an empty short text", {u"EventID_0", u"EventShort_0"}, {u"a1", u""}, u"", IdText(u"A1")},
      {"an ID twice", {u"EventID_0", u"EventID_0"}, {u"a1", u"b2"}, IdText(u"A1"), IdText(u"B2")},
      {"a short text, an ID, an empty short text, an ID",
       {u"EventShort_0", u"EventID_0", u"EventShort_0", u"EventID_0"},
       {u"Stop", u"a1", u"", u"b2"},
       IdText(u"B2"),
       IdText(u"B2")},
      {"an empty short text, an ID twice", {u"EventShort_0", u"EventID_0", u"EventID_0"}, {u"", u"a1", u"b2"},
       IdText(u"A1"), IdText(u"B2")},
      {"an ID, a short text", {u"EventID_0", u"EventShort_0"}, {u"a1", u"Stop"}, u"Stop", u"Stop"},
      {"an ID, an empty short text, a short text",
       {u"EventID_0", u"EventShort_0", u"EventShort_0"},
       {u"a1", u"", u"Go"},
       u"Go",
       u"Go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texts names{u"Count", u"TimeDiff"};
    Texts values{u"1", u"0"};
    names.insert(names.end(), c.names.begin(), c.names.end());
    values.insert(values.end(), c.values.begin(), c.values.end());
    ConnectStandard({names, values});
    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(List().ItemText(0, kEventColumn), c.read);
    ASSERT_TRUE(ClickChild(kTextRadio));
    EXPECT_EQ(List().ItemText(0, kEventColumn), c.afterSwitch);
  }
}

TEST_F(CBufferReadingTest, HexFormatFillsTheEventColumnWithTheIdTexts) {
  std::vector<DiagnosticEntry> entries = SampleEntries(2);
  entries[0].eventId = u"a1b2";
  ASSERT_TRUE(ClickChild(kHexRadio));
  ConnectStandard(StandardReply(entries));
  EXPECT_EQ(ColumnTexts(kEventColumn), (Texts{IdText(u"A1B2"), IdText(entries[1].eventId)}));
  // The record keeps the short text that the column does not show, so a switch back to Text format
  // needs no new reading.
  EXPECT_EQ(control->RowRecord(0)->eventText, entries[0].shortText);
}

TEST_F(CBufferReadingTest, IdTextsTakeTheAlternativeLabelWithoutEventTextsInTheControlsLanguage) {
  // In French the two labels differ; in English they read alike.
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"FRENCH")), S_OK);
  // With equal labels the checks below would pass whichever label the control took.
  ASSERT_NE(control->LoadText(string_ids::kEventIdLabel), control->LoadText(string_ids::kAltEventIdLabel));
  // The host offers German alone, so the texts are requested in German and the French control
  // takes the alternative label.
  ConnectStandard(StandardReply(SampleEntries(1)), {u"GERMAN"});
  EXPECT_FALSE(control->diagLanguageAvailable);
  EXPECT_EQ(RequestedLanguages(), Texts{u"GERMAN"});
  EXPECT_EQ(control->RowRecord(0)->idText,
            control->LoadText(string_ids::kAltEventIdLabel) + u"16# " + SampleEntry(0).eventId);

  ConnectExtended(ExtendedReply(SampleEntries(1)), {u"GERMAN", u"FRENCH"});
  EXPECT_TRUE(control->diagLanguageAvailable);
  EXPECT_EQ(control->RowRecord(0)->idText,
            control->LoadText(string_ids::kEventIdLabel) + u"16# " + SampleEntry(0).eventId);
}

TEST_F(CBufferReadingTest, RequestsEventTextsInTheBestLanguageOnOffer) {
  struct Case {
    const char* name;
    std::u16string language;
    CFakeFeatureHost::Reply languages;
    Texts requested;
  };
  // The order of preference is the control's language, English, German, then the one the host
  // names in Language_. French alone, without a host's choice, matches none of these, so no texts
  // are requested.
  const Case cases[] = {
      {"the control's own", u"ITALIAN", LanguageReply({u"ENGLISH", u"ITALIAN"}), {u"ITALIAN"}},
      {"English before German", u"ITALIAN", LanguageReply({u"GERMAN", u"ENGLISH"}), {u"ENGLISH"}},
      {"German next", u"ITALIAN", LanguageReply({u"GERMAN", u"FRENCH"}), {u"GERMAN"}},
      {"the host's choice", u"ITALIAN", {{u"Count", u"Language1", u"Language_"}, {u"1", u"FRENCH", u"FRENCH"}},
       {u"FRENCH"}},
      {"none: nothing is requested", u"ITALIAN", LanguageReply({u"FRENCH"}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t error = 0;
    // The previous case's connection ends before the language changes, so this case connects
    // afresh, and the call log is emptied so that the requests counted are its own.
    control->DisconnectFeature(&error);
    ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(c.language)), S_OK);
    host.calls.clear();
    OfferStandard(StandardReply(SampleEntries(2)));
    OfferLanguages(c.languages);
    ConnectOffered();
    Pump();
    EXPECT_EQ(RequestedLanguages(), c.requested);
    if (c.requested.empty()) {
      ExpectEmptyView();
    } else {
      EXPECT_EQ(RowCount(), 2);
    }
  }
}

TEST_F(CBufferReadingTest, EventTextsGetTheFontOfTheirLanguage) {
  const auto face = [](const platform::ui::FontHandle& font) { return font ? font->Definition().faceName : u""; };
  const auto connectWithHostLanguage = [&](const std::u16string& hostLanguage) {
    OfferStandard(StandardReply(SampleEntries(1)));
    OfferLanguages({{u"Count", u"Language_"}, {u"1", hostLanguage}});
    ConnectOffered();
    Pump();
    ASSERT_EQ(RowCount(), 1);
  };
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"ITALIAN")), S_OK);
  // Taken before any connection: the font of the event texts changes below, but the headers must
  // keep this one.
  const std::u16string headerFace = face(List().HeaderFont());

  connectWithHostLanguage(u"JAPANESE");
  EXPECT_EQ(face(List().GetFont()), u"MS UI Gothic");
  EXPECT_EQ(List().GetFont()->Definition().charSet, platform::ui::SHIFTJIS_CHARSET);
  EXPECT_EQ(face(Edit(kEventIdBox).GetFont()), u"MS UI Gothic");
  EXPECT_EQ(face(Edit(kDetailBox).GetFont()), u"MS UI Gothic");
  EXPECT_EQ(face(List().HeaderFont()), headerFace);

  // Chinese texts keep the font the list has.
  connectWithHostLanguage(u"CHINESE");
  // This relies on the Japanese case before it: the font checked is the one left over, not one
  // chosen for Chinese.
  EXPECT_EQ(face(List().GetFont()), u"MS UI Gothic");

  connectWithHostLanguage(u"FRENCH");
  EXPECT_EQ(face(List().GetFont()), u"MS Sans Serif");
  EXPECT_EQ(face(Edit(kDetailBox).GetFont()), u"MS Sans Serif");
}

TEST_F(CBufferReadingTest, KeepsTheTimeDifferenceAsHalfHours) {
  struct Case {
    std::optional<int> timeDiff;
    std::int32_t halfHours;
    std::int32_t hours;
    std::int32_t minutes;
  };
  // The host counts in half hours: -3 is -90 minutes, kept as -1 hour and 30 minutes, so the hours
  // carry the sign and the minutes do not. A reply without a value counts as 0.
  const Case cases[] = {{-3, -3, -1, 30}, {1, 1, 0, 30}, {4, 4, 2, 0}, {std::nullopt, 0, 0, 0}};
  for (const Case& c : cases) {
    ConnectStandard(StandardReply(SampleEntries(1), c.timeDiff));
    EXPECT_EQ(control->timeDiffHalfHours, c.halfHours);
    EXPECT_EQ(control->timeDiffHours, c.hours);
    EXPECT_EQ(control->timeDiffMinutes, c.minutes);
  }
  ConnectExtended(ExtendedReply(SampleEntries(1), -3));
  EXPECT_EQ(control->timeDiffHalfHours, -3);
  EXPECT_EQ(control->timeDiffHours, -1);
  EXPECT_EQ(control->timeDiffMinutes, 30);
}

TEST_F(CBufferReadingTest, TheCheckBoxShiftsTimesAndDatesInStandardAccess) {
  // A fixed zone without daylight saving keeps the machine's own zone out of the shifted times.
  const CScopedTimeZone utc("UTC0");
  std::vector<DiagnosticEntry> entries = SampleEntries(2);
  entries[0].date = u"03/07/09";
  entries[0].time = u"10:00:00.000 am";
  entries[1].date = u"03/07/09";
  entries[1].time = u"11:45:00.000 pm";
  // At -3 half hours, 10:00 am becomes 08:30 am and 11:45 pm becomes 10:15 pm. Neither crosses
  // midnight, so the dates stay.
  ConnectStandard(StandardReply(entries, -3));
  EXPECT_EQ(ColumnTexts(kTimeColumn), (Texts{u"10:00:00.000 am", u"11:45:00.000 pm"}));

  backend.SetCursor(Cursor::Arrow);
  // Counted after the arrow is set, so that the history compared below starts with the reading's
  // own wait cursor.
  const std::size_t cursorsBefore = backend.CursorHistory().size();
  ASSERT_TRUE(ClickChild(kTimeDiffCheck));
  EXPECT_TRUE(control->timeDiffEnabled);
  EXPECT_EQ(ColumnTexts(kTimeColumn), (Texts{u"08:30:00.000 am", u"10:15:00.000 pm"}));
  EXPECT_EQ(ColumnTexts(kDateColumn), (Texts{u"03/07/09", u"03/07/09"}));
  ExpectFilled(2);
  // The reading ran under the wait cursor, and the arrow came back.
  EXPECT_EQ(std::vector<Cursor>(backend.CursorHistory().begin() + static_cast<std::ptrdiff_t>(cursorsBefore),
                                backend.CursorHistory().end()),
            (std::vector<Cursor>{Cursor::Wait, Cursor::Arrow}));

  ASSERT_TRUE(ClickChild(kTimeDiffCheck));
  EXPECT_FALSE(control->timeDiffEnabled);
  EXPECT_EQ(ColumnTexts(kTimeColumn), (Texts{u"10:00:00.000 am", u"11:45:00.000 pm"}));
}

TEST_F(CBufferReadingTest, ShiftedPairsGoToTheRowThatCompletesThem) {
  const CScopedTimeZone utc("UTC0");
  // Values pair up in the order they arrive, and a TimeDiff of 2 adds one hour. Time_0 at 10:00
  // waits until Date_1 completes it, so row 1 gets 11:00 am; Date_0 and Time_1 then overwrite row
  // 1 with 12:00 pm on 03/08/09. Row 0 completes no pair and stays empty.
  ConnectStandard({{u"Count", u"TimeDiff", u"Time_0", u"Date_1", u"Date_0", u"Time_1", u"Time_0"},
                   {u"2", u"2", u"10:00:00.000 am", u"03/07/09", u"03/08/09", u"11:00:00.000 am", u"09:00:00"}});
  ASSERT_TRUE(ClickChild(kTimeDiffCheck));
  ASSERT_EQ(RowCount(), 2);
  // The first pair completes on row 1, the second too; the last time never finds a date.
  EXPECT_EQ(ColumnTexts(kTimeColumn), (Texts{u"", u"12:00:00.000 pm"}));
  EXPECT_EQ(ColumnTexts(kDateColumn), (Texts{u"", u"03/08/09"}));
}

TEST_F(CBufferReadingTest, ARejectedDateAbandonsTheShiftedReading) {
  std::vector<DiagnosticEntry> entries = SampleEntries(2);
  // The month comes first, so 13 makes no valid date. The unshifted reading takes it as plain
  // text, which is why the list fills before the check box is pressed.
  entries[1].date = u"13/07/09";
  ConnectStandard(StandardReply(entries));
  ExpectFilled(2);
  ASSERT_TRUE(ClickChild(kTimeDiffCheck));
  ExpectEmptyView();
  EXPECT_TRUE(IsEnabled(kUpdateButton));
}

TEST_F(CBufferReadingTest, ExtendedAccessShowsTimesAsDeliveredWhateverTheCheckBox) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(2);
  // A difference of 5 half hours would move the times visibly if extended access applied it.
  ConnectExtended(ExtendedReply(entries, 5));
  ASSERT_TRUE(ClickChild(kTimeDiffCheck));
  EXPECT_TRUE(control->timeDiffEnabled);
  ExpectFilled(2);
  EXPECT_EQ(ColumnTexts(kTimeColumn), (Texts{entries[0].time, entries[1].time}));
  EXPECT_EQ(ColumnTexts(kDateColumn), (Texts{entries[0].date, entries[1].date}));
}

// Returns a changed copy: the reply comes in by value, so the caller's good reply stays good for
// the next case. The first match is replaced, as for Count; an absent name such as Time_2 is
// appended to both arrays, which keeps names and values at equal indexes.
CFakeFeatureHost::Reply WithValue(CFakeFeatureHost::Reply reply, const std::u16string& name,
                                  const std::u16string& value) {
  for (std::size_t i = 0; i < reply.names.size(); ++i) {
    if (reply.names[i] == name) {
      reply.values[i] = value;
      return reply;
    }
  }
  reply.names.push_back(name);
  reply.values.push_back(value);
  return reply;
}

struct BadReply {
  const char* name;
  CFakeFeatureHost::Reply reply;
};

TEST_F(CBufferReadingTest, AStandardReadingThatMeetsBadDataIsAbandonedAsAWhole) {
  const CFakeFeatureHost::Reply good = StandardReply(SampleEntries(2));
  // The good reply has rows 0 and 1, so Time_2 and EventShort_-1 name rows outside the count. A
  // negative count is bad here because entries come with it; on its own it means no entries.
  const BadReply cases[] = {
      {"a row beyond the count", WithValue(good, u"Time_2", u"10:00:00")},
      {"a negative row", WithValue(good, u"EventShort_-1", u"Stop")},
      {"a negative count with entries", WithValue(good, u"Count", u"-1")},
      {"more entries than a buffer holds", WithValue(good, u"Count", u"100000")},
      {"an error reply", {{u"Count"}, {u"2"}, 1}},
  };
  ConnectStandard(good);
  for (const BadReply& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh full list, so the emptiness found afterwards is the work of
    // the bad reply.
    RereadWith(good);
    ExpectFilled(2);
    RereadWith(c.reply);
    ExpectEmptyView();
    EXPECT_TRUE(IsEnabled(kUpdateButton));
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(CBufferReadingTest, AReplyWithoutEntriesLeavesAnEmptyListAndKeepsTheReply) {
  const BadReply cases[] = {
      {"a count of 0", StandardReply({})},
      {"a negative count alone", {{u"Count", u"TimeDiff"}, {u"-4", u"0"}}},
      {"no count", {{u"TimeDiff"}, {u"0"}}},
  };
  ConnectStandard(StandardReply(SampleEntries(2)));
  for (const BadReply& c : cases) {
    SCOPED_TRACE(c.name);
    RereadWith(c.reply);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(ListCommandsDisabled());
    EXPECT_EQ(BoxTexts(), Boxes{});
    // The attributes of the reply stay in place although no row came of them: 2 names for the
    // negative count, 1 where the count is missing.
    EXPECT_EQ(control->bufferAttributes.names.GetCount(), static_cast<std::int32_t>(c.reply.names.size()));
  }
  RereadWith({});
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(ListCommandsDisabled());
}

TEST_F(CBufferReadingTest, AnExtendedReadingThatMeetsBadDataIsAbandonedAsAWhole) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(2);
  const CFakeFeatureHost::Reply good = ExtendedReply(entries);
  const std::u16string buffer = ExtendedBuffer(entries);
  // A '@' ends each field. The search from size - 2 skips the final one and finds the end of the
  // field before, so "a@b@" becomes "a@": one field short but properly ended. Dropping just the
  // last character gives "a@b", whose last field has no end. A count of 3 asks for more fields
  // than two entries supply.
  const BadReply cases[] = {
      {"a negative count", WithValue(good, u"Count", u"-1")},
      {"more entries than a buffer holds", WithValue(good, u"Count", u"100000")},
      {"a field short", WithValue(good, u"Buffer", buffer.substr(0, buffer.rfind(u'@', buffer.size() - 2) + 1))},
      {"the last field without its end", WithValue(good, u"Buffer", buffer.substr(0, buffer.size() - 1))},
      {"more entries than fields", WithValue(good, u"Count", u"3")},
  };
  ConnectExtended(good);
  for (const BadReply& c : cases) {
    SCOPED_TRACE(c.name);
    RereadWith(good);
    ExpectFilled(2);
    RereadWith(c.reply);
    ExpectEmptyView();
    EXPECT_TRUE(IsEnabled(kUpdateButton));
  }
}

TEST_F(CBufferReadingTest, AnExtendedBufferMayHoldMoreFieldsThanItsCount) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(2);
  ConnectExtended(WithValue(ExtendedReply(entries), u"Count", u"1"));
  ExpectFilled(1);
  EXPECT_EQ(RowTexts(0), (Texts{u"1", entries[0].time, entries[0].date, entries[0].shortText}));
  EXPECT_EQ(control->extendedTable.hexTexts, Texts{entries[0].hexText});
}

TEST_F(CBufferReadingTest, AnExtendedReplyWithoutEntriesLeavesAnEmptyList) {
  ConnectExtended(ExtendedReply({}));
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(ListCommandsDisabled());
  EXPECT_TRUE(control->extendedTable.times.empty());
}

TEST_F(CBufferReadingTest, AFailingHostCallIsTheLossOfTheHost) {
  ConnectStandard(StandardReply(SampleEntries(2)));
  const std::size_t boxesBefore = backend.MessageBoxes().size();
  host.failures["GetDataObject"] = E_FAIL;
  ASSERT_TRUE(ClickChild(kUpdateButton));
  EXPECT_EQ(control->featureHost, nullptr);
  // The control gives up what it holds of the host: the pointer, the callback cookie, which goes
  // back to -1, and its references, which leaves the count at 1.
  EXPECT_EQ(control->callbackCookie, -1);
  EXPECT_EQ(host.references, 1u);
  EXPECT_EQ(backend.MessageBoxes().size(), boxesBefore);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(ListCommandsDisabled());
  EXPECT_EQ(backend.CurrentCursor(), Cursor::Arrow);
}

TEST_F(CBufferReadingTest, NothingIsReadWithoutAHostOrALanguage) {
  std::int32_t errorId = -1;
  EXPECT_EQ(automation->UpdateDiagBuff(&errorId), S_OK);
  EXPECT_EQ(errorId, 0);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(backend.CursorHistory().empty());

  ConnectStandard(StandardReply(SampleEntries(2)));
  const std::size_t callsBefore = host.calls.size();
  // Without a language Update turns back before it calls the host, and the rows already read stay,
  // unlike after a bad reply.
  control->languageName.clear();
  ASSERT_TRUE(ClickChild(kUpdateButton));
  EXPECT_EQ(host.calls.size(), callsBefore);
  ExpectFilled(2);
}

TEST_F(CBufferReadingTest, UpdateReadsTheBufferAgain) {
  ConnectStandard(StandardReply(SampleEntries(2)));
  RereadWith(StandardReply(SampleEntries(5)));
  ExpectFilled(5);
  EXPECT_EQ(RequestedLanguages(), (Texts{u"ENGLISH", u"ENGLISH"}));
  std::int32_t errorId = -1;
  host.replies[u"Diagnostic"] = StandardReply(SampleEntries(4));
  EXPECT_EQ(automation->UpdateDiagBuff(&errorId), S_OK);
  Pump();
  EXPECT_EQ(errorId, 0);
  ExpectFilled(4);
}

// Memory that runs out while the host's reply is taken in leaves the host unserved: the control
// gives it up, as for a component error, without a message.
TEST_F(CBufferReadingTest, RunningOutOfMemoryWhileReadingIsTheLossOfTheHost) {
  ConnectStandard(StandardReply(SampleEntries(2)));
  // Thrown inside the host call that the control makes, so the exception has to be stopped in the
  // control for the click to return.
  host.duringGetDataObject = [](const std::u16string&) { throw std::bad_alloc(); };
  const std::size_t boxesBefore = backend.MessageBoxes().size();
  ASSERT_TRUE(ClickChild(kUpdateButton));
  EXPECT_EQ(control->featureHost, nullptr);
  EXPECT_EQ(host.references, 1u);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(ListCommandsDisabled());
  EXPECT_EQ(backend.MessageBoxes().size(), boxesBefore);
}

// A row the list cannot take abandons the reading as a whole; the host stays.
TEST_F(CBufferReadingTest, ARowTheListCannotTakeAbandonsTheReading) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "standard");
    List().RefuseRowsBeyond(std::nullopt);
    if (extended) {
      ConnectExtended(ExtendedReply(SampleEntries(2)));
    } else {
      ConnectStandard(StandardReply(SampleEntries(2)));
    }
    ASSERT_EQ(RowCount(), 2);
    // Two of the three new rows fit and the third is refused; the two already in the list have to
    // go too.
    List().RefuseRowsBeyond(2);
    RereadWith(extended ? ExtendedReply(SampleEntries(3)) : StandardReply(SampleEntries(3)));
    EXPECT_EQ(RowCount(), 0);
    EXPECT_TRUE(ListCommandsDisabled());
    // The fault lies in the list, not the host, so the connection stays, unlike when memory runs
    // out during the host's reply.
    EXPECT_NE(control->featureHost, nullptr);
    EXPECT_EQ(TextOf(kPositionBox), u"");
  }
  List().RefuseRowsBeyond(std::nullopt);
}

// The reading itself gives the list the focus, wherever the focus was when it began.
TEST_F(CBufferReadingTest, AFinishedReadingGivesTheListTheFocus) {
  for (const bool extended : {false, true}) {
    SCOPED_TRACE(extended ? "extended" : "standard");
    if (extended) {
      ConnectExtended(ExtendedReply(SampleEntries(2)));
    } else {
      ConnectStandard(StandardReply(SampleEntries(2)));
    }
    dialog->FindChild(kUpdateButton)->SetFocus();
    ASSERT_EQ(backend.FocusWindow(), dialog->FindChild(kUpdateButton));
    std::int32_t errorId = -1;
    ASSERT_EQ(automation->UpdateDiagBuff(&errorId), S_OK);
    // No Pump() comes in between: the focus has to be there when the call returns.
    EXPECT_EQ(backend.FocusWindow(), &List());
  }
}

TEST_F(CBufferReadingTest, ReadsAFullBufferInEitherAccess) {
  // The largest count a buffer may have: one more, 100000, is refused by the tests of bad data
  // above.
  constexpr int kEntries = 99'999;
  const std::vector<DiagnosticEntry> entries = SampleEntries(kEntries);
  const auto expectRows = [&] {
    ExpectFilled(kEntries);
    for (const int row : {0, 4'321, 50'000, kEntries - 1}) {
      const DiagnosticEntry& e = entries[static_cast<std::size_t>(row)];
      EXPECT_EQ(RowTexts(row), (Texts{Decimal(row + 1), e.time, e.date, e.shortText}));
    }
    EXPECT_EQ(BoxTexts().position, u"1 " + control->LoadText(string_ids::kPositionWord) + u" 99999");
  };
  {
    SCOPED_TRACE("standard");
    ConnectStandard(StandardReply(entries));
    expectRows();
  }
  {
    SCOPED_TRACE("extended");
    ConnectExtended(ExtendedReply(entries));
    expectRows();
    // The list does not show long texts, so the table is where a loss at the end of the buffer
    // would appear.
    EXPECT_EQ(control->extendedTable.longTexts.back(), entries.back().longText);
  }
}

}  // namespace
}  // namespace orvo::test
