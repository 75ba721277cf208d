/*
 * Checks how the Qt backend maps platform calls onto Qt: colours and font units, the wait cursor,
 * widgets and their windows, posted messages, prompts and held keys. The tests create widgets and
 * read application-wide state, so a QApplication must exist before they run. Posted messages wait
 * for the event loop, which a test turns by hand with processEvents, while prompts are answered
 * within the call by a scripted answerer. The override cursor belongs to the whole application, so
 * the cursor tests put the arrow back before they end.
 */
#include "platform/ui/qt/qt_backend.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/qt/qt_dialog.h"
#include "platform/ui/qt/qt_font.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

// Reads the active colour group and drops the alpha channel, as a ColorRef is built here from red,
// green and blue only.
ColorRef PaletteColour(QPalette::ColorRole role) {
  const QColor colour = QApplication::palette().color(QPalette::Active, role);
  return Rgb(colour.red(), colour.green(), colour.blue());
}

TEST(QtBackend, AnswersThePlatformsQuestionsFromQt) {
  CQtBackend backend;
  EXPECT_TRUE(backend.InitCommonControls(ICC_WIN95_CLASSES | ICC_USEREX_CLASSES));
  EXPECT_EQ(backend.SysColor(COLOR_BTNFACE), PaletteColour(QPalette::Button));
  EXPECT_EQ(backend.SysColor(COLOR_WINDOWTEXT), PaletteColour(QPalette::WindowText));
  EXPECT_FALSE(backend.HighContrast());
  backend.SetHighContrast(true);
  EXPECT_TRUE(backend.HighContrast());
  EXPECT_EQ(backend.DialogBaseUnits(u"MS Sans Serif", 8),
            DialogBaseUnitsOf(CreateFontIndirect(TemplateFontDefinition(u"MS Sans Serif", 8))));
  // An empty face name falls back to the font of an empty handle, whatever point size is given.
  EXPECT_EQ(backend.DialogBaseUnits(u"", 8), DialogBaseUnitsOf(FontHandle()));
}

TEST(QtBackend, TheWaitCursorIsAnOverrideCursorWhileItIsShown) {
  CQtBackend backend;
  EXPECT_EQ(backend.CurrentCursor(), Cursor::Arrow);
  EXPECT_EQ(backend.SetCursor(Cursor::Wait), Cursor::Arrow);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt stacks override cursors. Asking for Wait twice must not push a second one, or the single
  // switch to Arrow below would leave one in place.
  EXPECT_EQ(backend.SetCursor(Cursor::Wait), Cursor::Wait);
  EXPECT_EQ(backend.SetCursor(Cursor::Arrow), Cursor::Wait);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtBackend, WrapsHostWidgetsOnceAndGivesEachWindowItsWidget) {
  CQtBackend backend;
  QWidget host;
  IWindow* wrapped = backend.WrapWidget(&host);
  // One widget has one window object, so pointers can be compared to tell whether two calls mean
  // the same window.
  EXPECT_EQ(backend.WrapWidget(&host), wrapped);
  EXPECT_EQ(CQtBackend::WidgetOf(wrapped), &host);
  const std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), wrapped);
  QWidget* dialogWidget = CQtBackend::WidgetOf(dialog.get());
  EXPECT_EQ(dialogWidget->parentWidget(), &host);
  // Widgets the backend made itself lead back to their existing dialog or child and get no second
  // wrapper.
  EXPECT_EQ(backend.WrapWidget(dialogWidget), dialog.get());
  EXPECT_EQ(backend.WrapWidget(CQtBackend::WidgetOf(dialog->Child(201))), dialog->Child(201));
}

TEST(QtBackend, PostedMessagesArriveFromTheEventLoopAndNotForAWindowThatWentMeanwhile) {
  CQtBackend backend;
  CRecordingHandler hostHandler;
  QWidget mainWindow;
  IWindow* host = backend.RegisterHostWindow(&mainWindow, &hostHandler);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  // With no active Qt window the registered host stands in, so a message posted to the active
  // window still has a receiver.
  EXPECT_EQ(backend.ActiveTopLevelWindow(), host);

  backend.PostMessage(backend.ActiveTopLevelWindow(), CommandMessage(32780, 0));
  // Posting only queues; the handler runs once events are processed.
  EXPECT_TRUE(hostHandler.messages.empty());
  QApplication::processEvents();
  ASSERT_EQ(hostHandler.messages.size(), 1u);
  EXPECT_EQ(hostHandler.messages[0].code, WM_COMMAND);
  EXPECT_EQ(LoWord(hostHandler.messages[0].wParam), 32780);

  CRecordingHandler dialogHandler;
  const std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), host);
  dialog->SetMessageHandler(&dialogHandler);
  NotifyInfo info;
  info.idFrom = 201;
  info.code = NM_CLICK;
  info.item = 7;
  Message posted{WM_NOTIFY, 201, 0};
  posted.notify = &info;
  backend.PostMessage(dialog.get(), posted);
  backend.PostMessage(dialog->Child(201), LeftButtonDownMessage(Point{1, 1}));
  backend.PostMessage(dialog->Child(201), Message{WM_LBUTTONUP, 0, MakeLParam(1, 1)});
  // Changes the source after posting: had the backend kept only the pointer, the handler would see
  // code 0 instead of NM_CLICK.
  info.code = 0;
  QApplication::processEvents();
  // The posted notification kept its own copy; the list's click, posted after it, came after it.
  const std::vector<ReceivedMessage> notes = dialogHandler.Of(WM_NOTIFY);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].notify->code, NM_CLICK);
  EXPECT_EQ(notes[0].notify->item, 7);
  EXPECT_EQ(notes[1].notify->code, NM_CLICK);
  // The posted press and release became a click by the list on no row, hence item -1; the
  // notification posted directly carries 7.
  EXPECT_EQ(notes[1].notify->item, -1);

  backend.PostMessage(dialog.get(), Message{WM_HELP});
  backend.PostMessage(dialog->Child(201), LeftButtonDownMessage(Point{1, 1}));
  // Both the dialog and its child still have messages waiting at this point, and neither may be
  // delivered afterwards.
  dialog->Destroy();
  // Forgets whatever arrived up to now, so that the final check sees late deliveries only.
  dialogHandler.messages.clear();
  QApplication::processEvents();
  EXPECT_TRUE(dialogHandler.messages.empty());
}

