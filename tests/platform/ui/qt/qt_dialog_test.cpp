/*
 * Checks a Qt dialog built from the sample template from two sides: what the platform interfaces
 * report, and what the QWidgets underneath hold. Input comes in as QTest key and mouse events or
 * as messages sent straight to a window, and a recording handler keeps what the dialog tells it,
 * so most assertions count or order recorded messages. Tests on the shared fixture use its dialog
 * and handler; the others build their own backend, because they need a host window, a dialog that
 * is not shown, or a particular order of destruction.
 */
#include "platform/ui/qt/qt_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt/qt_font.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace platform::ui::testing {
namespace {

// Rebuilds the expected geometry from font metrics instead of fixed pixels, so the test holds for
// whichever font stands in for the template's.
TEST_F(QtDialogTest, MakesEveryChildOfTheTemplateAtItsDialogUnitRectangle) {
  const Size base = static_cast<CQtDialog*>(dialog.get())->BaseUnits();
  const QFontMetrics metrics(ToQFont(TemplateFontDefinition(u"MS Sans Serif", 8)));
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average width over 52 letters, rounded to the nearest pixel in integer arithmetic: a total
  // of 338 gives 338 / 26 = 13, then (13 + 1) / 2 = 7, where 338 / 52 is 6.5.
  EXPECT_EQ(base, (Size{(letters / 26 + 1) / 2, metrics.height()}));

  const DialogTemplate sample = SampleTemplate();
  const Size size = DialogUnitsToPixels(sample.dialogUnits, base);
  EXPECT_EQ(DialogWidget()->size(), QSize(size.cx, size.cy));
  for (const ChildTemplate& child : sample.children) {
    SCOPED_TRACE(child.id);
    // Stops the test here on a null child, since the lines below dereference it.
    ASSERT_NE(Child(child.id), nullptr);
    EXPECT_EQ(Child(child.id)->Id(), child.id);
    const Rect pixels = DialogUnitsToPixels(child.dialogUnits, base);
    EXPECT_EQ(ChildWidget(child.id)->geometry(), QRect(pixels.left, pixels.top, pixels.Width(), pixels.Height()));
    EXPECT_TRUE(Child(child.id)->IsVisible());
  }
  EXPECT_NE(Child(201)->AsListView(), nullptr);
  EXPECT_NE(Child(206)->AsEdit(), nullptr);
  EXPECT_NE(Child(208)->AsButton(), nullptr);
  // A conversion to the wrong kind answers null instead of a mismatched interface, and so does the
  // lookup of an id the template lacks.
  EXPECT_EQ(Child(202)->AsButton(), nullptr);
  EXPECT_EQ(Child(999), nullptr);
  EXPECT_EQ(Child(202)->Text(), u"Details on Event:");
}

// Move takes coordinates relative to the dialog while WindowRect answers in screen coordinates,
// hence the mapping of the origin through mapToGlobal. The label has no frame, so its client size
// equals its full size.
TEST_F(QtDialogTest, MovePlacesAChildExactlyAndReportsItsRectangles) {
  Child(202)->Move(Rect::FromXYWH(5, 223, 93, 14), true);
  EXPECT_EQ(ChildWidget(202)->geometry(), QRect(5, 223, 93, 14));
  const QPoint origin = DialogWidget()->mapToGlobal(QPoint(5, 223));
  EXPECT_EQ(Child(202)->WindowRect(), Rect::FromXYWH(origin.x(), origin.y(), 93, 14));
  EXPECT_EQ(Child(202)->ClientSize(), (Size{93, 14}));

  // A height of -4 would put the bottom edge above the top; the widget gets height 0 and keeps its
  // position and width.
  Child(206)->Move(Rect::FromXYWH(5, 10, 200, -4), true);
  EXPECT_EQ(ChildWidget(206)->geometry(), QRect(5, 10, 200, 0));
}

// The second Move changes the position and keeps the size, so it must add no WM_SIZE. Events are
// processed after each Move so that a notification Qt delivers late is counted as well.
TEST_F(QtDialogTest, TellsTheHandlerEachNewClientSizeOnce) {
  dialog->Move(Rect::FromXYWH(0, 0, 600, 407), true);
  QApplication::processEvents();
  dialog->Move(Rect::FromXYWH(10, 10, 600, 407), true);
  QApplication::processEvents();
  const std::vector<ReceivedMessage> sizes = handler.Of(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  // WM_SIZE packs the width into the low word and the height into the high word: 407 * 65536 + 600
  // = 26673752 for this size.
  EXPECT_EQ(LoWord(static_cast<std::uintptr_t>(sizes[0].lParam)), 600);
  EXPECT_EQ(HiWord(static_cast<std::uintptr_t>(sizes[0].lParam)), 407);
  EXPECT_EQ(dialog->ClientSize(), (Size{600, 407}));
}

// Qt holds back the resize event of a hidden widget until it is shown, so the dialog has to report
// the size without it. No events are processed here, which proves that the message arrives within
// Move itself.
TEST(QtDialog, TellsTheSizeAtOnceWhileNotShown) {
  CQtBackend backend;
  CRecordingHandler handler;
  const std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), nullptr);
  dialog->SetMessageHandler(&handler);
  dialog->Move(Rect::FromXYWH(0, 0, 500, 300), true);
  ASSERT_EQ(handler.Of(WM_SIZE).size(), 1u);
  EXPECT_EQ(handler.Of(WM_SIZE)[0].lParam, MakeLParam(500, 300));
  // The list knows its new client area at once too, though Qt lays out only shown widgets.
  dialog->Child(201)->Move(Rect::FromXYWH(5, 18, 490, 180), true);
  // The list is 490 wide; the bound of 400 leaves room for a frame and a scroll bar, whose widths
  // depend on the style, yet fails if the client area is still the old one.
  EXPECT_GT(dialog->Child(201)->ClientSize().cx, 400);
  EXPECT_FALSE(dialog->IsVisible());
}

