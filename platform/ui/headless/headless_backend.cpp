/*
 * Runs windows, focus, prompts and message delivery in memory. Windows sit in a registry keyed by
 * address; PostMessage and PumpMessages both look the target up there before using it. Message
 * boxes and save-file requests are recorded first, then answered from queues filled beforehand.
 * Dialogs are listed without being owned, while host windows belong to the backend.
 */
#include "platform/ui/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/utf.h"

namespace platform::ui {
namespace {

// With these units a template rectangle 50 wide and 14 high becomes 75 by 23 pixels (14 x 13 / 8 =
// 22.75, rounded).
constexpr Size kDefaultBaseUnits{6, 13};

// The dialog a window belongs to: the dialog itself or the dialog of a child.
CHeadlessDialog* DialogOf(CHeadlessWindow* window) {
  if (!window) return nullptr;
  return window->Dialog() ? window->Dialog() : CHeadlessDialog::From(window);
}

}  // namespace

void CHeadlessBackend::SetFocusWindow(CHeadlessWindow* window) {
  // The dialog losing the focus has to be found before focusWindow is overwritten. The handler
  // then runs with the new focus already in place, and a move between two children of one dialog
  // sends nothing.
  CHeadlessDialog* left = DialogOf(focusWindow);
  focusWindow = window;
  if (left && left != DialogOf(window) && !left->IsDestroyed()) left->Deliver(Message{WM_KILLFOCUS});
}

CHeadlessBackend::CHeadlessBackend() {
  sysColors[COLOR_BTNFACE] = Rgb(240, 240, 240);
  sysColors[COLOR_WINDOWTEXT] = Rgb(0, 0, 0);
}

// The host windows go first, while the registry they leave is still there.
CHeadlessBackend::~CHeadlessBackend() { hostWindows.clear(); }

bool CHeadlessBackend::InitCommonControls(std::uint32_t classes) {
  initCommonControlsRequests.push_back(classes);
  return initCommonControlsResult;
}

std::unique_ptr<IDialog> CHeadlessBackend::CreateDialog(const DialogTemplate& dialogTemplate, IWindow* parent) {
  return CreateHeadlessDialog(dialogTemplate, parent);
}

std::unique_ptr<CHeadlessDialog> CHeadlessBackend::CreateHeadlessDialog(const DialogTemplate& dialogTemplate,
                                                                        IWindow* parent) {
  // The units are read once, at creation, so SetDialogBaseUnits has to be called before the dialog
  // is made.
  const Size units = DialogBaseUnits(dialogTemplate.fontFace, dialogTemplate.fontPointSize);
  return std::make_unique<CHeadlessDialog>(*this, dialogTemplate, parent, units);
}

Size CHeadlessBackend::DialogBaseUnits(std::u16string_view fontFace, int pointSize) {
  // Face and size must both match exactly: units set for 8 points do not serve the same face at 9.
  const auto found = baseUnits.find({std::u16string(fontFace), pointSize});
  return found == baseUnits.end() ? kDefaultBaseUnits : found->second;
}

void CHeadlessBackend::SetDialogBaseUnits(std::u16string_view fontFace, int pointSize, Size units) {
  baseUnits[{std::u16string(fontFace), pointSize}] = units;
}

int CHeadlessBackend::MessageBox(IWindow* owner, std::u16string_view text, std::u16string_view caption,
                                 std::uint32_t style) {
  messageBoxes.push_back(MessageBoxRecord{owner, std::u16string(text), std::u16string(caption), style});
  if (echoMessageBoxes) {
    // Prefix "app: ", caption "Setup" and text "Done" give "app: Setup: Done".
    std::string line = echoPrefix + (caption.empty() ? ToUtf8(text) : ToUtf8(caption) + ": " + ToUtf8(text));
    std::string oneLine;
    oneLine.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\r' && line[i] != '\n') {
        oneLine += line[i];
        continue;
      }
      // Skips the second half of a CR LF pair, so "a\r\nb" becomes "a b" with one blank. Working
      // on bytes is enough, as UTF-8 never uses these two values inside a longer character.
      if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
      oneLine += ' ';
    }
    oneLine += '\n';
    std::fputs(oneLine.c_str(), stderr);
  }
  if (messageBoxAnswers.empty()) return IDOK;
  const int answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

