#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/messages.h"

namespace platform::ui {

enum class ChildKind { ListView, CheckBox, RadioButton, PushButton, Label, Edit };

// Window styles with the platform's values; the backends read the ones that change behaviour.
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t DS_SETFONT = 0x40;
inline constexpr std::uint32_t DS_CONTROL = 0x0400;
inline constexpr std::uint32_t SS_LEFT = 0x0;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9;
inline constexpr std::uint32_t BS_BITMAP = 0x80;
inline constexpr std::uint32_t LVS_REPORT = 0x0001;
inline constexpr std::uint32_t LVS_SINGLESEL = 0x0004;
inline constexpr std::uint32_t LVS_SHOWSELALWAYS = 0x0008;
inline constexpr std::uint32_t LVS_EX_FULLROWSELECT = 0x00000020;

struct ChildTemplate {
  ControlId id = 0;
  ChildKind kind = ChildKind::Label;
  std::u16string caption;
  std::uint32_t style = 0;
  Rect dialogUnits;  // position and size in dialog units
};

// A dialog as data: its size in dialog units, its font, and its children in tab order.
struct DialogTemplate {
  std::uint32_t id = 0;
  std::uint32_t style = 0;
  Size dialogUnits;
  std::u16string fontFace;
  int fontPointSize = 8;
  std::vector<ChildTemplate> children;
};

}  // namespace platform::ui