// Five keys lead to three requests: F1 on the list, F1 on the button and the WM_KEYDOWN sent to
// the edit. F2 asks for nothing, and neither does F1 sent to the button once it is disabled.
TEST_F(QtDialogTest, F1AnywhereInTheDialogAsksForHelp) {
  QTest::keyClick(ChildWidget(201), Qt::Key_F1);
  QTest::keyClick(ChildWidget(210), Qt::Key_F1);
  QTest::keyClick(ChildWidget(201), Qt::Key_F2);
  Child(206)->SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(VK_F1), 0});
  Child(210)->Enable(false);
  Child(210)->SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(VK_F1), 0});
  EXPECT_EQ(handler.Of(WM_HELP).size(), 3u);
}

// Both counts are exactly one: the dialog's handler is asked first, and its refusal passes the
// request to the host's handler a single time.
TEST(QtDialog, HelpTheHandlerDeclinesGoesToTheHostWindow) {
  CQtBackend backend;
  CRecordingHandler hostHandler;
  CRecordingHandler dialogHandler;
  dialogHandler.declineAll = true;
  // Declared before the dialog, so the dialog is destroyed first and its widget is gone before the
  // parent widget goes.
  QWidget mainWindow;
  const std::unique_ptr<IDialog> dialog =
      backend.CreateDialog(SampleTemplate(), backend.RegisterHostWindow(&mainWindow, &hostHandler));
  dialog->SetMessageHandler(&dialogHandler);
  QTest::keyClick(CQtBackend::WidgetOf(dialog->Child(201)), Qt::Key_F1);
  EXPECT_EQ(dialogHandler.Of(WM_HELP).size(), 1u);
  EXPECT_EQ(hostHandler.Of(WM_HELP).size(), 1u);
}

TEST(QtDialog, AHandlerMayDestroyAndDeleteTheDialogInsideAnyOfItsMessages) {
  // A click or a help request whose handling ends the dialog: nothing of it is touched afterwards,
  // and help it declined goes nowhere.
  CQtBackend backend;
  CRecordingHandler hostHandler;
  QWidget mainWindow;
  IWindow* host = backend.RegisterHostWindow(&mainWindow, &hostHandler);
  for (const bool help : {false, true}) {
    SCOPED_TRACE(help ? "help" : "click");
    std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), host);
    dialog->Show(true);
    CRecordingHandler ending;
    ending.declineAll = true;
    ending.onMessage = [&](const Message& message) {
      // Destroy sends further messages to this same handler while the lambda is still running.
      // Filtering on the one code keeps those nested calls from destroying the dialog again.
      if (message.code != (help ? static_cast<std::uint32_t>(WM_HELP) : static_cast<std::uint32_t>(WM_COMMAND))) return;
      dialog->Destroy();
      dialog.reset();
    };
    dialog->SetMessageHandler(&ending);
    QWidget* button = CQtBackend::WidgetOf(dialog->Child(210));
    if (help) {
      QTest::keyClick(button, Qt::Key_F1);
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    // Runs whatever was queued during the click or key press, so that a late use of the deleted
    // dialog would happen inside the test.
    QApplication::processEvents();
    EXPECT_EQ(dialog, nullptr);
  }
  EXPECT_TRUE(hostHandler.Of(WM_HELP).empty());
  backend.RegisterHostWindow(&mainWindow, nullptr);
}

