/*
 * Checks where the dialog places its children for a client size, and how far a dragged border may
 * shrink the window. Child widths follow from how wide the captions measure, so several tests
 * replace the backend's text measurer, resize the dialog and then read the placements back. The
 * measurer has to come first, because captions are measured during the resize. The border tests
 * start from a window moved to a known rectangle.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "interfaces/language_string_ids.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::Rect;
using platform::ui::SizingEdge;

class DialogSizingTest : public CControlFixture {
 protected:
  // Every caption measures as a text of 10 characters `extent` pixels wide would: the layout
  // subtracts 2 pixels per character, whatever the text's length.
  void MeasureEveryCaptionAs(int extent) {
    // The 2 pixels per character added here cancel the ones the layout takes off, which leaves
    // `extent` - 20 whatever the text: 50 gives 30, to which each kind of child adds its own
    // padding.
    backend.SetTextMeasurer([extent](const platform::ui::LogicalFont*, std::u16string_view text) {
      return platform::ui::Size{extent - 20 + 2 * static_cast<int>(text.size()), 13};
    });
  }
  Rect PlacementOf(platform::ui::ControlId id) const { return dialog->FindChild(id)->Placement(); }
};

TEST_F(DialogSizingTest, PlacesEveryChildForTheClientSize) {
  // A caption of 10 characters measuring 50 pixels: labels 35, radios 55, check box 60 and
  // buttons at their minimum of 75.
  MeasureEveryCaptionAs(50);
  std::map<platform::ui::ControlId, int> redraws;
  for (platform::ui::CHeadlessWindow* child : dialog->Children()) redraws[child->Id()] = child->RedrawCount();
  dialog->Resize({600, 407});

  // The rows are stacked with gaps of 5: the list ends at 18 + 180 = 198, so the label row starts
  // at 203, the details at 222, the format row at 347 and the last buttons at 377, ending 5 above
  // the height of 407.
  const std::map<platform::ui::ControlId, Rect> expected = {
      {kCloseButton, Rect::FromXYWH(580, 2, 15, 14)},    {kEventList, Rect::FromXYWH(5, 18, 590, 180)},
      {kDetailsLabel, Rect::FromXYWH(5, 203, 35, 14)},    {kPositionBox, Rect::FromXYWH(45, 203, 100, 14)},
      {kEventIdLabel, Rect::FromXYWH(150, 203, 35, 14)},  {kEventIdBox, Rect::FromXYWH(190, 203, 100, 14)},
      {kDetailBox, Rect::FromXYWH(5, 222, 590, 120)},  {kFormatLabel, Rect::FromXYWH(5, 347, 35, 14)},
      {kTextRadio, Rect::FromXYWH(45, 347, 55, 14)},   {kHexRadio, Rect::FromXYWH(105, 347, 55, 14)},
      {kTimeDiffCheck, Rect::FromXYWH(430, 347, 60, 14)},  {kEventHelpButton, Rect::FromXYWH(515, 347, 75, 25)},
      {kUpdateButton, Rect::FromXYWH(5, 377, 75, 25)},    {kSaveButton, Rect::FromXYWH(85, 377, 75, 25)},
      {kHelpButton, Rect::FromXYWH(515, 377, 75, 25)},
  };
  for (const auto& [id, rect] : expected) {
    EXPECT_EQ(PlacementOf(id), rect) << id;
    // One resize must redraw a child exactly once, neither leaving it stale nor drawing it again
    // for a later step.
    EXPECT_EQ(dialog->FindChild(id)->RedrawCount(), redraws[id] + 1) << id;
  }
}

TEST_F(DialogSizingTest, WideCaptionsWidenTheButtons) {
  // A net 80 pixels plus 20 of padding exceeds the minimum of 75, so the buttons become 100 wide.
  // The right-hand ones keep their right edge at 590 and grow to the left, while Save is pushed
  // from 85 to 5 + 100 + 5 = 110.
  MeasureEveryCaptionAs(100);
  dialog->Resize({600, 407});
  EXPECT_EQ(PlacementOf(kEventHelpButton), Rect::FromXYWH(490, 347, 100, 25));
  EXPECT_EQ(PlacementOf(kHelpButton), Rect::FromXYWH(490, 377, 100, 25));
  EXPECT_EQ(PlacementOf(kSaveButton), Rect::FromXYWH(110, 377, 100, 25));
  EXPECT_EQ(PlacementOf(kTimeDiffCheck), Rect::FromXYWH(600 - 110 - 100 - 35, 347, 110, 14));
}

TEST_F(DialogSizingTest, CaptionsAreMeasuredInTheSurfacesOwnFont) {
  std::vector<const platform::ui::LogicalFont*> fonts;
  backend.SetTextMeasurer([&fonts](const platform::ui::LogicalFont* font, std::u16string_view text) {
    fonts.push_back(font);
    return platform::ui::DefaultTextMeasure(font, text);
  });
  dialog->Resize({600, 407});
  // Ten children have a caption and each is measured once per layout; a null font stands for the
  // surface's own.
  ASSERT_EQ(fonts.size(), 10u);
  EXPECT_EQ(std::count(fonts.begin(), fonts.end(), nullptr), 10);
}

// Each child is as wide as its own caption measures: a distinct width per string ID shows which
// caption each child was measured by.
TEST_F(DialogSizingTest, EachChildTakesTheWidthOfItsOwnCaption) {
  const std::map<std::uint32_t, int> measured = {{string_ids::kDetailsLabel, 41}, {string_ids::kEventIdLabel, 43},
                                                 {string_ids::kFormatLabel, 47},  {string_ids::kTextOption, 53},
                                                 {string_ids::kHexOption, 59},    {string_ids::kEventHelpButton, 61},
                                                 {string_ids::kUpdateButton, 67}, {string_ids::kTimeDiffCheck, 71},
                                                 {string_ids::kHelpButton, 79},   {string_ids::kSaveButton, 83}};
  // The measurer sees a text but no string ID, so the widths are keyed by caption. Two equal
  // captions would share one entry, which the size check below rules out.
  std::map<std::u16string, int> extents;
  for (const auto& [stringId, width] : measured) {
    const std::u16string caption = control->LoadText(stringId);
    extents[caption] = width + 2 * static_cast<int>(caption.size());
  }
  ASSERT_EQ(extents.size(), measured.size()) << "every caption is a different text";
  backend.SetTextMeasurer([extents](const platform::ui::LogicalFont*, std::u16string_view text) {
    const auto found = extents.find(std::u16string(text));
    return platform::ui::Size{found == extents.end() ? 0 : found->second, 13};
  });
  dialog->Resize({600, 407});

  // The smallest button comes to 61 + 20 = 81, above the minimum of 75, so the minimum cannot hide
  // a mix-up.
  const std::pair<platform::ui::ControlId, int> widths[] = {
      {kDetailsLabel, 41 + 5}, {kEventIdLabel, 43 + 5},     {kFormatLabel, 47 + 5},   {kTextRadio, 53 + 25},
      {kHexRadio, 59 + 25},    {kEventHelpButton, 61 + 20}, {kUpdateButton, 67 + 20}, {kTimeDiffCheck, 71 + 30},
      {kHelpButton, 79 + 20},  {kSaveButton, 83 + 20}};
  for (const auto& [id, width] : widths) EXPECT_EQ(PlacementOf(id).Width(), width) << id;
}

TEST_F(DialogSizingTest, CaptionsAreLookedUpAgainNotReadFromTheWindows) {
  MeasureEveryCaptionAs(50);
  dialog->FindChild(kDetailsLabel)->SetText(u"A caption much longer than the one of string 616");
  dialog->Resize({600, 407});
  EXPECT_EQ(PlacementOf(kDetailsLabel).Width(), 35);
}

TEST_F(DialogSizingTest, WithoutADrawingSurfaceEveryCaptionMeasures90) {
  backend.SetDrawingSurfacesAvailable(false);
  dialog->Resize({600, 407});
  // The 90 counts as a net width: the usual padding of 5, 25, 30 or 20 is added, but nothing is
  // taken off per character.
  EXPECT_EQ(PlacementOf(kDetailsLabel).Width(), 95);
  EXPECT_EQ(PlacementOf(kTextRadio).Width(), 115);
  EXPECT_EQ(PlacementOf(kTimeDiffCheck).Width(), 120);
  EXPECT_EQ(PlacementOf(kUpdateButton).Width(), 110);
}

TEST_F(DialogSizingTest, TheListAndDetailsShareWhatTheFixedRowsLeave) {
  // The fixed rows take 107 pixels and the rest is split 60 to 40, each part cut towards zero: 407
  // leaves 300, as 180 and 120; 110 leaves 3, as 1 and 1; 100 leaves -7, as -4 and -2.
  struct Case {
    int height;
    int listHeight;
    int detailHeight;
  };
  // 393 pixels to share give 235 and 157, one short; below 107 the heights go negative.
  for (const Case c : {Case{407, 180, 120}, Case{500, 235, 157}, Case{110, 1, 1}, Case{100, -4, -2}}) {
    SCOPED_TRACE(c.height);
    control->LayOutDialog(600, static_cast<std::uint16_t>(c.height));
    EXPECT_EQ(PlacementOf(kEventList).Height(), c.listHeight);
    // The 42 is the list's top of 18, two gaps of 5 and the label row of 14. The 77 below adds a
    // gap, the help button's 25 and another gap.
    EXPECT_EQ(PlacementOf(kDetailBox), Rect::FromXYWH(5, c.listHeight + 42, 590, c.detailHeight));
    EXPECT_EQ(PlacementOf(kUpdateButton).top, c.listHeight + c.detailHeight + 77);
  }
}

TEST_F(DialogSizingTest, TheCheckBoxShowsOnlyWhileTheBufferDeclaresATimeDifference) {
  // Shown by force first, so that the resize has to hide it for the check to pass.
  dialog->FindChild(kTimeDiffCheck)->Show(true);
  dialog->Resize({600, 407});
  EXPECT_FALSE(dialog->FindChild(kTimeDiffCheck)->IsVisible());

  control->timeDiffAvailable = true;
  dialog->Resize({640, 480});
  EXPECT_TRUE(dialog->FindChild(kTimeDiffCheck)->IsVisible());

  control->timeDiffAvailable = false;
  control->ApplyDialogLanguage();
  EXPECT_FALSE(dialog->FindChild(kTimeDiffCheck)->IsVisible());
}

TEST_F(DialogSizingTest, TheEventColumnFillsTheListAndNeverGoesNegative) {
  dialog->Resize({600, 407});
  // The list has a border of its own, so its client area is 2 pixels narrower than its window.
  EXPECT_EQ(List().Column(kEventColumn).width, List().ClientSize().cx - 195);
  // The list is now 140 wide with a client area of 138; 138 - 195 would be -57, which is held at
  // 0.
  dialog->Resize({150, 407});
  EXPECT_EQ(List().Column(kEventColumn).width, 0);
  EXPECT_EQ(List().Column(kNumberColumn).width, 30);
}

class DialogBorderDragTest : public DialogSizingTest {
 protected:
  void SetUp() override {
    DialogSizingTest::SetUp();
    dialog->Move(Rect{100, 100, 600, 400}, true);
    ASSERT_EQ(dialog->WindowRect(), (Rect{100, 100, 600, 400}));
  }
};

TEST_F(DialogBorderDragTest, KeepsTheWindowAtLeast360By200) {
  struct Case {
    SizingEdge edge;
    Rect proposed;
    Rect result;
  };
  // The dragged edge gives way and the opposite one stays: a left edge dragged to 300 goes back to
  // 600 - 360 = 240, a top edge dragged to 300 back to 400 - 200 = 200. The last case exceeds both
  // minimums and passes unchanged.
  const Case cases[] = {
      {SizingEdge::Left, {300, 100, 600, 400}, {240, 100, 600, 400}},
      {SizingEdge::Right, {100, 100, 400, 400}, {100, 100, 460, 400}},
      {SizingEdge::Bottom, {100, 100, 600, 250}, {100, 100, 600, 300}},
      {SizingEdge::Top, {100, 300, 600, 400}, {100, 200, 600, 400}},
      {SizingEdge::BottomRight, {100, 100, 700, 500}, {100, 100, 700, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed.left * 1000 + c.proposed.bottom);
    dialog->Move(Rect{100, 100, 600, 400}, true);
    EXPECT_EQ(dialog->DragBorder(c.edge, c.proposed), c.result);
  }
}

TEST_F(DialogBorderDragTest, ANonResizableControlKeepsItsRectangle) {
  ASSERT_EQ(automation->put_Resizable(0), S_OK);
  for (const Rect proposed : {Rect{300, 100, 600, 400}, Rect{0, 0, 900, 900}, Rect{150, 120, 580, 390}}) {
    EXPECT_EQ(dialog->DragBorder(SizingEdge::BottomRight, proposed), (Rect{100, 100, 600, 400}));
  }
}

TEST_F(DialogBorderDragTest, TheSizingNotificationIsHandled) {
  // The handler corrects this rectangle in place through the message's pointer, and its result of
  // 1 reports the message as handled.
  Rect proposed{300, 100, 600, 400};
  platform::ui::Message sizing{platform::ui::WM_SIZING, static_cast<platform::ui::WParam>(SizingEdge::Left), 0};
  sizing.sizingRect = &proposed;
  EXPECT_EQ(control->HandleMessage(sizing), std::optional<platform::ui::LResult>(1));
  EXPECT_EQ(proposed, (Rect{240, 100, 600, 400}));
}

}  // namespace
}  // namespace orvo::test
