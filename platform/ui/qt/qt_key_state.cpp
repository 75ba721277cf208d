/*
 * Keeps a set of held keys by filtering the application's events: a press adds the key's virtual
 * code, the release takes it out, and IsKeyDown looks there for everything but Shift. Events are
 * only observed and go on to their receivers. The application object has to exist before
 * construction, or no filter is installed.
 */
#include "platform/ui/qt/qt_key_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/ui/messages.h"

namespace platform::ui {
namespace {

// The platform's virtual key of a Qt key, for the keys the control asks about; 0 for others.
int VirtualKeyOf(int key) {
  switch (key) {
    case Qt::Key_Tab:
    // Qt reports Tab with Shift as Backtab; sharing one code lets the release clear the key even
    // if Shift changed in between.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Right:
      return VK_RIGHT;
    default:
      return 0;
  }
}

}  // namespace

CQtKeyState::CQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

CQtKeyState::~CQtKeyState() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool CQtKeyState::IsKeyDown(int virtualKey) const {
  if (virtualKey == VK_SHIFT) return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  return heldKeys.count(virtualKey) > 0;
}

bool CQtKeyState::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeat can send releases while the key is still down, so repeated events must not touch
    // the set.
    if (const int virtualKey = VirtualKeyOf(key->key()); virtualKey != 0 && !key->isAutoRepeat()) {
      if (event->type() == QEvent::KeyPress)
        heldKeys.insert(virtualKey);
      else
        heldKeys.erase(virtualKey);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform::ui
