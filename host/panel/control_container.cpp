/*
 * Hands each new size to the owner's handler, if one is set, and claims a plain F1 press at Qt's
 * shortcut override stage. Accepting that event makes Qt deliver F1 as an ordinary key press; F1
 * with a modifier takes the usual route.
 */
#include "host/panel/control_container.h"

#include <QKeyEvent>
#include <QResizeEvent>

namespace orvo::panel {

CControlContainer::CControlContainer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("controlContainer"));
  // The smallest size a resizable control accepts.
  setMinimumSize(360, 200);
}

bool CControlContainer::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void CControlContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (resizeHandler) resizeHandler(event->size());
}

}  // namespace orvo::panel
