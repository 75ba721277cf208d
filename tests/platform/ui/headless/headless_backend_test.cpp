/*
 * Checks the services that the headless backend offers in place of a desktop: the message queue,
 * message boxes, the save dialog, the cursor and the system settings. Posted messages wait in the
 * queue until PumpMessages delivers them, so the tests look at the windows both before and after
 * the pump. For dialogs a test queues the answers first, makes the call and then reads the
 * recorded requests. Most tests create a backend of their own, so no queue or record carries over.
 */
#include "platform/ui/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/headless/headless_list_view.h"
#include "tests/platform/ui/headless/headless_test_support.h"

namespace platform::ui {
namespace {

using testing::CRecordingHandler;
using testing::SampleTemplate;

// The command ID is the low word of wParam. The IDs come out in the order of arrival, and other
// messages are skipped.
std::vector<WParam> CommandIds(const CHeadlessHostWindow& host) {
  std::vector<WParam> ids;
  for (const Message& message : host.ReceivedMessages()) {
    if (message.code == WM_COMMAND) ids.push_back(LoWord(message.wParam));
  }
  return ids;
}

// The inner backend installs itself when it is created and puts the outer one back when its scope
// ends.
TEST(HeadlessBackendTest, InstalledBackendIsTheOneTheLayerFindsUntilItGoes) {
  CHeadlessBackend outer;
  InstallBackend(&outer);
  {
    CInstalledHeadlessBackend inner;
    EXPECT_EQ(Backend(), &inner);
  }
  EXPECT_EQ(Backend(), &outer);
  // The installed pointer refers to a local object, so it is cleared before that object goes.
  InstallBackend(nullptr);
}

TEST(HeadlessBackendTest, PostedMessagesWaitForThePumpAndKeepTheirOrder) {
  CHeadlessBackend backend;
  CHeadlessHostWindow& host = backend.CreateHostWindow();
  backend.SetActiveTopLevelWindow(&host);
  ASSERT_EQ(backend.ActiveTopLevelWindow(), &host);

  // One message goes through the active window and one straight to the host; both name the same
  // window and share one queue.
  backend.PostMessage(backend.ActiveTopLevelWindow(), CommandMessage(32780, 0));
  backend.PostMessage(&host, CommandMessage(1, 0));
  EXPECT_TRUE(host.ReceivedMessages().empty());
  EXPECT_EQ(backend.PendingMessageCount(), 2u);

  // A message posted while the pump runs is delivered in the same run, after the others.
  host.SetMessageListener([&](const Message& message) {
    if (LoWord(message.wParam) == 32780) backend.PostMessage(&host, CommandMessage(2, 0));
  });
  // Two messages were queued, and the listener adds a third while the first is delivered. It posts
  // for 32780 only, so its own message does not set off another and the pump comes to an end.
  EXPECT_EQ(backend.PumpMessages(), 3u);
  EXPECT_EQ(CommandIds(host), (std::vector<WParam>{32780, 1, 2}));
  EXPECT_EQ(backend.PumpMessages(), 0u);
}

// A posted press must do more than reach the window: the list has to act on it by selecting the
// row and telling the dialog.
TEST(HeadlessBackendTest, PostedClickReachesTheListsOwnProcessing) {
  CHeadlessBackend backend;
  auto dialog = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
  CRecordingHandler handler;
  dialog->SetMessageHandler(&handler);
  CHeadlessListView* list = dialog->FindListView(10);
  list->InsertItem(0, u"1");
  list->InsertItem(1, u"2");

  backend.PostMessage(list, LeftButtonDownMessage(Point{2, 38}));
  // Posting alone changes nothing; the mark moves to row 1 only with the pump.
  EXPECT_EQ(list->SelectionMark(), -1);
  backend.PumpMessages();
  EXPECT_EQ(list->SelectionMark(), 1);
  ASSERT_EQ(handler.OfCode(WM_NOTIFY).size(), 1u);  // the state change; no release, so no click
}

// Queues messages for a window that stays and for three that go, and expects only the first to
// arrive. The list is a child of the dialog, so destroying the dialog has to drop its messages
// too.
TEST(HeadlessBackendTest, MessagesForDestroyedWindowsAreDropped) {
  CHeadlessBackend backend;
  CHeadlessHostWindow& kept = backend.CreateHostWindow();
  CHeadlessHostWindow& closed = backend.CreateHostWindow();
  auto dialog = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
  CRecordingHandler handler;
  dialog->SetMessageHandler(&handler);
  IWindow* list = dialog->Child(10);

  backend.PostMessage(&closed, CommandMessage(1, 0));
  backend.PostMessage(&kept, CommandMessage(2, 0));
  backend.PostMessage(list, LeftButtonDownMessage(Point{2, 22}));
  backend.PostMessage(dialog.get(), SizeMessage(10, 10));
  backend.SetActiveTopLevelWindow(&closed);
  closed.Destroy();
  dialog->Destroy();
  // Destroying the dialog may itself have told the handler something; from here on it must stay
  // empty.
  handler.messages.clear();
  // Posting to a window already destroyed, or to none, is accepted and delivers nothing.
  backend.PostMessage(&closed, CommandMessage(3, 0));
  backend.PostMessage(nullptr, CommandMessage(4, 0));

  // The destroyed window was the active one, and the backend must not go on pointing at it.
  EXPECT_EQ(backend.ActiveTopLevelWindow(), nullptr);
  EXPECT_EQ(backend.PumpMessages(), 1u);
  EXPECT_EQ(CommandIds(kept), std::vector<WParam>{2});
  EXPECT_TRUE(closed.ReceivedMessages().empty());
  EXPECT_TRUE(handler.messages.empty());

  // A window deleted with messages still queued takes them along.
  auto other = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
  backend.PostMessage(other.get(), SizeMessage(1, 1));
  other.reset();
  // The count is read without pumping, so the message left the queue when the dialog was deleted,
  // not at delivery.
  EXPECT_EQ(backend.PendingMessageCount(), 0u);
}

TEST(HeadlessBackendTest, PostedNotificationKeepsItsPayloadUntilDelivered) {
  CHeadlessBackend backend;
  auto dialog = backend.CreateHeadlessDialog(SampleTemplate(), nullptr);
  CRecordingHandler handler;
  dialog->SetMessageHandler(&handler);
  {
    // Goes out of scope before the pump runs, so the backend needs a copy of its own; the bare
    // pointer would dangle by then.
    NotifyInfo info;
    info.idFrom = 10;
    info.code = NM_CLICK;
    info.item = 3;
    backend.PostMessage(dialog.get(), Message{WM_NOTIFY, 10, 0, &info});
  }
  backend.PumpMessages();
  ASSERT_EQ(handler.messages.size(), 1u);
  EXPECT_EQ(handler.messages[0].notify->item, 3);
}

TEST(HeadlessBackendTest, MessageBoxesAreRecordedAndAnswered) {
  CHeadlessBackend backend;
  // The queued answer serves the first box. The second finds none left and gets IDOK.
  backend.QueueMessageBoxAnswer(7);
  EXPECT_EQ(backend.MessageBox(nullptr, u"A critical internal error occurs.", u"Orvo Diagnostic Buffer",
                               MB_ICONERROR | MB_SYSTEMMODAL),
            7);
  EXPECT_EQ(backend.MessageBox(nullptr, u"InitCommonControlsEx() false!", u"", MB_OK), IDOK);

  ASSERT_EQ(backend.MessageBoxes().size(), 2u);
  const MessageBoxRecord& first = backend.MessageBoxes()[0];
  EXPECT_EQ(first.owner, nullptr);
  EXPECT_EQ(first.text, u"A critical internal error occurs.");
  EXPECT_EQ(first.caption, u"Orvo Diagnostic Buffer");
  // The flags are stored as passed: MB_ICONERROR is 0x10 and MB_SYSTEMMODAL is 0x1000.
  EXPECT_EQ(first.style, 0x1010u);
}

// The text is written as it stands, so %s is not treated as a format. The one letter outside
// ASCII, U+00FC, becomes the two bytes C3 BC.
TEST(HeadlessBackendTest, EchoedMessageBoxGoesToStandardErrorAsUtf8) {
  CHeadlessBackend backend;
  backend.SetEchoMessageBoxes(true);
  ::testing::internal::CaptureStderr();
  backend.MessageBox(nullptr, u"Modul f\u00fcr %s fehlt", u"Language Resource DLL Error in module VELMIRA",
                     MB_ICONERROR | MB_TOPMOST);
  backend.MessageBox(nullptr, u"InitCommonControlsEx() false!", u"", MB_OK);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Language Resource DLL Error in module VELMIRA: Modul f\xc3\xbcr %s fehlt\n"
            "InitCommonControlsEx() false!\n");
}

// One box has to stay one line of output. The pair \r\n turns into a single space, and so does a
// lone \n or \r.
TEST(HeadlessBackendTest, EchoedMessageBoxIsOneLineWithTheProgramsPrefix) {
  CHeadlessBackend backend;
  // The prefix is put in front of each line unchanged, so it brings its own colon and space.
  backend.SetEchoMessageBoxes(true, "orvo-diag: ");
  ::testing::internal::CaptureStderr();
  backend.MessageBox(nullptr, u"The event log could not be saved.\r\nNo space left on device", u"Orvo Diagnostic Buffer",
                     MB_ICONERROR);
  backend.MessageBox(nullptr, u"first\nsecond\rthird", u"", MB_OK);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "orvo-diag: Orvo Diagnostic Buffer: The event log could not be saved. No space left on device\n"
            "orvo-diag: first second third\n");
}

