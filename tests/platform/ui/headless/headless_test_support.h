#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"

namespace platform::ui::testing {

// One message as the handler saw it, with copies of what its pointers showed.
struct SeenMessage {
  Message message;
  std::optional<NotifyInfo> notify;
  std::optional<Rect> sizingRect;
};

// Records every message of a dialog and declines them, unless `reply` answers one.
class CRecordingHandler : public IMessageHandler {
 public:
  std::optional<LResult> HandleMessage(const Message& message) override {
    SeenMessage seen{message, std::nullopt, std::nullopt};
    if (message.notify) seen.notify = *message.notify;
    if (message.sizingRect) seen.sizingRect = *message.sizingRect;
    seen.message.notify = nullptr;
    seen.message.sizingRect = nullptr;
    messages.push_back(seen);
    return reply ? reply(message) : std::nullopt;
  }

  std::vector<SeenMessage> OfCode(std::uint32_t code) const {
    std::vector<SeenMessage> found;
    for (const SeenMessage& seen : messages) {
      if (seen.message.code == code) found.push_back(seen);
    }
    return found;
  }

  std::vector<SeenMessage> messages;
  std::function<std::optional<LResult>(const Message&)> reply;
};

inline constexpr std::uint32_t kVisibleChild = WS_CHILD | WS_VISIBLE;

// A small dialog with one child of every kind and two radio groups:
// 10 list, 20 edit, 21 multi-line edit, 30 label (group), 31 and 32 radios, 33 push button,
// 40 label (group), 41 radio, 42 check box, 43 push button showing an image.
inline DialogTemplate SampleTemplate() {
  DialogTemplate t;
  t.id = 100;
  t.style = DS_SETFONT | DS_CONTROL | WS_CHILD;
  t.dialogUnits = Size{200, 160};
  t.fontFace = u"MS Sans Serif";
  t.fontPointSize = 8;
  t.children = {
      {10, ChildKind::ListView, u"List1", kVisibleChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL,
       Rect::FromXYWH(4, 4, 192, 64)},
      {20, ChildKind::Edit, u"", kVisibleChild | ES_READONLY, Rect::FromXYWH(4, 72, 40, 14)},
      {21, ChildKind::Edit, u"", kVisibleChild | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
       Rect::FromXYWH(4, 88, 192, 40)},
      {30, ChildKind::Label, u"Format:", kVisibleChild | WS_GROUP | SS_LEFT, Rect::FromXYWH(4, 132, 24, 8)},
      {31, ChildKind::RadioButton, u"Text", kVisibleChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(30, 132, 30, 10)},
      {32, ChildKind::RadioButton, u"Hex", kVisibleChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(62, 132, 30, 10)},
      {33, ChildKind::PushButton, u"Help", kVisibleChild | WS_TABSTOP | BS_PUSHBUTTON, Rect::FromXYWH(94, 130, 40, 14)},
      {40, ChildKind::Label, u"Other:", kVisibleChild | WS_GROUP, Rect::FromXYWH(4, 146, 24, 8)},
      {41, ChildKind::RadioButton, u"Alone", kVisibleChild | BS_AUTORADIOBUTTON, Rect::FromXYWH(30, 146, 30, 10)},
      {42, ChildKind::CheckBox, u"&Time", kVisibleChild | WS_TABSTOP | BS_AUTOCHECKBOX, Rect::FromXYWH(62, 146, 50, 10)},
      {43, ChildKind::PushButton, u"x", kVisibleChild | BS_BITMAP, Rect::FromXYWH(180, 146, 10, 8)},
  };
  return t;
}

}  // namespace platform::ui::testing