// Keyboard focus in Qt takes effect in the active window, so the test waits for activation before
// it moves the focus. The edit gets the focus first, which makes the later jump to list 201 a real
// change.
TEST_F(QtDialogTest, FocusOnTheDialogGoesToTheFirstTabStopWhenTheHandlerDeclines) {
  DialogWidget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(DialogWidget()));
  handler.declineAll = true;
  Child(206)->SetFocus();
  // Drops the messages caused by the setup, so the counts below belong to the one SetFocus call.
  handler.messages.clear();
  dialog->SetFocus();
  EXPECT_EQ(handler.Of(WM_SETFOCUS).size(), 1u);
  EXPECT_TRUE(Child(201)->HasFocus());

  handler.messages.clear();
  Child(210)->SetFocus();
  EXPECT_FALSE(Child(201)->HasFocus());
  // The two kinds of child report a lost focus differently: the list through WM_NOTIFY with a
  // notification record, the button through WM_COMMAND with its id in the low word and the code in
  // the high word.
  const std::vector<ReceivedMessage> notifications = handler.Of(WM_NOTIFY);
  ASSERT_EQ(notifications.size(), 1u);
  EXPECT_EQ(notifications[0].notify->code, NM_KILLFOCUS);
  EXPECT_EQ(notifications[0].notify->idFrom, 201);
  Child(206)->SetFocus();
  ASSERT_FALSE(handler.Of(WM_COMMAND).empty());
  EXPECT_EQ(handler.Of(WM_COMMAND).back().wParam, MakeWParam(210, BN_KILLFOCUS));
}

// A press anywhere in the dialog, the list's rows included, mouse-activates it before the press
// is handled (Qt has moved the focus by then).
TEST_F(QtDialogTest, APressMouseActivatesTheDialogFirst) {
  QTest::mouseClick(ChildWidget(210), Qt::LeftButton);
  std::vector<std::uint32_t> codes;
  for (const ReceivedMessage& received : handler.messages) {
    // The focus has already moved when the press is handled, so a notification about the focus may
    // come before the activation; it is left out of the order being checked.
    if (received.code != WM_NOTIFY) codes.push_back(received.code);
  }
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), WM_MOUSEACTIVATE);
  EXPECT_EQ(handler.Of(WM_MOUSEACTIVATE).size(), 1u);
  ASSERT_FALSE(handler.Of(WM_COMMAND).empty());
  EXPECT_EQ(handler.Of(WM_COMMAND).back().wParam, MakeWParam(210, BN_CLICKED));
  auto* list = qobject_cast<QAbstractScrollArea*>(ChildWidget(201));
  ASSERT_NE(list, nullptr);
  // A scroll area receives mouse input on its viewport, so the click goes there and not to the
  // list widget itself. The point is in viewport coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(handler.Of(WM_MOUSEACTIVATE).size(), 2u);
}

// The focus moving among the dialog's children stays in the dialog; moving to a widget outside
// it, the dialog has lost the focus.
TEST(QtDialog, TheDialogHearsWhenTheFocusLeavesIt) {
  CQtBackend backend;
  CRecordingHandler handler;
  handler.declineAll = true;
  QWidget mainWindow;
  // A stack object with a parent must be destroyed before that parent, or the parent would delete
  // it too. Declaring it after mainWindow ensures that order.
  QLineEdit outside(&mainWindow);
  const std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), backend.WrapWidget(&mainWindow));
  dialog->SetMessageHandler(&handler);
  dialog->Show(true);
  mainWindow.show();
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  dialog->Child(201)->SetFocus();
  dialog->Child(210)->SetFocus();
  EXPECT_TRUE(handler.Of(WM_KILLFOCUS).empty());
  outside.setFocus();
  // Confirms that the focus really arrived outside; otherwise a missing WM_KILLFOCUS could not be
  // told from a focus change that never took place.
  ASSERT_TRUE(outside.hasFocus());
  EXPECT_EQ(handler.Of(WM_KILLFOCUS).size(), 1u);
}

