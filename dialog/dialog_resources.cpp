/*
 * Holds the dialog template and the close button's bitmap as data built in code. Each accessor
 * builds its object on the first call and returns a reference to that same object afterwards.
 * CreateControlWindow makes the window from the template, and the focus code reads its children
 * again for their order and tab stops. The bitmap's background colour is a key that
 * LoadCloseButtonImage replaces with the system's button face.
 */
#include "dialog/dialog_resources.h"
#include "interfaces/dialog_control_ids.h"

#include <array>

namespace orvo {
namespace {

using namespace platform::ui;

// Styles shared by all children; without WS_VISIBLE a child would start hidden and be passed over
// by the focus code.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

DialogTemplate MakeDialogTemplate100() {
  DialogTemplate dialog;
  dialog.id = 100;
  // WS_VISIBLE is absent here, so the dialog appears only when CreateControlWindow shows it.
  dialog.style = DS_SETFONT | DS_CONTROL | WS_CHILD;
  // Sizes and positions in this template are dialog units, not pixels. The children's rectangles
  // hold only until the first layout, which moves every child to a pixel position.
  dialog.dialogUnits = Size{385, 284};
  dialog.fontFace = u"MS Sans Serif";
  dialog.fontPointSize = 8;
  // The order matters beyond creation: RestoreDialogFocus takes the first and last usable tab
  // stops from it. A child added here also needs its entry in DialogChildren, or no wrapper is
  // bound to it, and a rectangle in LayOutDialogRects, or it keeps its template position.
  dialog.children = {
      {control_ids::kEventList, ChildKind::ListView, u"List1",
       kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
       Rect::FromXYWH(7, 19, 370, 96)},
      {control_ids::kTimeDiffCheck, ChildKind::CheckBox, u"&Time including CPU/local time difference",
       kChild | WS_TABSTOP | BS_AUTOCHECKBOX, Rect::FromXYWH(150, 217, 154, 10)},
      {control_ids::kDetailsLabel, ChildKind::Label, u"Details on Event:", kChild | WS_GROUP | SS_LEFT,
       Rect::FromXYWH(7, 119, 55, 8)},
      {control_ids::kPositionBox, ChildKind::Edit, u"", kChild | ES_READONLY, Rect::FromXYWH(92, 119, 53, 14)},
      {control_ids::kEventIdLabel, ChildKind::Label, u"Event ID:", kChild | WS_GROUP | SS_LEFT,
       Rect::FromXYWH(191, 119, 31, 8)},
      {control_ids::kEventIdBox, ChildKind::Edit, u"", kChild | ES_READONLY, Rect::FromXYWH(237, 119, 48, 14)},
      {control_ids::kDetailBox, ChildKind::Edit, u"",
       kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, Rect::FromXYWH(7, 134, 369, 77)},
      {control_ids::kFormatLabel, ChildKind::Label, u"Format:", kChild | WS_GROUP | SS_LEFT,
       Rect::FromXYWH(7, 216, 24, 8)},
      {control_ids::kTextRadio, ChildKind::RadioButton, u"Text", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(45, 216, 30, 10)},
      {control_ids::kHexRadio, ChildKind::RadioButton, u"Hex", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(89, 216, 29, 10)},
      {control_ids::kEventHelpButton, ChildKind::PushButton, u"Help on Event", kChild | WS_TABSTOP | BS_PUSHBUTTON,
       Rect::FromXYWH(309, 216, 68, 14)},
      {control_ids::kUpdateButton, ChildKind::PushButton, u"Update", kChild | WS_TABSTOP | BS_PUSHBUTTON,
       Rect::FromXYWH(7, 250, 50, 14)},
      {control_ids::kSaveButton, ChildKind::PushButton, u"Save", kChild | WS_TABSTOP | BS_PUSHBUTTON,
       Rect::FromXYWH(156, 250, 50, 14)},
      {control_ids::kHelpButton, ChildKind::PushButton, u"Help", kChild | WS_TABSTOP | BS_PUSHBUTTON,
       Rect::FromXYWH(327, 250, 50, 14)},
      {control_ids::kCloseButton, ChildKind::PushButton, u"x", kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_BITMAP,
       Rect::FromXYWH(368, 1, 10, 8)},
  };
  return dialog;
}

// Palette entry 0 is the background, entry 1 the cross; the rest of the 256 stay black.
constexpr std::array<ColorRef, 256> MakeClosePalette() {
  std::array<ColorRef, 256> palette{};
  // This must stay the same colour that LoadCloseButtonImage asks to have replaced, or the picture
  // would keep its own background on the button.
  palette[0] = kCloseButtonBackground;
  palette[1] = kCloseButtonCross;
  return palette;
}

// Evaluated at compile time and given static storage, so it outlives any use of the bitmap
// resource built on it.
constexpr std::array<ColorRef, 256> kClosePalette = MakeClosePalette();

// A cross of two-pixel strokes over the left 7 columns; the last column is background.
constexpr std::array<std::uint8_t, 8 * 7> kCloseIndices = {
    1, 1, 0, 0, 0, 1, 1, 0,  //
    0, 1, 1, 0, 1, 1, 0, 0,  //
    0, 0, 1, 1, 1, 0, 0, 0,  //
    0, 0, 0, 1, 0, 0, 0, 0,  //
    0, 0, 1, 1, 1, 0, 0, 0,  //
    0, 1, 1, 0, 1, 1, 0, 0,  //
    1, 1, 0, 0, 0, 1, 1, 0,  //
};

}  // namespace

const DialogTemplate& DialogTemplate100() {
  static const DialogTemplate dialog = MakeDialogTemplate100();
  return dialog;
}

// The width and height passed here must match the index table, whose size is 8 * 7 entries.
const platform::resources::BitmapResource& CloseButtonBitmap() {
  static const platform::resources::BitmapResource bitmap{kCloseButtonBitmapId, 8, 7, kClosePalette, kCloseIndices};
  return bitmap;
}

}  // namespace orvo
