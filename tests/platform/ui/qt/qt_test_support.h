#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/window.h"

namespace platform::ui::testing {

// A message as it arrived, with a copy of its notification.
struct ReceivedMessage {
  std::uint32_t code = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  std::optional<NotifyInfo> notify;
};

// Keeps every message of a dialog and handles it, unless told to decline. A hook sees each
// message while it is being handled, when the sender's state is what the handler would see.
class CRecordingHandler : public IMessageHandler {
 public:
  std::optional<LResult> HandleMessage(const Message& message) override {
    ReceivedMessage received{message.code, message.wParam, message.lParam, std::nullopt};
    if (message.notify) received.notify = *message.notify;
    messages.push_back(received);
    if (onMessage) onMessage(message);
    if (declineAll) return std::nullopt;
    return 0;
  }

  std::vector<ReceivedMessage> Of(std::uint32_t code) const {
    std::vector<ReceivedMessage> found;
    for (const ReceivedMessage& message : messages) {
      if (message.code == code) found.push_back(message);
    }
    return found;
  }
  // The notifications and commands, in order, without focus and size traffic.
  std::vector<ReceivedMessage> Notifications() const {
    std::vector<ReceivedMessage> found;
    for (const ReceivedMessage& message : messages) {
      const bool command = message.code == WM_COMMAND && HiWord(message.wParam) == BN_CLICKED;
      const bool notify = message.code == WM_NOTIFY && message.notify && message.notify->code != NM_KILLFOCUS;
      if (command || notify) found.push_back(message);
    }
    return found;
  }

  std::vector<ReceivedMessage> messages;
  std::function<void(const Message&)> onMessage;
  bool declineAll = false;
};

inline constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// A small dialog with every kind of child: two radio groups so that group boundaries show.
inline DialogTemplate SampleTemplate() {
  DialogTemplate dialog;
  dialog.id = 100;
  dialog.style = DS_SETFONT | DS_CONTROL | WS_CHILD;
  dialog.dialogUnits = Size{300, 200};
  dialog.fontFace = u"MS Sans Serif";
  dialog.fontPointSize = 8;
  dialog.children = {
      {201, ChildKind::ListView, u"List1",
       kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
       Rect::FromXYWH(7, 7, 280, 80)},
      {231, ChildKind::CheckBox, u"&Time difference", kChild | WS_TABSTOP | BS_AUTOCHECKBOX,
       Rect::FromXYWH(150, 170, 100, 10)},
      {202, ChildKind::Label, u"Details on Event:", kChild | WS_GROUP | SS_LEFT, Rect::FromXYWH(7, 92, 55, 8)},
      {203, ChildKind::Edit, u"", kChild | ES_READONLY, Rect::FromXYWH(70, 92, 50, 14)},
      {206, ChildKind::Edit, u"", kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
       Rect::FromXYWH(7, 110, 280, 50)},
      {207, ChildKind::Label, u"Format:", kChild | WS_GROUP | SS_LEFT, Rect::FromXYWH(7, 170, 24, 8)},
      {208, ChildKind::RadioButton, u"Text", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, Rect::FromXYWH(40, 170, 30, 10)},
      {209, ChildKind::RadioButton, u"Hex", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, Rect::FromXYWH(75, 170, 30, 10)},
      {210, ChildKind::PushButton, u"Help on Event", kChild | WS_TABSTOP | BS_PUSHBUTTON,
       Rect::FromXYWH(230, 182, 60, 14)},
      {212, ChildKind::Label, u"Other:", kChild | WS_GROUP | SS_LEFT, Rect::FromXYWH(7, 185, 24, 8)},
      {213, ChildKind::RadioButton, u"Other", kChild | WS_TABSTOP | BS_AUTORADIOBUTTON,
       Rect::FromXYWH(40, 185, 30, 10)},
      {230, ChildKind::PushButton, u"x", kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_BITMAP,
       Rect::FromXYWH(288, 1, 10, 8)},
  };
  return dialog;
}

// The sample dialog as a shown top-level window, with its messages recorded.
class QtDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = backend.CreateDialog(SampleTemplate(), nullptr);
    dialog->SetMessageHandler(&handler);
    dialog->Show(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(DialogWidget()));
    handler.messages.clear();
  }

  QWidget* DialogWidget() const { return CQtBackend::WidgetOf(dialog.get()); }
  IWindow* Child(ControlId id) const { return dialog->Child(id); }
  QWidget* ChildWidget(ControlId id) const { return CQtBackend::WidgetOf(dialog->Child(id)); }
  IButton* Button(ControlId id) const { return dialog->Child(id)->AsButton(); }

  CQtBackend backend;
  CRecordingHandler handler;
  std::unique_ptr<IDialog> dialog;
};

}  // namespace platform::ui::testing