TEST(HeadlessBackendTest, SaveFileRequestsAreRecordedAndAnsweredInTurn) {
  CHeadlessBackend backend;
  backend.QueueSaveFileAnswer(u"/tmp/EventLog.txt");
  // An answer without a name stands for a user who cancels.
  backend.QueueSaveFileAnswer(std::nullopt);
  const SaveFileRequest request{nullptr, u"Text Files (*.txt)|*.txt||", u"txt", u"EventLog", 0x80E};

  EXPECT_EQ(backend.GetSaveFileName(request), u"/tmp/EventLog.txt");
  EXPECT_EQ(backend.GetSaveFileName(request), std::nullopt);
  EXPECT_EQ(backend.GetSaveFileName(request), std::nullopt);  // nothing queued: cancelled
  // Cancelled requests are recorded as well, with the flags and names they were made with.
  ASSERT_EQ(backend.SaveFileRequests().size(), 3u);
  EXPECT_EQ(backend.SaveFileRequests()[0].filter, u"Text Files (*.txt)|*.txt||");
  EXPECT_EQ(backend.SaveFileRequests()[0].initialName, u"EventLog");
  EXPECT_EQ(backend.SaveFileRequests()[0].flags, 0x80Eu);
}

TEST(HeadlessBackendTest, CursorChangesAreKept) {
  CHeadlessBackend backend;
  EXPECT_EQ(backend.CurrentCursor(), Cursor::Arrow);
  // Returns the cursor it replaces, which lets a caller put the old one back later.
  EXPECT_EQ(backend.SetCursor(Cursor::Wait), Cursor::Arrow);
  EXPECT_EQ(backend.CurrentCursor(), Cursor::Wait);
  EXPECT_EQ(backend.SetCursor(Cursor::Arrow), Cursor::Wait);
  // The history holds only what was set, so the arrow at the start is not in it.
  EXPECT_EQ(backend.CursorHistory(), (std::vector<Cursor>{Cursor::Wait, Cursor::Arrow}));
}

