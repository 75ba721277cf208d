/*
 * Feeds made-up diagnostic entries to a control and compares the position, event ID and detail
 * boxes with texts put together here by hand. A test reads entries through the shared fixture,
 * then clicks a row or a format button or calls the control directly, and reads the boxes back.
 * The label tests also set the control's language before connecting, since the labels they expect
 * depend on both that language and the languages the connection offers. The scroll bar tests swap
 * in a text measurer with round numbers, so that the point where a bar must appear can be worked
 * out from the box's client size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/language_string_ids.h"
#include "tests/presentation/event_view_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::CheckState;
using platform::ui::LogicalFont;
using platform::ui::ScrollBar;
using platform::ui::ScrollBarState;
using platform::ui::Size;

// A record of 24 hex digits: the four of the ID, the bytes FE, 01, C4 and 01, then three groups of
// four. The expected lines do not keep the record's order: OB 01 is listed before priority FE,
// though FE comes first here.
constexpr char16_t kHex[] = u"4302FE01C40100000A3B0000";

// GetParam() names the access, so each test runs once per access and must expect the same boxes
// from both.
class CEventDetailsViewTest : public CEventViewTest {
 protected:
  // One entry with these texts, read and shown.
  void ReadOne(const std::u16string& eventId, const std::u16string& longText, const std::u16string& hex) {
    // Only the three texts are replaced; the time, date and short text stay those of the sample
    // entry.
    DiagnosticEntry entry = SampleEntry(0);
    entry.eventId = eventId;
    entry.longText = longText;
    entry.hexText = hex;
    Read({entry});
  }

  // The Hex-format labels and the word of an incoming event, as a language module words them.
  struct DetailWords {
    // Each label includes its closing tabs, so a value is appended to it directly. A changed
    // number of tabs in the language texts makes the comparisons fail.
    std::u16string eventId, ob, prio, datId, info, incoming;
  };
  static inline const DetailWords kEnglish{u"Event ID:\t\t\t", u"OB:\t\t\t", u"Prio. Cl.:\t\t\t",
                                           u"DatID 1 / 2:\t\t", u"Additional Info 1 / 2 / 3:\t", u"Incoming event"};
  // French has words of its own in the first set; its second set is worded as English.
  static inline const DetailWords kFrench{u"ID d'\u00E9v\u00E9nement\u00A0:\t\t", u"OB\u00A0:\t\t\t",
                                          u"Classe de prio.\u00A0:\t\t", u"DatID 1 / 2\u00A0:\t\t",
                                          u"Info. suppl. 1 / 2 / 3\u00A0:\t", u"\u00C9v\u00E9nement entrant"};

  // The Hex-format lines.
  static std::u16string HexLines(const DetailWords& words, const std::u16string& id, const std::u16string& ob,
                                 const std::u16string& prio, const std::u16string& datIds, const std::u16string& info) {
    // The caller passes the DatIDs and the additional info already spaced with two blanks. There
    // is no line break at the end, because Incoming() brings its own.
    return words.eventId + u"16# " + id + u"\r\n" + words.ob + u"16# " + ob + u"\r\n" + words.prio + u"16# " + prio +
           u"\r\n" + words.datId + u"16# " + datIds + u"\r\n" + words.info + u"16# " + info;
  }
  // Starts with the line break, so the same text can follow either a long text or the last
  // Hex-format line.
  static std::u16string Incoming(const DetailWords& words = kEnglish) { return u"\r\n" + words.incoming; }
};

// Boxes compares position, event ID and details in one step, so a wrong text in any of them fails
// the test.
TEST_P(CEventDetailsViewTest, TextFormatShowsTheLongTextAndTheStateLine) {
  ReadOne(u"4302", u"Module stopped", kHex);
  EXPECT_EQ(BoxTexts(), (Boxes{Position(1, 1), u"16# 4302", u"Module stopped" + Incoming()}));
}

// The long text gives way to the field lines, but the state line stays at the end in both formats.
TEST_P(CEventDetailsViewTest, HexFormatShowsTheRawFields) {
  ReadOne(u"4302", u"Module stopped", kHex);
  ASSERT_TRUE(ClickChild(kHexRadio));
  EXPECT_EQ(BoxTexts().details,
            HexLines(kEnglish, u"4302", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") + Incoming());
}

// The detail box falls back to the field lines by itself; the format does not change, which the
// two button checks confirm.
TEST_P(CEventDetailsViewTest, WithoutALongTextTheTextFormatShowsTheFields) {
  ReadOne(u"4302", u"", kHex);
  EXPECT_EQ(BoxTexts().details,
            HexLines(kEnglish, u"4302", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") + Incoming());
  EXPECT_EQ(Button(kTextRadio).Check(), CheckState::Checked);
  EXPECT_EQ(Button(kHexRadio).Check(), CheckState::Unchecked);
}

// This record has 28 digits instead of 24. The four more belong to the ID, so the fields after it
// move by four places and must still give the same values as kHex.
TEST_P(CEventDetailsViewTest, ALongRecordCarriesAnEightDigitId) {
  ReadOne(u"4302abcd", u"", u"4302abcdFE01C40100000A3B0000");
  EXPECT_EQ(BoxTexts(), (Boxes{Position(1, 1), u"16# 4302ABCD",
                               HexLines(kEnglish, u"4302ABCD", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") +
                                   Incoming()}));
}

// The record has 23 digits, one fewer than the shortest that is shown. Even the Text format, which
// has a long text to show, then leaves the detail box empty, while position and ID are still
// filled.
TEST_P(CEventDetailsViewTest, ARecordTooShortLeavesTheDetailBoxEmptyInEitherFormat) {
  ReadOne(u"4302", u"Module stopped", u"4302FE01C40100000A3B000");
  EXPECT_EQ(BoxTexts(), (Boxes{Position(1, 1), u"16# 4302", u""}));
  ASSERT_TRUE(ClickChild(kHexRadio));
  EXPECT_EQ(BoxTexts(), (Boxes{Position(1, 1), u"16# 4302", u""}));
  // The result is false although two boxes were filled: it tells whether the details could be
  // shown.
  EXPECT_FALSE(control->ShowEventDetails(0, false));
  // No marked row: the boxes keep what they show.
  EXPECT_FALSE(control->ShowEventDetails(-1, false));
  EXPECT_EQ(BoxTexts(), (Boxes{Position(1, 1), u"16# 4302", u""}));
}

TEST_P(CEventDetailsViewTest, DigitsAreShownInUpperCase) {
  ReadOne(u"4c02", u"", u"4c02fe01c40100000a3b0000");
  EXPECT_EQ(BoxTexts().eventId, u"16# 4C02");
  // Apart from letter case, this record differs from kHex just in the ID's second digit, C instead
  // of 3. That digit alone turns "Incoming event" into the two error words and "Outgoing event",
  // joined by commas.
  EXPECT_EQ(BoxTexts().details, HexLines(kEnglish, u"4C02", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") +
                                    u"\r\nExternal error, Internal error, Outgoing event");
}

TEST_P(CEventDetailsViewTest, ARowWithoutAUsableNumberEmptiesAllThreeBoxes) {
  Read(SampleEntries(3));
  // Entry numbers start at 1, so "0" names no entry, and "x1" is not a number at all.
  for (const std::u16string number : {u"0", u"x1"}) {
    // Fills the boxes from a good row first, so that finding them empty later is the effect of the
    // bad number. It also moves the selection away, so the click on row 2 selects it anew in each
    // round.
    ASSERT_TRUE(ClickRow(1));
    ASSERT_NE(BoxTexts(), Boxes{});
    // Only the cell's text is changed, not the row's record, and that is enough to empty the
    // boxes.
    List().SetItemText(2, kNumberColumn, number);
    ASSERT_TRUE(ClickRow(2));
    EXPECT_EQ(BoxTexts(), Boxes{});
    // Gives row 2 its own number back before the next round.
    List().SetItemText(2, kNumberColumn, u"3");
  }
}

TEST_P(CEventDetailsViewTest, WithoutACountThePositionBoxIsEmpty) {
  const std::vector<DiagnosticEntry> entries = SampleEntries(2);
  Read(entries);
  // The same reply without its "Count".
  const CFakeFeatureHost::Reply reply =
      GetParam() == Access::Standard ? StandardReply(entries) : ExtendedReply(entries);
  // A reference to the control's own attributes: the edits below change what the next
  // ShowEventDetails reads, without a new reading.
  AttributeSet& set = control->bufferAttributes;
  set.Clear();
  set.names.Resize(static_cast<std::int32_t>(reply.names.size()));
  set.values.Resize(static_cast<std::int32_t>(reply.names.size()));
  // Runs behind i once "Count" is skipped, so names and values stay paired and without a gap; the
  // slot left over is the last one.
  std::int32_t at = 0;
  for (std::size_t i = 0; i < reply.names.size(); ++i) {
    if (reply.names[i] == u"Count") continue;
    set.names.SetAt(at, platform::BStr(reply.names[i]));
    set.values.SetAt(at++, platform::BStr(reply.values[i]));
  }
  // A missing count costs just the position text; the call still succeeds and fills the other two
  // boxes.
  EXPECT_TRUE(control->ShowEventDetails(1, false));
  EXPECT_EQ(BoxTexts(), (Boxes{u"", u"16# " + entries[1].eventId, entries[1].longText + Incoming()}));
}

TEST_P(CEventDetailsViewTest, WithoutEventTextsInTheControlsLanguageTheOtherLabelsServe) {
  // French tells the two label sets apart in every role; English words them alike.
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"FRENCH")), S_OK);
  // A precondition of the test: if a pair had equal texts in French, the boxes could not show
  // which of the two label sets was used.
  for (const auto& [primaryId, otherId] : {std::pair{string_ids::kDetailEventId, string_ids::kAltDetailEventId},
                                           {string_ids::kDetailOb, string_ids::kAltDetailOb},
                                           {string_ids::kDetailPriorityClass, string_ids::kAltDetailPriorityClass},
                                           {string_ids::kDetailDatId, string_ids::kAltDetailDatId},
                                           {string_ids::kDetailAdditionalInfo, string_ids::kAltDetailAdditionalInfo},
                                           {string_ids::kExternalError, string_ids::kAltExternalError},
                                           {string_ids::kInternalError, string_ids::kAltInternalError},
                                           {string_ids::kIncomingEvent, string_ids::kAltIncomingEvent},
                                           {string_ids::kOutgoingEvent, string_ids::kAltOutgoingEvent}}) {
    ASSERT_NE(control->LoadText(primaryId), control->LoadText(otherId)) << primaryId;
  }
  DiagnosticEntry entry = SampleEntry(0);
  entry.eventId = u"4302";
  // Without a long text the Text format shows the field lines, which brings all five labels into
  // the detail box.
  entry.longText.clear();
  entry.hexText = kHex;
  for (const bool primary : {true, false}) {
    SCOPED_TRACE(primary ? "event texts in French" : "event texts in German only");
    // The control stays French in both rounds; what changes is whether the connection offers
    // French event texts.
    const std::vector<std::u16string> languages =
        primary ? std::vector<std::u16string>{u"GERMAN", u"FRENCH"} : std::vector<std::u16string>{u"GERMAN"};
    if (GetParam() == Access::Standard) {
      ConnectStandard(StandardReply({entry}), languages);
    } else {
      ConnectExtended(ExtendedReply({entry}), languages);
    }
    ASSERT_EQ(control->diagLanguageAvailable, primary);
    // The word between position and count is the same in either set.
    const DetailWords& words = primary ? kFrench : kEnglish;
    // The position reads "1 sur 1" in both rounds, so it follows the control's language even when
    // the detail labels come from the other set.
    EXPECT_EQ(BoxTexts(), (Boxes{u"1 sur 1", u"16# 4302",
                                 HexLines(words, u"4302", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") +
                                     Incoming(words)}));
  }
}

TEST_P(CEventDetailsViewTest, ALanguageChosenAfterDetailsWereShownBringsItsOwnLabels) {
  DiagnosticEntry entry = SampleEntry(0);
  entry.eventId = u"4302";
  entry.longText.clear();
  entry.hexText = kHex;
  const std::vector<std::u16string> languages{u"ENGLISH", u"FRENCH"};
  // Both connections use the same entry and languages, so a difference in the boxes can come only
  // from the language set between them.
  const auto connect = [&] {
    if (GetParam() == Access::Standard) {
      ConnectStandard(StandardReply({entry}), languages);
    } else {
      ConnectExtended(ExtendedReply({entry}), languages);
    }
  };
  connect();
  EXPECT_EQ(BoxTexts(), (Boxes{Position(1, 1), u"16# 4302",
                               HexLines(kEnglish, u"4302", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") +
                                   Incoming()}));
  // Set before the second connection, whose reading fills the boxes again. Labels kept from the
  // first showing would still be English here.
  ASSERT_EQ(automation->put_LanguageIdentifier(platform::BStr(u"FRENCH")), S_OK);
  connect();
  ASSERT_TRUE(control->diagLanguageAvailable);
  EXPECT_EQ(BoxTexts(), (Boxes{u"1 sur 1", u"16# 4302",
                               HexLines(kFrench, u"4302", u"01", u"FE", u"01  C4", u"0000  0A3B  0000") +
                                   Incoming(kFrench)}));
}

class CDetailScrollBarsTest : public CEventDetailsViewTest {
 protected:
  // Every code unit 10 pixels wide and every line 20 pixels high, noting the font measured with.
  void MeasureInTens() {
    // The height is 20 whatever the text, so it stands for a single line, and the view has to
    // account for the number of lines itself to reach the totals expected below.
    backend.SetTextMeasurer([this](const LogicalFont* font, std::u16string_view text) {
      measuredFonts.push_back(font);
      return Size{static_cast<int>(text.size()) * 10, 20};
    });
  }
  ScrollBarState Bar(ScrollBar bar) const { return Edit(kDetailBox).ScrollBarOf(bar); }
  // A text of `lines` lines of `width` code units.
  static std::u16string Block(int lines, int width) {
    std::u16string text;
    // Breaks go between lines and not after the last: Block(2, 3) is "xxx", a break, "xxx".
    for (int i = 0; i < lines; ++i) text += (i ? u"\r\n" : u"") + std::u16string(static_cast<std::size_t>(width), u'x');
    return text;
  }

  std::vector<const LogicalFont*> measuredFonts;
};

TEST_P(CDetailScrollBarsTest, EachBarShowsExactlyWhenTheTextExceedsTheBox) {
  Read(SampleEntries(1));
  MeasureInTens();
  // Emptied first so that no bar takes up room: the client size read next is that of the bare box.
  control->SetDetailText(u"");
  const Size client = Edit(kDetailBox).ClientSize();
  ASSERT_GT(client.cx, 20);
  ASSERT_GT(client.cy, 40);
  // Whole lines only: a client height of 95 gives 4 fitting lines with 15 pixels left over.
  const int fittingLines = client.cy / 20;
  const int fittingWidth = client.cx / 10;

  struct Case {
    const char* name;
    std::u16string text;
    bool vertical;
    bool horizontal;
  };
  // Showing one bar takes room from the other direction. In the last case the horizontal bar takes
  // 17 pixels of height: with 15 left below the fitting lines the vertical bar is needed too, with
  // 18 it is not.
  const Case cases[] = {
      {"fits", Block(1, 2), false, false},
      {"one line too many", Block(fittingLines + 1, 2), true, false},
      {"one character too wide", Block(1, fittingWidth + 1), false, true},
      {"both", Block(fittingLines + 1, fittingWidth + 1), true, true},
      // It fits the whole width but not what the vertical bar leaves of it.
      {"too wide beside the vertical bar", Block(fittingLines + 1, fittingWidth), true, true},
      {"too tall above the horizontal bar", Block(fittingLines, fittingWidth + 1), client.cy % 20 < 17, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty box, so the bars seen are those of this text and not of the
    // one before.
    control->SetDetailText(u"");
    control->SetDetailText(c.text);
    EXPECT_EQ(TextOf(kDetailBox), c.text);
    EXPECT_EQ(Bar(ScrollBar::Vertical).visible, c.vertical);
    EXPECT_EQ(Bar(ScrollBar::Horizontal).visible, c.horizontal);
    const std::size_t lines = std::count(c.text.begin(), c.text.end(), u'\n') + 1;
    if (c.vertical) {
      EXPECT_EQ(Bar(ScrollBar::Vertical).maximum, static_cast<int>(lines) * 20);
    }
  }

  ASSERT_FALSE(measuredFonts.empty());
  const platform::ui::FontHandle boxFont = Edit(kDetailBox).GetFont();
  // Compares addresses: the measurer must have been given the box's own font definition, or null
  // if the box has no font.
  EXPECT_EQ(measuredFonts.back(), boxFont ? &boxFont->Definition() : nullptr);
}

// The boundary itself: a text exactly as tall and as wide as the box needs no bar, one pixel more
// in either direction needs that direction's bar. A text that fits asks for no range at all, so
// the ranges of the texts before it stay as they were.
TEST_P(CDetailScrollBarsTest, ATextExactlyTheSizeOfTheBoxGetsNoBar) {
  Read(SampleEntries(1));
  control->SetDetailText(u"");
  const Size client = Edit(kDetailBox).ClientSize();
  ASSERT_GT(client.cx, 2);
  ASSERT_GT(client.cy, 2);
  const struct {
    const char* name;
    Size extent;
    bool vertical;
    bool horizontal;
  } cases[] = {
      {"one pixel taller", {1, client.cy + 1}, true, false},
      {"one pixel wider", {client.cx + 1, 1}, false, true},
      {"exactly the box", client, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives the case's size for whatever text it is asked about; as "x" is one line, that is also
    // the size of the whole text.
    backend.SetTextMeasurer([&c](const LogicalFont*, std::u16string_view) { return c.extent; });
    control->SetDetailText(u"");
    control->SetDetailText(u"x");
    EXPECT_EQ(Bar(ScrollBar::Vertical).visible, c.vertical);
    EXPECT_EQ(Bar(ScrollBar::Horizontal).visible, c.horizontal);
  }
  // Still the range of the first case, though two more texts have been set since; the horizontal
  // one is from the second case.
  EXPECT_EQ(Bar(ScrollBar::Vertical).maximum, client.cy + 1);
  EXPECT_EQ(Bar(ScrollBar::Horizontal).maximum, client.cx + 1);
}

TEST_P(CDetailScrollBarsTest, AShownEventGetsItsBars) {
  DiagnosticEntry entry = SampleEntry(0);
  // Sixty short lines are too tall but not too wide. The Hex format replaces them with five field
  // lines and the state line, which fit.
  entry.longText = Block(60, 3);
  Read({entry});
  EXPECT_TRUE(Bar(ScrollBar::Vertical).visible);
  EXPECT_FALSE(Bar(ScrollBar::Horizontal).visible);
  ASSERT_TRUE(ClickChild(kHexRadio));
  EXPECT_FALSE(Bar(ScrollBar::Vertical).visible);
}

TEST_P(CDetailScrollBarsTest, ANewSizeFitsTheBarsToTheShownTextAgain) {
  Read(SampleEntries(1));
  MeasureInTens();
  const platform::ui::Rect start = dialog->WindowRect();
  // Five characters more than fit, so the text is 41 to 50 pixels too wide; the 200 pixels the
  // dialog gains below are more than enough.
  const int wide = Edit(kDetailBox).ClientSize().cx / 10 + 5;
  control->SetDetailText(Block(1, wide));
  ASSERT_TRUE(Bar(ScrollBar::Horizontal).visible);

  // No text is set after the move, so the resizing alone has to work out the bars again.
  dialog->Move(platform::ui::Rect::FromXYWH(start.left, start.top, start.Width() + 200, start.Height()), true);
  EXPECT_FALSE(Bar(ScrollBar::Horizontal).visible);
  EXPECT_EQ(TextOf(kDetailBox), Block(1, wide));
  dialog->Move(start, true);
  EXPECT_TRUE(Bar(ScrollBar::Horizontal).visible);
  EXPECT_FALSE(Bar(ScrollBar::Vertical).visible);
}

INSTANTIATE_TEST_SUITE_P(BothAccesses, CEventDetailsViewTest, ::testing::Values(Access::Standard, Access::Extended),
                         AccessName);
// The derived fixture needs its own instantiation; the one above does not run its tests.
INSTANTIATE_TEST_SUITE_P(BothAccesses, CDetailScrollBarsTest, ::testing::Values(Access::Standard, Access::Extended),
                         AccessName);

}  // namespace
}  // namespace orvo::test
