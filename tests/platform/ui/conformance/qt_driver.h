#pragma once
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <string_view>

#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/window.h"

namespace platform::ui::conformance {

// Runs the scenarios on Qt widgets (offscreen without a display): input is Qt's own mouse and
// key events sent to the widgets, as a user's would arrive.
class CQtDriver {
 public:
  IDialog& CreateDialog(const DialogTemplate& dialogTemplate, IMessageHandler& handler) {
    dialog = backend.CreateDialog(dialogTemplate, nullptr);
    dialog->SetMessageHandler(&handler);
    dialog->Show(true);
    static_cast<void>(QTest::qWaitForWindowExposed(CQtBackend::WidgetOf(dialog.get())));
    return *dialog;
  }

  // Client coordinates of a widget with scroll bars are those of its viewport.
  void ClickAt(IWindow& window, Point clientPoint) {
    QTest::mouseClick(ClientWidget(window), Qt::LeftButton, {}, QPoint(clientPoint.x, clientPoint.y));
  }
  void PressKey(IWindow& window, int virtualKey) {
    window.SetFocus();
    QTest::keyClick(CQtBackend::WidgetOf(&window), QtKeyOf(virtualKey));
  }
  // The same with Shift held down; Shift+Tab reaches Qt as the back-tab key.
  void PressShiftedKey(IWindow& window, int virtualKey) {
    window.SetFocus();
    QTest::keyClick(CQtBackend::WidgetOf(&window), virtualKey == VK_TAB ? Qt::Key_Backtab : QtKeyOf(virtualKey),
                    Qt::ShiftModifier);
  }
  void TypeText(IWindow& window, std::u16string_view text) {
    window.SetFocus();
    QTest::keyClicks(CQtBackend::WidgetOf(&window), ToQString(text));
  }
  void ClickHeader(IListView& list, int column) {
    QHeaderView* header = static_cast<QTreeView*>(CQtBackend::WidgetOf(&list))->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(column) + 5, 5));
  }

 private:
  static QWidget* ClientWidget(IWindow& window) {
    QWidget* widget = CQtBackend::WidgetOf(&window);
    auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget);
    return scrolled ? scrolled->viewport() : widget;
  }

  static Qt::Key QtKeyOf(int virtualKey) {
    switch (virtualKey) {
      case VK_UP:
        return Qt::Key_Up;
      case VK_DOWN:
        return Qt::Key_Down;
      case VK_PRIOR:
        return Qt::Key_PageUp;
      case VK_NEXT:
        return Qt::Key_PageDown;
      case VK_HOME:
        return Qt::Key_Home;
      case VK_END:
        return Qt::Key_End;
      case VK_F1:
        return Qt::Key_F1;
      case VK_TAB:
        return Qt::Key_Tab;
      default:
        return Qt::Key_unknown;
    }
  }

  CQtBackend backend;
  std::unique_ptr<IDialog> dialog;
};

}  // namespace platform::ui::conformance
