/*
 * Drives the event list the way a user would, with clicks on headers, rows and format buttons and
 * with keys, and checks row order, cell texts, detail boxes and column widths. Rows are recognised
 * by their number text, so an expected order is written as a list of entry numbers. Sort
 * directions and the format are state kept in the control, so the order of clicks within a test
 * matters, and a new reading does not reset the directions. Some tests bypass the child windows
 * and send messages straight to the control, to tell its own decisions from what a real click
 * would do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/language_string_ids.h"
#include "tests/presentation/event_view_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::ColumnAlignment;
using platform::ui::LVIS_FOCUSED;
using platform::ui::LVIS_SELECTED;
using Texts = std::vector<std::u16string>;

Texts Numbers(std::initializer_list<int> numbers) {
  Texts texts;
  for (const int n : numbers) texts.push_back(Decimal(n));
  return texts;
}

Texts NumbersFromTo(int first, int last) {
  Texts texts;
  // Counts up or down depending on which end is larger, both ends included: (12, 1) gives 12 down
  // to 1, (1, 3) gives 1, 2, 3.
  for (int n = first; first <= last ? n <= last : n >= last; n += first <= last ? 1 : -1) texts.push_back(Decimal(n));
  return texts;
}

using CEventListViewTest = CEventViewTest;

// Back in Text format, a row without a short text shows its labelled ID again, the others their
// short texts.
TEST_P(CEventListViewTest, BackInTextFormatARowWithoutAShortTextShowsItsLabelledId) {
  std::vector<DiagnosticEntry> entries = SampleEntries(2);
  // Cleared before the reading; this is what makes row 1 show the ID in Text format as well.
  entries[1].shortText.clear();
  Read(entries);
  ASSERT_TRUE(ClickChild(kHexRadio));
  ASSERT_EQ(List().ItemText(0, kEventColumn), u"Event ID:16# 4300");
  ASSERT_TRUE(ClickChild(kTextRadio));
  EXPECT_EQ(List().ItemText(0, kEventColumn), u"Event 1");
  EXPECT_EQ(List().ItemText(1, kEventColumn), u"Event ID:16# 4301");
}

// A row's state change shows the row that carries the selection mark, whichever row the
// notification names.
TEST_P(CEventListViewTest, AStateChangeShowsTheRowWithTheSelectionMark) {
  Read(SampleEntries(3));
  // The mark is on row 1 while the notification names row 2, so the two possible answers, "2 of 3"
  // and "3 of 3", can be told apart.
  List().SetSelectionMark(1);
  platform::ui::NotifyInfo info;
  info.idFrom = kEventList;
  info.code = platform::ui::LVN_ITEMCHANGED;
  info.item = 2;
  // Both states together are needed: a row that becomes selected without the focus shows no
  // details.
  info.newState = platform::ui::LVIS_SELECTED | platform::ui::LVIS_FOCUSED;
  platform::ui::Message message{platform::ui::WM_NOTIFY};
  message.notify = &info;
  control->HandleMessage(message);
  EXPECT_EQ(TextOf(kPositionBox), u"2 of 3");
  EXPECT_EQ(TextOf(kEventIdBox), u"16# 4301");
}

TEST_P(CEventListViewTest, NumberSortAlternatesAndAnEventSortResetsIt) {
  Read(SampleEntries(12));
  // The rows arrive in ascending order, so the first click on the number header sorts them
  // descending.
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(12, 1));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(1, 12));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(12, 1));

  // The short texts compare code unit by code unit: "Event 10" comes before "Event 2".
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(1, 12));
  // The number sort in between makes the event sort start ascending again; a second event sort in
  // a row, as the next click shows, turns descending.
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({9, 8, 7, 6, 5, 4, 3, 2, 12, 11, 10, 1}));
}

TEST_P(CEventListViewTest, ANewReadingContinuesTheAlternation) {
  Read(SampleEntries(3));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  ASSERT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(3, 1));
  // The update puts the rows back into reading order but leaves the direction alone. The next
  // click therefore sorts ascending, which looks like no change, and only the one after it
  // descends.
  ASSERT_TRUE(ClickChild(kUpdateButton));
  ASSERT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(1, 3));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(1, 3));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(3, 1));
}

TEST_P(CEventListViewTest, TimeAndDateHeadersDoNotSort) {
  Read(SampleEntries(4));
  // Puts the rows in descending order first, so that an unwanted sort by time or date or a new
  // filling would be seen.
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  const bool numberNext = control->sortNumberAscendingNext;
  for (const int column : {kTimeColumn, kDateColumn}) {
    ASSERT_TRUE(ClickHeader(column));
    EXPECT_EQ(ColumnTexts(kNumberColumn), NumbersFromTo(4, 1));
  }
  EXPECT_EQ(control->sortNumberAscendingNext, numberNext);
  EXPECT_TRUE(control->sortEventAscendingNext);
}

TEST_P(CEventListViewTest, EventSortIsCaseSensitiveAndStable) {
  Read(WithShortTexts({u"beta", u"Alpha", u"beta", u"", u"alpha"}));
  // Code units decide, so capitals come before small letters: empty text (4), "Alpha" (2), "alpha"
  // (5), then the two "beta" rows (1, 3).
  ASSERT_TRUE(ClickHeader(kEventColumn));
  // The row without a short text shows its ID but sorts by its empty text, first.
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({4, 2, 5, 1, 3}));
  // Row 0 now holds entry number 4, which is SampleEntry(3), as the samples are counted from 0.
  EXPECT_EQ(List().ItemText(0, kEventColumn), IdText(SampleEntry(3).eventId));
  // Descending, the two equal rows keep the order they had.
  ASSERT_TRUE(ClickHeader(kEventColumn));
  // Not the plain reverse of the ascending order, which would put 3 before 1: the equal "beta"
  // rows stay as they were.
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 3, 5, 2, 4}));
}

// The keys of one reading are not those of the next.
TEST_P(CEventListViewTest, ANewReadingSortsByItsOwnTexts) {
  Read(WithShortTexts({u"b", u"a", u"c"}));
  ASSERT_TRUE(ClickHeader(kEventColumn));
  ASSERT_EQ(ColumnTexts(kNumberColumn), Numbers({2, 1, 3}));
  Read(WithShortTexts({u"c", u"b", u"a"}));
  ASSERT_TRUE(ClickHeader(kEventColumn));  // descending
  // The new texts "c", "b", "a" in descending order give 1, 2, 3. Keys left from the first
  // reading, "b", "a", "c", would give 3, 1, 2.
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 2, 3}));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  // Ascending, because the event sorts before it reset the number direction; straight after a
  // first reading this click would sort descending.
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 2, 3}));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({3, 2, 1}));
}

// A row whose item data was cleared has no record and compares equal to every other row, as the
// records' comparison has it, instead of being given a key.
TEST_P(CEventListViewTest, ARowWithoutItsRecordComparesEqual) {
  Read(WithShortTexts({u"c", u"b", u"a"}));
  // Takes the record from the middle row. It then equals both "c" and "a", which are not equal to
  // each other, so the result depends on which pairs the list's sort compares. With its record the
  // order would be 3, 2, 1.
  List().SetItemData(1, 0);
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 2, 3}));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 2, 3}));
}

TEST_P(CEventListViewTest, InHexFormatTheEventSortComparesTheIds) {
  std::vector<DiagnosticEntry> entries = WithShortTexts({u"a", u"b", u"c"});
  // The IDs run against the short texts, so the resulting order shows which of the two was
  // compared.
  entries[0].eventId = u"4C00";
  entries[1].eventId = u"4B00";
  entries[2].eventId = u"4A00";
  Read(entries);
  ASSERT_TRUE(ClickChild(kHexRadio));
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({3, 2, 1}));
  ASSERT_TRUE(ClickChild(kTextRadio));
  // The second event sort, so descending: the format switch did not reset the direction. By text
  // this gives "c", "b", "a", or 3, 2, 1; by ID it would be 1, 2, 3.
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({3, 2, 1}));
  ASSERT_TRUE(ClickHeader(kEventColumn));
  EXPECT_EQ(ColumnTexts(kNumberColumn), Numbers({1, 2, 3}));
}

TEST_P(CEventListViewTest, SortingLeavesTheDetailsAndTheRowsTheirOwn) {
  Read(SampleEntries(5));
  ASSERT_TRUE(ClickRow(1));
  const Boxes shown = BoxTexts();
  EXPECT_EQ(shown.position, Position(2, 5));
  ASSERT_TRUE(ClickHeader(kNumberColumn));
  // Sorting does not fill the boxes again: they still show entry 2, whichever row it has moved to.
  EXPECT_EQ(BoxTexts(), shown);
  // Each row took its texts and record along.
  const DiagnosticEntry last = SampleEntry(4);
  EXPECT_EQ(RowTexts(0), (Texts{u"5", last.time, last.date, last.shortText}));
  EXPECT_EQ(control->RowRecord(0)->numberText, u"5");
  ASSERT_TRUE(ClickRow(0));
  // The position is the entry's number and not its place in the list: the top row shows 5 of 5
  // after the descending sort.
  EXPECT_EQ(BoxTexts().position, Position(5, 5));
  EXPECT_EQ(BoxTexts().eventId, u"16# " + last.eventId);
}

TEST_P(CEventListViewTest, TheFormatButtonsSwitchTheEventColumnAndTheDetails) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(3);
  Read(entries);
  ASSERT_TRUE(ClickRow(1));

  ASSERT_TRUE(ClickChild(kHexRadio));
  EXPECT_TRUE(control->hexFormat);
  EXPECT_EQ(ColumnTexts(kEventColumn), (Texts{IdText(entries[0].eventId), IdText(entries[1].eventId),
                                              IdText(entries[2].eventId)}));
  // The click on the format button keeps the marked row and shows its details again in the new
  // format.
  EXPECT_EQ(BoxTexts().position, Position(2, 3));
  EXPECT_TRUE(BoxTexts().details.starts_with(u"Event ID:\t\t\t16# " + entries[1].eventId + u"\r\n"));
  EXPECT_TRUE(ListCommandsEnabled());
  // The focus returns to the list, so the arrow keys go on working there after a format click.
  EXPECT_EQ(backend.FocusWindow(), &List());

  ASSERT_TRUE(ClickChild(kTextRadio));
  EXPECT_FALSE(control->hexFormat);
  EXPECT_EQ(ColumnTexts(kEventColumn), (Texts{entries[0].shortText, entries[1].shortText, entries[2].shortText}));
  EXPECT_EQ(BoxTexts().details, entries[1].longText + u"\r\nIncoming event");
  EXPECT_TRUE(ListCommandsEnabled());
}

TEST_P(CEventListViewTest, AClickOnTheSelectedFormatButtonRefreshesAgain) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(3);
  Read(entries);
  ASSERT_TRUE(ClickRow(1));
  for (const platform::ui::ControlId button : {kTextRadio, kHexRadio}) {
    SCOPED_TRACE(button == kTextRadio ? "Text" : "Hex");
    ASSERT_TRUE(ClickChild(button));
    const Boxes shown = BoxTexts();
    const std::u16string eventText = List().ItemText(0, kEventColumn);
    // A wrong text in the list and one in the detail box make the refresh visible; without them, a
    // second click that did nothing would pass as well.
    List().SetItemText(0, kEventColumn, u"stale");
    control->SetDetailText(u"stale");
    ASSERT_TRUE(ClickChild(button));
    EXPECT_EQ(List().ItemText(0, kEventColumn), eventText);
    EXPECT_EQ(BoxTexts(), shown);
  }
}

TEST_P(CEventListViewTest, TheFormatFollowsTheHexButtonWhicheverButtonReportsTheClick) {
  Read(SampleEntries(2));
  List().SetItemText(0, kEventColumn, u"stale");
  // Sends just the notification. No button is really clicked, so the check marks stay as the test
  // has set them.
  const auto click = [&](platform::ui::ControlId button) {
    return control->HandleMessage(platform::ui::CommandMessage(button, platform::ui::BN_CLICKED));
  };

  // A click reported by "Hex" while it is not checked only clears the format.
  control->hexFormat = true;
  // A result of 0 means the control handled the message, even though it refreshed nothing.
  ASSERT_EQ(click(kHexRadio), std::optional<platform::ui::LResult>(0));
  EXPECT_FALSE(control->hexFormat);
  EXPECT_EQ(List().ItemText(0, kEventColumn), u"stale");

  // A click reported by "Text" while "Hex" is checked only sets it.
  Button(kHexRadio).SetCheck(platform::ui::CheckState::Checked);
  Button(kTextRadio).SetCheck(platform::ui::CheckState::Unchecked);
  ASSERT_EQ(click(kTextRadio), std::optional<platform::ui::LResult>(0));
  EXPECT_TRUE(control->hexFormat);
  EXPECT_EQ(List().ItemText(0, kEventColumn), u"stale");
}

TEST_P(CEventListViewTest, SwitchingFormatsWithoutEntriesChangesNothingElse) {
  Read({});
  ASSERT_TRUE(ClickChild(kHexRadio));
  // The format is kept even though there is no row to show it, so that entries read later can use
  // it.
  EXPECT_TRUE(control->hexFormat);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_TRUE(ListCommandsDisabled());
  EXPECT_EQ(BoxTexts(), Boxes{});
}

TEST_P(CEventListViewTest, ClicksAndKeysShowTheMarkedRow) {
  Read(SampleEntries(5));
  ASSERT_TRUE(ClickRow(2));
  EXPECT_EQ(BoxTexts().position, Position(3, 5));
  ASSERT_TRUE(PressKeyInList(platform::ui::VK_DOWN));
  EXPECT_EQ(BoxTexts().position, Position(4, 5));
  EXPECT_EQ(BoxTexts().eventId, u"16# " + SampleEntry(3).eventId);

  // Only a row becoming selected and focused, and nothing besides, shows details.
  const Boxes shown = BoxTexts();
  // Moves the mark to row 0 without showing it, so that a refresh caused by the next calls would
  // change the boxes to "1 of 5".
  List().SetSelectionMark(0);
  List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(BoxTexts(), shown);
  // One more state bit to go along with the other two.
  constexpr std::uint32_t kCut = 0x0004;
  List().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED | kCut, LVIS_SELECTED | LVIS_FOCUSED | kCut);
  EXPECT_EQ(BoxTexts(), shown);
  // Clears the bits so that the next call is a real change from neither state to both; that exact
  // change is what shows the row.
  List().SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED | kCut);
  List().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(BoxTexts().position, Position(1, 5));
}

TEST_P(CEventListViewTest, DisconnectingEmptiesTheViewAndFreesTheRecords) {
  Read(SampleEntries(3));
  std::int32_t error = -1;
  EXPECT_EQ(control->DisconnectFeature(&error), S_OK);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(BoxTexts(), Boxes{});
  // The list must not outlive these records, since its rows refer to them through their item data;
  // both are empty after disconnecting.
  EXPECT_TRUE(control->eventRecords.empty());
  EXPECT_EQ(control->bufferAttributes.names.GetCount(), 0);
}

TEST_P(CEventListViewTest, TheColumnsAreFittedToTheList) {
  Read(SampleEntries(1));
  ASSERT_EQ(List().ColumnCount(), 4);
  // 195 is the sum of the three fixed widths, 30 + 95 + 70. A list 400 wide leaves 205 for the
  // Event column, and one narrower than 195 leaves 0 instead of a negative width.
  const int eventWidth = std::max(0, List().ClientSize().cx - 195);
  const platform::ui::ListColumn expected[] = {
      {u"No.", ColumnAlignment::Center, 30},
      {u"Time", ColumnAlignment::Center, 95},
      {u"Date", ColumnAlignment::Center, 70},
      {u"Event", ColumnAlignment::Left, eventWidth},
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(List().Column(i), expected[i]) << "column " << i;
}

// The "No." column is as wide as the widest number text of the list in the list's own font,
// margins included, never narrower than 30; the Event column takes the rest.
TEST_P(CEventListViewTest, TheNumberColumnFitsTheWidestNumberText) {
  // A "1" is narrow in the list's font, the other digits wide: the widest text is not the last.
  const platform::ui::LogicalFont* listFont = nullptr;
  // Remembers the font of the latest call, so the checks in the loop can tell which font was used
  // for measuring.
  backend.SetTextMeasurer([&listFont](const platform::ui::LogicalFont* font, std::u16string_view text) {
    listFont = font;
    int width = 0;
    for (const char16_t c : text) width += c == u'1' ? 4 : 12;
    return platform::ui::Size{width, 13};
  });
  // A cell has a margin on its left and on its right, so the text width alone would be too narrow.
  constexpr int kMargins = 2 * platform::ui::CHeadlessListView::kCellMargin;
  struct Case {
    int entries;
    int numberWidth;
  };
  // 9 rows: "9" is 12 wide; 111 rows: "100" to "109" are 28 wide, "111" only 12; 1,000 rows: "1000"
  // is 40 wide, and "999" 36.
  for (const Case c : {Case{9, 30}, Case{111, 28 + kMargins}, Case{1'000, 40 + kMargins}, Case{3, 30}}) {
    // Each case reads into the same list. The last one has 3 entries after 1,000, so the column
    // must also shrink back to the minimum of 30.
    Read(SampleEntries(c.entries));
    EXPECT_EQ(List().Column(0).width, c.numberWidth) << c.entries;
    // 165 is what the Time and Date columns take, 95 + 70; the Event column gives up whatever the
    // number column gains.
    EXPECT_EQ(List().Column(3).width, std::max(0, List().ClientSize().cx - c.numberWidth - 165)) << c.entries;
    // The list's own font measured the texts.
    ASSERT_NE(listFont, nullptr);
    EXPECT_EQ(listFont->height, -11);
  }
}

TEST_P(CEventListViewTest, AFullBufferSortsSwitchesAndShowsRowByRow) {
  constexpr int kEntries = 99'999;
  Read(SampleEntries(kEntries));

  ASSERT_TRUE(ClickHeader(kNumberColumn));
  EXPECT_EQ(List().ItemText(0, kNumberColumn), u"99999");
  EXPECT_EQ(List().ItemText(kEntries - 1, kNumberColumn), u"1");
  for (int row = 0; row < 50; ++row) {
    ASSERT_TRUE(ClickRow(row));
    // After the descending sort, row 0 holds entry 99,999 and row 49 entry 99,950. The sample
    // index is one less than the number.
    ASSERT_EQ(BoxTexts().position, Position(kEntries - row, kEntries));
    ASSERT_EQ(BoxTexts().eventId, u"16# " + SampleEntry(kEntries - 1 - row).eventId);
  }

  ASSERT_TRUE(ClickHeader(kEventColumn));
  const Texts events = ColumnTexts(kEventColumn);
  // Comparing these strings goes code unit by code unit, the same order as the event sort. It
  // holds because every sample here has a short text; a row without one would show its ID but sort
  // as empty.
  EXPECT_TRUE(std::is_sorted(events.begin(), events.end()));

  ASSERT_TRUE(ClickChild(kHexRadio));
  // Checks 101 rows spread over the whole list, from row 0 to row 99,700, instead of all of them.
  for (int row = 0; row < kEntries; row += 997) {
    const std::u16string& number = control->RowRecord(row)->numberText;
    // After the event sort a row's place no longer tells its entry, so the entry is found through
    // the record's number, less 1 for the sample index.
    const int entry = std::stoi(std::string(number.begin(), number.end())) - 1;
    ASSERT_EQ(List().ItemText(row, kEventColumn), IdText(SampleEntry(entry).eventId));
  }
  ASSERT_TRUE(ClickChild(kTextRadio));
  // The whole column is as it was before the switch to Hex, so changing the format rewrites the
  // texts but never reorders the rows.
  EXPECT_EQ(ColumnTexts(kEventColumn), events);
  EXPECT_TRUE(ListCommandsEnabled());
}

using CEventColumnsTest = CControlFixture;

TEST_F(CEventColumnsTest, FourColumnsOnlyTakeTheCaptionsOfTheLanguage) {
  ASSERT_EQ(List().ColumnCount(), 4);
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"GERMAN")), S_OK);
  // A width no column is created with, so that a column made afresh would be noticed.
  List().SetColumnWidth(3, 123);
  // Called directly, without a connection or a reading, so nothing else can touch the columns.
  control->SetUpEventColumns();
  ASSERT_EQ(List().ColumnCount(), 4);
  const std::u16string_view german[] = {u"Nr.", u"Uhrzeit", u"Datum", u"Ereignis"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(List().Column(i).caption, german[i]) << "column " << i;
  EXPECT_EQ(List().Column(3).width, 123);
}

TEST_F(CEventColumnsTest, AnyOtherNumberOfColumnsIsMadeAfresh) {
  const platform::ui::ListColumn created[] = {
      {u"No.", ColumnAlignment::Center, 30},
      {u"Time", ColumnAlignment::Center, 95},
      {u"Date", ColumnAlignment::Center, 70},
      {u"Event", ColumnAlignment::Left, 190},
  };
  // One round leaves three columns, too few. The other removes them all and adds five, too many,
  // with captions and widths that must not survive.
  for (const int kept : {3, 0}) {
    SCOPED_TRACE(kept);
    while (List().ColumnCount() > kept) List().DeleteColumn(List().ColumnCount() - 1);
    if (kept == 0) {
      for (int i = 0; i < 5; ++i) List().InsertColumn(i, {u"extra", ColumnAlignment::Left, 10});
    }
    control->SetUpEventColumns();
    ASSERT_EQ(List().ColumnCount(), 4);
    // Compares caption, alignment and width at once. The Event column has its initial 190 here, as
    // no reading has fitted it to the list yet.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(List().Column(i), created[i]) << "column " << i;
  }
}

// Only the tests that read entries depend on the access; the column tests are plain fixture tests
// and run once.
INSTANTIATE_TEST_SUITE_P(BothAccesses, CEventListViewTest, ::testing::Values(Access::Standard, Access::Extended),
                         AccessName);

}  // namespace
}  // namespace orvo::test
