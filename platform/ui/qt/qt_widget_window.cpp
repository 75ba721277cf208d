/*
 * Hands a message straight to the host's handler, without CQtWindow's own F1 processing.
 */
#include "platform/ui/qt/qt_widget_window.h"

namespace platform::ui {

LResult CQtWidgetWindow::SendMessage(const Message& message) {
  if (IsGone() || !handler) return 0;
  return handler->HandleMessage(message).value_or(0);
}

}  // namespace platform::ui