std::optional<std::u16string> CHeadlessBackend::GetSaveFileName(const SaveFileRequest& request) {
  saveFileRequests.push_back(request);
  if (saveFileAnswers.empty()) return std::nullopt;
  // A queued nullopt cancels just as an empty queue does, but it uses up one entry.
  std::optional<std::u16string> answer = std::move(saveFileAnswers.front());
  saveFileAnswers.pop_front();
  return answer;
}

Cursor CHeadlessBackend::SetCursor(Cursor newCursor) {
  cursorHistory.push_back(newCursor);
  // Returns the cursor shown before, so a caller can put it back; that second call enters the
  // history too.
  return std::exchange(cursor, newCursor);
}

void CHeadlessBackend::PostMessage(IWindow* target, const Message& message) {
  // The target is only compared by address here, so a null or unknown pointer is dropped without
  // being dereferenced.
  const auto found = windows.find(target);
  if (found == windows.end() || found->second->IsDestroyed()) return;
  PostedMessage posted{target, message, std::nullopt, std::nullopt};
  // The message merely points at its notification and sizing rectangle, which may be gone by the
  // time of the pump. Their contents are copied and the borrowed pointers cleared; PumpMessages
  // attaches the copies again.
  if (message.notify) posted.notify = *message.notify;
  if (message.sizingRect) posted.sizingRect = *message.sizingRect;
  posted.message.notify = nullptr;
  posted.message.sizingRect = nullptr;
  queue.push_back(std::move(posted));
}

ColorRef CHeadlessBackend::SysColor(int index) const {
  const auto found = sysColors.find(index);
  return found == sysColors.end() ? Rgb(0, 0, 0) : found->second;
}

CHeadlessHostWindow& CHeadlessBackend::CreateHostWindow(const Rect& screenRect, std::u16string title) {
  hostWindows.push_back(std::make_unique<CHeadlessHostWindow>(*this, screenRect, std::move(title)));
  return *hostWindows.back();
}

std::size_t CHeadlessBackend::PumpMessages() {
  std::size_t delivered = 0;
  while (!queue.empty()) {
    // The entry leaves the queue before it is sent, because the handler may post more messages or
    // destroy windows, and both change the queue. The local copy also keeps the attached data
    // alive during the call.
    PostedMessage posted = std::move(queue.front());
    queue.pop_front();
    const auto found = windows.find(posted.target);
    if (found == windows.end() || found->second->IsDestroyed()) continue;
    Message message = posted.message;
    if (posted.notify) message.notify = &*posted.notify;
    if (posted.sizingRect) message.sizingRect = &*posted.sizingRect;
    found->second->SendMessage(message);
    ++delivered;
  }
  return delivered;
}

void CHeadlessBackend::SetTextMeasurer(TextMeasurer newMeasurer) {
  measurer = newMeasurer ? std::move(newMeasurer) : TextMeasurer(DefaultTextMeasure);
}

void CHeadlessBackend::RegisterWindow(CHeadlessWindow& window) {
  // The key is the address of the IWindow part, the pointer callers pass to PostMessage, which can
  // differ from the address of the CHeadlessWindow itself.
  windows[static_cast<IWindow*>(&window)] = &window;
}

void CHeadlessBackend::UnregisterWindow(CHeadlessWindow& window) { windows.erase(static_cast<IWindow*>(&window)); }

void CHeadlessBackend::ForgetWindow(CHeadlessWindow& window) {
  IWindow* asWindow = &window;
  // Cleared directly rather than through SetFocusWindow, so forgetting a window delivers no
  // WM_KILLFOCUS.
  if (focusWindow == &window) focusWindow = nullptr;
  if (activeWindow == asWindow) activeWindow = nullptr;
  std::erase_if(queue, [asWindow](const PostedMessage& posted) { return posted.target == asWindow; });
}

void CHeadlessBackend::UnregisterDialog(CHeadlessDialog& dialog) { std::erase(dialogs, &dialog); }

void CHeadlessBackend::DestroyChildDialogs(const CHeadlessHostWindow& host) {
  // Collected first, since destroying a dialog can change the dialogs list while it is being
  // walked.
  std::vector<CHeadlessDialog*> children;
  for (CHeadlessDialog* dialog : dialogs) {
    if (dialog->Parent() == static_cast<const IWindow*>(&host)) children.push_back(dialog);
  }
  // A handler may delete its dialog while it is destroyed, so each one is looked up again.
  for (CHeadlessDialog* child : children) {
    if (std::find(dialogs.begin(), dialogs.end(), child) != dialogs.end()) child->Destroy();
  }
}

}  // namespace platform::ui