TEST(QtBackend, TheActiveWindowIsTheTopLevelWindowOfTheApplication) {
  CQtBackend backend;
  const std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), nullptr);
  dialog->Show(true);
  QWidget* widget = CQtBackend::WidgetOf(dialog.get());
  widget->activateWindow();
  // Activation is asynchronous in Qt, so the test has to wait before asking for the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
  EXPECT_EQ(backend.ActiveTopLevelWindow(), dialog.get());
  dialog->Destroy();
}

TEST(QtBackend, PromptsGoToTheAnswererInPlace) {
  CQtBackend backend;
  CScriptedPrompts prompts;
  // The queued path is used up by GetSaveFileName further down; the message box has no answer
  // queued and returns IDOK.
  prompts.QueueSaveAnswer(u"/tmp/EventLog.txt");
  backend.SetPrompts(&prompts);
  QWidget owner;
  EXPECT_EQ(backend.MessageBox(backend.WrapWidget(&owner), u"text", u"caption", MB_ICONERROR | MB_SYSTEMMODAL), IDOK);
  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_EQ(prompts.MessageBoxes()[0].owner, backend.WrapWidget(&owner));
  EXPECT_EQ(prompts.MessageBoxes()[0].caption, u"caption");
  EXPECT_EQ(backend.GetSaveFileName(SaveFileRequest{nullptr, u"Text Files (*.txt)|*.txt||", u"txt", u"EventLog", 0}),
            u"/tmp/EventLog.txt");
}

TEST(QtBackend, AQuestionToTheUserShowsTheArrowOverTheWaitCursor) {
  // Records the pointer's shape while each question is asked.
  struct CCursorWatch : CScriptedPrompts {
    int MessageBox(const MessageBoxRequest& request) override {
      // -1 stands for no override cursor at all.
      shapes.push_back(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : -1);
      return CScriptedPrompts::MessageBox(request);
    }
    std::vector<int> shapes;
  } prompts;
  CQtBackend backend;
  backend.SetPrompts(&prompts);
  backend.MessageBox(nullptr, u"idle", u"", MB_OK);
  backend.SetCursor(Cursor::Wait);
  backend.MessageBox(nullptr, u"busy", u"", MB_OK);
  // The arrow lies over the wait cursor only during the question; once it is answered the wait
  // cursor shows again.
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  backend.SetCursor(Cursor::Arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The idle question finds no override and adds none, the busy one sees the arrow.
  EXPECT_EQ(prompts.shapes, (std::vector<int>{-1, Qt::ArrowCursor}));
}

TEST(QtBackend, TheEnvironmentCanAnswerForTheUser) {
  qputenv("ORVO_QT_PROMPTS", "scripted");
  qputenv("ORVO_QT_SAVE_FILE", "/tmp/orvo-export.txt");
  CQtBackend backend;
  // The variables are removed before any prompt is made, so the answers below rest on what the
  // constructor read. This also keeps them from reaching backends of later tests.
  qunsetenv("ORVO_QT_PROMPTS");
  qunsetenv("ORVO_QT_SAVE_FILE");
  ::testing::internal::CaptureStderr();
  const int answer = backend.MessageBox(nullptr, u"InitCommonControlsEx() false!", u"", MB_OK);
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDOK);
  // The scripted message box writes its text and a newline to stderr, so the capture has to
  // enclose the call.
  EXPECT_EQ(written, "InitCommonControlsEx() false!\n");
  EXPECT_EQ(backend.GetSaveFileName(SaveFileRequest{}), u"/tmp/orvo-export.txt");
}

TEST(QtBackend, KnowsWhichOfTheFocusKeysAreHeld) {
  CQtBackend backend;
  QWidget widget;
  widget.show();
  EXPECT_FALSE(backend.IsKeyDown(VK_TAB));
  QTest::keyPress(&widget, Qt::Key_Tab);
  EXPECT_TRUE(backend.IsKeyDown(VK_TAB));
  QTest::keyPress(&widget, Qt::Key_Left);
  EXPECT_TRUE(backend.IsKeyDown(VK_LEFT));
  // Keys are tracked one by one: releasing Tab must leave Left held.
  QTest::keyRelease(&widget, Qt::Key_Tab);
  EXPECT_FALSE(backend.IsKeyDown(VK_TAB));
  EXPECT_TRUE(backend.IsKeyDown(VK_LEFT));
  QTest::keyRelease(&widget, Qt::Key_Left);
  EXPECT_FALSE(backend.IsKeyDown(VK_LEFT));
  EXPECT_FALSE(backend.IsKeyDown(VK_F1));
}

}  // namespace
}  // namespace platform::ui::testing