// Children must still answer while WM_DESTROY is handled, which the flag records by reading the
// label's text from inside the handler. Afterwards the label pointer stays usable, but setters
// have no effect and getters give empty values.
TEST_F(QtDialogTest, DestroySendsDestroyThenNcDestroyLastAndLeavesInertChildren) {
  bool childAliveAtDestroy = false;
  handler.onMessage = [&](const Message& message) {
    if (message.code == WM_DESTROY) childAliveAtDestroy = Child(202)->Text() == u"Details on Event:";
  };
  IWindow* label = Child(202);
  dialog->Destroy();
  // Guards the index below: with fewer than two messages, the unsigned size() - 2 would wrap
  // around.
  ASSERT_GE(handler.messages.size(), 2u);
  EXPECT_EQ(handler.messages[handler.messages.size() - 2].code, WM_DESTROY);
  EXPECT_EQ(handler.messages.back().code, WM_NCDESTROY);
  EXPECT_TRUE(childAliveAtDestroy);
  EXPECT_TRUE(dialog->IsDestroyed());
  EXPECT_EQ(CQtBackend::WidgetOf(dialog.get()), nullptr);

  label->SetText(u"gone");
  EXPECT_EQ(label->Text(), u"");
  EXPECT_FALSE(label->IsVisible());
  const std::size_t count = handler.messages.size();
  // Destroying twice is allowed, and a message sent to the ended dialog answers 0; the unchanged
  // count shows that neither reaches the handler.
  dialog->Destroy();
  EXPECT_EQ(dialog->SendMessage(Message{WM_HELP}), 0);
  EXPECT_EQ(handler.messages.size(), count);
}

// Deleting a QWidget deletes its child widgets, so the dialog's widget vanishes while the
// unique_ptr still holds the IDialog. The host is a raw pointer because the test deletes it
// halfway through.
TEST(QtDialog, GoesWithItsParentWidgetAndTellsTheHandler) {
  CQtBackend backend;
  CRecordingHandler handler;
  auto* host = new QWidget;
  const std::unique_ptr<IDialog> dialog = backend.CreateDialog(SampleTemplate(), backend.WrapWidget(host));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(CQtBackend::WidgetOf(dialog.get())->parentWidget(), host);
  EXPECT_FALSE(CQtBackend::WidgetOf(dialog.get())->isWindow());
  dialog->SetMessageHandler(&handler);
  IListView* list = dialog->Child(201)->AsListView();
  list->InsertColumn(0, ListColumn{u"No.", ColumnAlignment::Center, 30});
  list->InsertItem(0, u"1");
  delete host;
  // Exactly two messages also means that filling the list and tearing it down sent no
  // notifications.
  ASSERT_EQ(handler.messages.size(), 2u);
  EXPECT_EQ(handler.messages[0].code, WM_DESTROY);
  EXPECT_EQ(handler.messages[1].code, WM_NCDESTROY);
  EXPECT_TRUE(dialog->IsDestroyed());
  // What is left answers as an empty window.
  EXPECT_EQ(list->ItemRect(0), std::nullopt);
  EXPECT_EQ(list->ItemCount(), 0);
  EXPECT_EQ(list->ColumnCount(), 0);
  EXPECT_EQ(list->GetFont(), nullptr);
}

TEST_F(QtDialogTest, BackgroundColourPaintsTheDialogAndGoesBackToTheSystemColour) {
  dialog->SetBackgroundColour(Rgb(0, 128, 0));
  EXPECT_EQ(dialog->BackgroundColour(), Rgb(0, 128, 0));
  // The bottom-right corner has no child.
  const QPoint corner(DialogWidget()->width() - 2, DialogWidget()->height() - 2);
  // Grabbing renders the widget into a pixmap, so this tests the painted pixel and not merely the
  // stored colour.
  EXPECT_EQ(DialogWidget()->grab().toImage().pixelColor(corner), QColor(0, 128, 0));
  dialog->SetBackgroundColour(std::nullopt);
  EXPECT_EQ(DialogWidget()->grab().toImage().pixelColor(corner), QApplication::palette().color(QPalette::Window));
}

