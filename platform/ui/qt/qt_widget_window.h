#pragma once
#include "platform/ui/qt/qt_window.h"

namespace platform::ui {

// A widget of the host as a window of the layer: a parent for dialogs, an owner for message
// boxes, or the host's main window, whose messages go to the host's handler.
class CQtWidgetWindow : public CQtWindow {
 public:
  explicit CQtWidgetWindow(QWidget* widget) : CQtWindow(widget, 0) {}

  void SetMessageHandler(IMessageHandler* next) { handler = next; }
  // To the handler; without one, or declined, nothing happens.
  LResult SendMessage(const Message& message) override;

 private:
  IMessageHandler* handler = nullptr;
};

}  // namespace platform::ui
