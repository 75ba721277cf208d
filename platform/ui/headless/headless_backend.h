#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_host_window.h"
#include "platform/ui/headless/text_measurer.h"

namespace platform::ui {

struct MessageBoxRecord {
  IWindow* owner = nullptr;
  std::u16string text;
  std::u16string caption;
  std::uint32_t style = 0;
};

// The in-memory window system of the tests and the command line: deterministic, with every
// answer a user would give (message boxes, the save-file dialog) scripted by the caller. The
// backend outlives every window it creates.
class CHeadlessBackend : public IBackend {
 public:
  CHeadlessBackend();
  ~CHeadlessBackend() override;
  CHeadlessBackend(const CHeadlessBackend&) = delete;
  CHeadlessBackend& operator=(const CHeadlessBackend&) = delete;

  // IBackend.
  // Records the classes asked for; answers what SetInitCommonControlsResult said (true).
  bool InitCommonControls(std::uint32_t classes) override;
  std::unique_ptr<IDialog> CreateDialog(const DialogTemplate& dialogTemplate, IWindow* parent) override;
  // 6 x 13 for every font unless SetDialogBaseUnits says otherwise.
  Size DialogBaseUnits(std::u16string_view fontFace, int pointSize) override;
  // Records the box and answers the next queued answer, IDOK when none is queued.
  int MessageBox(IWindow* owner, std::u16string_view text, std::u16string_view caption, std::uint32_t style) override;
  // Records the request and answers the next queued answer, cancel when none is queued.
  std::optional<std::u16string> GetSaveFileName(const SaveFileRequest& request) override;
  Cursor CurrentCursor() const override { return cursor; }
  Cursor SetCursor(Cursor newCursor) override;
  IWindow* ActiveTopLevelWindow() override { return activeWindow; }
  // Only windows of this backend receive posted messages; a message for a window that is
  // unknown or destroyed is dropped, now or when the window is destroyed before the pump.
  void PostMessage(IWindow* target, const Message& message) override;
  // The keys SetKeyDown holds.
  bool IsKeyDown(int virtualKey) const override { return heldKeys.count(virtualKey) > 0; }
  // COLOR_BTNFACE is RGB 240, 240, 240 and COLOR_WINDOWTEXT black until changed; other
  // indexes are black.
  ColorRef SysColor(int index) const override;
  bool HighContrast() const override { return highContrast; }

  // Windows.
  std::unique_ptr<CHeadlessDialog> CreateHeadlessDialog(const DialogTemplate& dialogTemplate, IWindow* parent);
  // A top-level window owned by the backend, visible, at the rectangle on the screen.
  CHeadlessHostWindow& CreateHostWindow(const Rect& screenRect = Rect::FromXYWH(0, 0, 800, 600),
                                        std::u16string title = std::u16string());
  // Any window, or null; a headless window stops being active when it is destroyed.
  void SetActiveTopLevelWindow(IWindow* window) { activeWindow = window; }
  // The dialog created last that still exists (destroyed or not), or null.
  CHeadlessDialog* LatestDialog() const { return dialogs.empty() ? nullptr : dialogs.back(); }
  // The window with the keyboard focus, or null.
  CHeadlessWindow* FocusWindow() const { return focusWindow; }

  // The message loop: delivers the queued messages in the order they were posted, including
  // those posted while delivering, each to its window's own processing. Returns how many were
  // delivered.
  std::size_t PumpMessages();
  std::size_t PendingMessageCount() const { return queue.size(); }

  // Text measurement. An empty measurer puts back DefaultTextMeasure.
  void SetTextMeasurer(TextMeasurer measurer);
  const TextMeasurer& Measurer() const { return measurer; }
  // With false, GetDrawingSurface yields null on every window.
  void SetDrawingSurfacesAvailable(bool available) { surfacesAvailable = available; }
  bool DrawingSurfacesAvailable() const { return surfacesAvailable; }
  void SetDialogBaseUnits(std::u16string_view fontFace, int pointSize, Size baseUnits);

