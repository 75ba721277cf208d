#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_key_state.h"
#include "platform/ui/qt/qt_prompts.h"

namespace platform::ui {

class CQtWidgetWindow;

// The window layer on Qt 6 widgets. It needs a QApplication that outlives it, and runs on that
// application's thread.
//
// The host hands its own widgets to the layer by wrapping them: WrapWidget gives the parent for
// CreateDialog (the widget the control is embedded in) or an owner for a message box, and
// RegisterHostWindow makes a widget the host application's main window, whose handler receives
// what is posted to it (the control's close command).
//
// Message boxes and the save-file dialog are Qt's modal dialogs unless SetPrompts puts another
// answerer in their place. With the environment variable ORVO_QT_PROMPTS set to "scripted" the
// backend answers by itself from the start: every message box is written to standard error as
// "caption: text" and answered IDOK, and the save-file dialog is answered with the path in
// ORVO_QT_SAVE_FILE (cancelled when that is not set).
class CQtBackend : public IBackend {
 public:
  CQtBackend();
  ~CQtBackend() override;
  CQtBackend(const CQtBackend&) = delete;
  CQtBackend& operator=(const CQtBackend&) = delete;

  // True while a QApplication runs, which is all the widgets need.
  bool InitCommonControls(std::uint32_t classes) override;
  // The parent must be a window of this backend (a dialog or a wrapped widget); null makes a
  // top-level window.
  std::unique_ptr<IDialog> CreateDialog(const DialogTemplate& dialogTemplate, IWindow* parent) override;
  Size DialogBaseUnits(std::u16string_view fontFace, int pointSize) override;

  int MessageBox(IWindow* owner, std::u16string_view text, std::u16string_view caption, std::uint32_t style) override;
  std::optional<std::u16string> GetSaveFileName(const SaveFileRequest& request) override;

  Cursor CurrentCursor() const override { return cursor; }
  // The wait cursor is an override cursor of the application while it is shown.
  Cursor SetCursor(Cursor cursor) override;

  // The application's active window (the dialog when it is one, any other widget wrapped), else
  // the registered host window, else none.
  IWindow* ActiveTopLevelWindow() override;
  // Queued in Qt's event loop for a window of this backend; a window destroyed meanwhile drops it.
  void PostMessage(IWindow* target, const Message& message) override;

  // From the keys the application has seen pressed and not yet released.
  bool IsKeyDown(int virtualKey) const override { return keyState.IsKeyDown(virtualKey); }
  // From the application palette: COLOR_BTNFACE is the button colour, COLOR_WINDOWTEXT the
  // window text; the other indexes map to the roles of the same meaning.
  ColorRef SysColor(int index) const override;
  bool HighContrast() const override { return highContrast; }

  // The same widget always gives the same window, which lives as long as the backend (and does
  // nothing once its widget is gone). The widget of a window of this backend (a dialog or one of
  // its children) gives that window.
  IWindow* WrapWidget(QWidget* widget);
  // Wraps the widget as the host application's main window: messages sent or posted to it go to
  // `handler` (which may be null), and ActiveTopLevelWindow falls back to it.
  IWindow* RegisterHostWindow(QWidget* widget, IMessageHandler* handler);
  // The widget behind a window of this backend, or null.
  static QWidget* WidgetOf(IWindow* window);

  // Not owned. Null puts the backend's own answerer back: Qt's dialogs, or the scripted one of
  // ORVO_QT_PROMPTS.
  void SetPrompts(IPrompts* prompts);
  // The prompts that answer now, so that a caller who puts others in place can put them back.
  IPrompts* Prompts() const { return prompts; }
  void SetHighContrast(bool on) { highContrast = on; }
  // The folder a save-file dialog starts in when its initial name names none, as a program keeps
  // one folder for all its saves; empty leaves the name as it is (the current folder).
  void SetSaveFolder(const QString& folder) { saveFolder = folder; }

 private:
  CQtWidgetWindow* Wrapper(QWidget* widget);

  QObject connectionContext;
  CQtKeyState keyState;
  std::unordered_map<QWidget*, std::unique_ptr<CQtWidgetWindow>> wrappers;
  // Wrappers of widgets that are gone; code may still hold them.
  std::vector<std::unique_ptr<CQtWidgetWindow>> retiredWrappers;
  QPointer<QWidget> hostWindow;
  CQtPrompts qtPrompts;
  std::unique_ptr<CScriptedPrompts> environmentPrompts;
  IPrompts* prompts = &qtPrompts;
  Cursor cursor = Cursor::Arrow;
  bool highContrast = false;
  QString saveFolder;
};

}  // namespace platform::ui