TEST_F(QtDialogTest, EachChildShowsExactlyTheFontItWasGiven) {
  const FontHandle japanese = CreateFontIndirect(LogicalFont{-12, 0, 0, 0, 400, false, false, false, SHIFTJIS_CHARSET,
                                                             0, 0, 0, VARIABLE_PITCH | FF_SWISS, u"MS UI Gothic"});
  Child(202)->SetFont(japanese, true);
  EXPECT_EQ(Child(202)->GetFont(), japanese);
  // QFontInfo names the family Qt really resolved to, whereas font().family() may just repeat the
  // requested name. The height of -12 means a character height of 12 pixels, as the next check
  // confirms.
  EXPECT_EQ(QFontInfo(ChildWidget(202)->font()).family(), QStringLiteral("Noto Sans CJK JP"));
  EXPECT_EQ(ChildWidget(202)->font().pixelSize(), 12);
  // A font given to the dialog itself does not spill over to children that have their own.
  dialog->SetFont(nullptr, true);
  EXPECT_EQ(ChildWidget(202)->font().pixelSize(), 12);
  EXPECT_EQ(QFontInfo(ChildWidget(207)->font()).family(), QStringLiteral("Liberation Sans"));
  // A null font on a child selects the application's font, not the one the template gave it.
  Child(207)->SetFont(nullptr, true);
  EXPECT_EQ(Child(207)->GetFont(), nullptr);
  EXPECT_EQ(ChildWidget(207)->font().family(), QApplication::font().family());
}

TEST_F(QtDialogTest, ScreenshotShowsTheFilledDialog) {
  IListView* list = Child(201)->AsListView();
  list->SetExtendedStyle(0, LVS_EX_FULLROWSELECT);
  // Nine pixels row by row form a 3 x 3 checkerboard: black, grey, black, then grey, black, grey,
  // then black, grey, black.
  Button(230)->SetImage(Image{3, 3, {0, Rgb(240, 240, 240), 0, Rgb(240, 240, 240), 0, Rgb(240, 240, 240), 0,
                                     Rgb(240, 240, 240), 0}});
  const ListColumn columns[] = {{u"No.", ColumnAlignment::Center, 30},
                                {u"Time", ColumnAlignment::Center, 95},
                                {u"Date", ColumnAlignment::Center, 70},
                                {u"Event", ColumnAlignment::Left, 190}};
  for (int c = 0; c < 4; ++c) list->InsertColumn(c, columns[c]);
  for (int r = 0; r < 5; ++r) {
    list->InsertItem(r, std::u16string(1, static_cast<char16_t>(u'1' + r)));
    list->SetItemText(r, 1, u"12:34:56:789");
    list->SetItemText(r, 2, u"24.12.2024");
    list->SetItemText(r, 3, u"Watchdog armed");
  }
  // Presses two pixels below the top edge of the second row, inside the first column. ItemRect is
  // optional and is dereferenced here, so the rows must have been inserted before.
  list->SendMessage(LeftButtonDownMessage(Point{5, list->ItemRect(1)->top + 2}));
  Child(206)->SetText(u"Details\r\nIncoming event\r\nステート");
  Button(208)->SetCheck(CheckState::Checked);
  Child(210)->Enable(false);
  QApplication::processEvents();

  // The picture is left for a look in the build tree (ORVO_BIN_DIR), never beside the sources
  // when the test is started by hand from the checkout.
  const char* bin = std::getenv("ORVO_BIN_DIR");
  // An unset variable and an empty one are treated alike: both fall back to the temporary folder.
  const QString folder = bin && *bin ? QString::fromLocal8Bit(bin) : QDir::tempPath();
  const QString path = QDir(folder).filePath(QStringLiteral("qt_dialog_screenshot.png"));
  ASSERT_TRUE(DialogWidget()->grab().save(path, "PNG"));
  const QImage shot(path);
  ASSERT_FALSE(shot.isNull());
  // A grab is measured in device pixels: at a ratio of 2, a 600 x 400 widget gives a 1200 x 800
  // picture.
  EXPECT_EQ(shot.size(), DialogWidget()->size() * DialogWidget()->devicePixelRatioF());
  QSet<QRgb> colours;
  // Looks at every third pixel in both directions, about a ninth of the picture. More than four
  // colours rules out a blank or barely painted dialog.
  for (int y = 0; y < shot.height(); y += 3) {
    for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 4);
}

}  // namespace
}  // namespace platform::ui::testing