  // Message boxes.
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes; }
  void QueueMessageBoxAnswer(int answer) { messageBoxAnswers.push_back(answer); }
  // Writes each box to standard error as UTF-8, one line "PREFIXcaption: text" (the text alone
  // without caption), its line breaks each made one blank, so that a program's messages stay one
  // line each, all beginning with the program's name.
  void SetEchoMessageBoxes(bool echo, std::string linePrefix = {}) {
    echoMessageBoxes = echo;
    echoPrefix = std::move(linePrefix);
  }

  // The save-file dialog: a path confirms, nothing cancels.
  const std::vector<SaveFileRequest>& SaveFileRequests() const { return saveFileRequests; }
  void QueueSaveFileAnswer(std::optional<std::u16string> path) { saveFileAnswers.push_back(std::move(path)); }

  // Every cursor given to SetCursor, in order. The cursor starts as the arrow.
  const std::vector<Cursor>& CursorHistory() const { return cursorHistory; }

  // Holds a key down, or lets it go, for what IsKeyDown answers.
  void SetKeyDown(int virtualKey, bool down) {
    if (down)
      heldKeys.insert(virtualKey);
    else
      heldKeys.erase(virtualKey);
  }
  void SetSysColor(int index, ColorRef colour) { sysColors[index] = colour; }
  void SetHighContrast(bool on) { highContrast = on; }
  void SetInitCommonControlsResult(bool result) { initCommonControlsResult = result; }
  const std::vector<std::uint32_t>& InitCommonControlsRequests() const { return initCommonControlsRequests; }

 private:
  friend class CHeadlessWindow;
  friend class CHeadlessDialog;
  friend class CHeadlessHostWindow;

  struct PostedMessage {
    IWindow* target = nullptr;
    Message message;
    std::optional<NotifyInfo> notify;
    std::optional<Rect> sizingRect;
  };

  void RegisterWindow(CHeadlessWindow& window);
  void UnregisterWindow(CHeadlessWindow& window);
  // The window is gone for the user: no focus, not active, nothing queued for it.
  void ForgetWindow(CHeadlessWindow& window);
  // A dialog whose window and children all lose the focus to a window outside it gets
  // WM_KILLFOCUS.
  void SetFocusWindow(CHeadlessWindow* window);
  void RegisterDialog(CHeadlessDialog& dialog) { dialogs.push_back(&dialog); }
  void UnregisterDialog(CHeadlessDialog& dialog);
  void DestroyChildDialogs(const CHeadlessHostWindow& host);

  std::unordered_map<const IWindow*, CHeadlessWindow*> windows;
  std::vector<CHeadlessDialog*> dialogs;
  std::vector<std::unique_ptr<CHeadlessHostWindow>> hostWindows;
  std::deque<PostedMessage> queue;
  CHeadlessWindow* focusWindow = nullptr;
  IWindow* activeWindow = nullptr;

  TextMeasurer measurer = DefaultTextMeasure;
  bool surfacesAvailable = true;
  std::map<std::pair<std::u16string, int>, Size> baseUnits;

  std::vector<MessageBoxRecord> messageBoxes;
  std::deque<int> messageBoxAnswers;
  std::string echoPrefix;
  bool echoMessageBoxes = false;
  std::vector<SaveFileRequest> saveFileRequests;
  std::deque<std::optional<std::u16string>> saveFileAnswers;
  Cursor cursor = Cursor::Arrow;
  std::vector<Cursor> cursorHistory;
  std::unordered_map<int, ColorRef> sysColors;
  std::set<int> heldKeys;
  bool highContrast = false;
  bool initCommonControlsResult = true;
  std::vector<std::uint32_t> initCommonControlsRequests;
};

// A headless backend installed as the process's backend for as long as it lives; the backend
// installed before comes back afterwards.
class CInstalledHeadlessBackend : public CHeadlessBackend {
 public:
  CInstalledHeadlessBackend() : previous(Backend()) { InstallBackend(this); }
  ~CInstalledHeadlessBackend() override { InstallBackend(previous); }

 private:
  IBackend* previous = nullptr;
};

}  // namespace platform::ui
