#pragma once
#include <cstdint>
#include <string_view>

#include "platform/ui/geometry.h"

namespace platform::ui {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using ControlId = int;

// Window messages, with the platform's numeric codes.
enum MessageCode : std::uint32_t {
  WM_DESTROY = 0x0002,
  WM_SIZE = 0x0005,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_PAINT = 0x000F,
  WM_MOUSEACTIVATE = 0x0021,
  WM_NOTIFY = 0x004E,
  WM_HELP = 0x0053,
  WM_NCDESTROY = 0x0082,
  WM_KEYDOWN = 0x0100,
  WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111,
  WM_CTLCOLORDLG = 0x0136,
  WM_CTLCOLORSTATIC = 0x0138,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_SIZING = 0x0214,
};

// Notification codes of the child controls.
inline constexpr int BN_CLICKED = 0;
inline constexpr int BN_DOUBLECLICKED = 5;
inline constexpr int BN_KILLFOCUS = 7;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_KILLFOCUS = -8;
inline constexpr int LVN_ITEMCHANGED = -101;
inline constexpr int LVN_GETDISPINFOW = -177;
inline constexpr int HDN_ITEMCLICKW = -322;

inline constexpr WParam MK_LBUTTON = 0x0001;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_F1 = 0x70;

// List-view item states.
inline constexpr std::uint32_t LVIS_FOCUSED = 0x0001;
inline constexpr std::uint32_t LVIS_SELECTED = 0x0002;
inline constexpr std::uint32_t LVIF_STATE = 0x0008;

// The payload of WM_NOTIFY: who sends it and what happened. `item` is the row (list) or the
// column (header); the states belong to LVN_ITEMCHANGED. LVN_GETDISPINFOW asks the owner for the
// text of the callback cell at `item` and `subItem` (the column): the owner points `*text` at
// it, and the list reads it at once and keeps no pointer to it; a cell the owner leaves alone
// reads "".
struct NotifyInfo {
  ControlId idFrom = 0;
  int code = 0;
  int item = -1;
  int subItem = 0;
  std::uint32_t newState = 0;
  std::uint32_t oldState = 0;
  std::uint32_t changed = 0;
  Point point;
  std::u16string_view* text = nullptr;
};

// One message as the platform delivers it. Messages that carry a structure (WM_NOTIFY,
// WM_SIZING) point to it; the pointer is valid only while the message is handled.
struct Message {
  std::uint32_t code = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  const NotifyInfo* notify = nullptr;
  Rect* sizingRect = nullptr;
};

constexpr std::uint16_t LoWord(std::uintptr_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
constexpr std::uint16_t HiWord(std::uintptr_t value) { return static_cast<std::uint16_t>((value >> 16) & 0xFFFF); }
constexpr LParam MakeLParam(std::uint16_t low, std::uint16_t high) {
  return static_cast<LParam>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
}
constexpr WParam MakeWParam(std::uint16_t low, std::uint16_t high) {
  return static_cast<WParam>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
}

inline Message CommandMessage(ControlId id, int notifyCode) {
  return Message{WM_COMMAND, MakeWParam(static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(notifyCode)), 0};
}
inline Message SizeMessage(int width, int height) {
  return Message{WM_SIZE, 0, MakeLParam(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height))};
}
inline Message LeftButtonDownMessage(Point p) {
  return Message{WM_LBUTTONDOWN, MK_LBUTTON,
                 MakeLParam(static_cast<std::uint16_t>(p.x), static_cast<std::uint16_t>(p.y))};
}

}  // namespace platform::ui