TEST(HeadlessBackendTest, ColoursContrastAndCommonControlsAreSettable) {
  CHeadlessBackend backend;
  // The defaults are fixed by the backend and do not depend on the machine the tests run on.
  EXPECT_EQ(backend.SysColor(COLOR_BTNFACE), Rgb(240, 240, 240));
  EXPECT_EQ(backend.SysColor(COLOR_WINDOWTEXT), Rgb(0, 0, 0));
  backend.SetSysColor(COLOR_BTNFACE, Rgb(212, 208, 200));
  EXPECT_EQ(backend.SysColor(COLOR_BTNFACE), Rgb(212, 208, 200));

  EXPECT_FALSE(backend.HighContrast());
  backend.SetHighContrast(true);
  EXPECT_TRUE(backend.HighContrast());

  EXPECT_TRUE(backend.InitCommonControls(ICC_WIN95_CLASSES | ICC_USEREX_CLASSES));
  backend.SetInitCommonControlsResult(false);
  EXPECT_FALSE(backend.InitCommonControls(0x2FF));
  // ICC_WIN95_CLASSES is 0xFF and ICC_USEREX_CLASSES 0x200, together 0x2FF, so both entries are
  // equal. The request that failed is recorded too.
  EXPECT_EQ(backend.InitCommonControlsRequests(), (std::vector<std::uint32_t>{0x2FF, 0x2FF}));
}

}  // namespace
}  // namespace platform::ui
