/*
 * Compares the dialog template and the close button's picture with values written out in full, so
 * an accidental change to either shows. The template is checked first as a whole and then child by
 * child, in order, with style bits and rectangles compared exactly. The picture is checked as
 * stored and again after loading, when one of its colours has been replaced by the button face.
 */
#include "dialog/dialog_resources.h"
#include "interfaces/dialog_control_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orvo {
namespace {

using namespace platform::ui;

// The style bits shared by all the children; the table below adds those of the single control.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// Without the visible bit, creating the dialog does not show it; that takes a separate call.
TEST(DialogTemplate100Test, IsAnInvisibleChildDialogWithItsOwnFont) {
  const DialogTemplate& dialog = DialogTemplate100();
  EXPECT_EQ(dialog.id, 100u);
  EXPECT_EQ(dialog.style, DS_SETFONT | DS_CONTROL | WS_CHILD);
  EXPECT_EQ(dialog.style & WS_VISIBLE, 0u);
  EXPECT_EQ(dialog.dialogUnits, (Size{385, 284}));
  EXPECT_EQ(dialog.fontFace, u"MS Sans Serif");
  EXPECT_EQ(dialog.fontPointSize, 8);
}

// The order is part of the contract, because Windows moves the focus through a dialog's children
// in the order of its template. It differs from the order in which the layout places them: here
// the list comes first and the close button last.
TEST(DialogTemplate100Test, HoldsTheFifteenChildrenInTabOrder) {
  struct Expected {
    ControlId id;
    ChildKind kind;
    std::u16string caption;
    std::uint32_t style;
    Rect units;
  };
  // Rectangles are in dialog units, which scale with the dialog's font, and so are not the pixels
  // of the layout. The ampersand marks the check box's access key and is part of the stored
  // caption.
  const std::vector<Expected> expected = {
      {control_ids::kEventList, ChildKind::ListView, u"List1",
       kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
       Rect::FromXYWH(7, 19, 370, 96)},
      {control_ids::kTimeDiffCheck, ChildKind::CheckBox, u"&Time including CPU/local time difference",
       kChild | WS_TABSTOP | BS_AUTOCHECKBOX, Rect::FromXYWH(150, 217, 154, 10)},
      {control_ids::kDetailsLabel, ChildKind::Label, u"Details on Event:", kChild | WS_GROUP | SS_LEFT,
       Rect::FromXYWH(7, 119, 55, 8)},
      {control_ids::kPositionBox, ChildKind::Edit, u"", kChild | ES_READONLY, Rect::FromXYWH(92, 119, 53, 14)},
      {control_ids::kEventIdLabel, ChildKind::Label, u"Event ID:", kChild | WS_GROUP, Rect::FromXYWH(191, 119, 31, 8)},
      {control_ids::kEventIdBox, ChildKind::Edit, u"", kChild | ES_READONLY, Rect::FromXYWH(237, 119, 48, 14)},
      {control_ids::kDetailBox, ChildKind::Edit, u"",
       kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, Rect::FromXYWH(7, 134, 369, 77)},
      {control_ids::kFormatLabel, ChildKind::Label, u"Format:", kChild | WS_GROUP, Rect::FromXYWH(7, 216, 24, 8)},
      {control_ids::kTextRadio, ChildKind::RadioButton, u"Text", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(45, 216, 30, 10)},
      {control_ids::kHexRadio, ChildKind::RadioButton, u"Hex", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(89, 216, 29, 10)},
      {control_ids::kEventHelpButton, ChildKind::PushButton, u"Help on Event", kChild | WS_TABSTOP,
       Rect::FromXYWH(309, 216, 68, 14)},
      {control_ids::kUpdateButton, ChildKind::PushButton, u"Update", kChild | WS_TABSTOP,
       Rect::FromXYWH(7, 250, 50, 14)},
      {control_ids::kSaveButton, ChildKind::PushButton, u"Save", kChild | WS_TABSTOP, Rect::FromXYWH(156, 250, 50, 14)},
      {control_ids::kHelpButton, ChildKind::PushButton, u"Help", kChild | WS_TABSTOP, Rect::FromXYWH(327, 250, 50, 14)},
      {control_ids::kCloseButton, ChildKind::PushButton, u"x", kChild | WS_TABSTOP | BS_BITMAP,
       Rect::FromXYWH(368, 1, 10, 8)},
  };
  const std::vector<ChildTemplate>& children = DialogTemplate100().children;
  // Stops here on a different count, since the loop reads both lists by the same index.
  ASSERT_EQ(children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(children[i].id, expected[i].id);
    EXPECT_EQ(children[i].kind, expected[i].kind);
    EXPECT_EQ(children[i].caption, expected[i].caption);
    EXPECT_EQ(children[i].style, expected[i].style);
    EXPECT_EQ(children[i].dialogUnits, expected[i].units);
  }
}

TEST(CloseButtonBitmapTest, IsADarkCrossThatTakesTheButtonFace) {
  const platform::resources::BitmapResource& resource = CloseButtonBitmap();
  EXPECT_EQ(resource.id, 555u);
  EXPECT_EQ(resource.width, 8);
  EXPECT_EQ(resource.height, 7);
  EXPECT_EQ(resource.palette.size(), 256u);

  // A face colour that differs from both the cross and the replaced colour, so the three cannot be
  // confused in the checks.
  const ColorRef face = Rgb(240, 240, 240);
  const platform::resources::Bitmap loaded =
      platform::resources::LoadBitmapReplacingColour(resource, Rgb(128, 0, 128), face);
  ASSERT_EQ(loaded.pixels.size(), 56u);
  // Pixels lie row by row, 8 to a row: (6, 0) is pixel 6 and (0, 6) is pixel 48.
  const auto at = [&](int x, int y) { return loaded.pixels[static_cast<std::size_t>(y * 8 + x)]; };
  // Only the cross and the face remain, and the cross runs corner to corner both ways.
  EXPECT_TRUE(std::all_of(loaded.pixels.begin(), loaded.pixels.end(),
                          [&](ColorRef c) { return c == face || c == Rgb(4, 4, 4); }));
  // The cross fills columns 0 to 6 of the 7 rows. Its arms start at (0, 0) and (6, 0), meet at (3,
  // 3) and end in the opposite corners. Column 7 is not part of it, which is why (7, 3) must show
  // the face.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(at(i, i), Rgb(4, 4, 4));
    EXPECT_EQ(at(6 - i, i), Rgb(4, 4, 4));
  }
  EXPECT_EQ(at(3, 0), face);
  EXPECT_EQ(at(0, 3), face);
  EXPECT_EQ(at(7, 3), face);
}

}  // namespace
}  // namespace orvo
