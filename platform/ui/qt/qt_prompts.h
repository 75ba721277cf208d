#pragma once
#include <QString>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/backend.h"

namespace platform::ui {

struct MessageBoxRequest {
  IWindow* owner = nullptr;
  std::u16string text;
  std::u16string caption;
  std::uint32_t style = 0;
};

// The modal questions the backend puts to the user. The Qt backend asks through CQtPrompts;
// a test, or a run without a user, puts CScriptedPrompts in its place.
class IPrompts {
 public:
  virtual ~IPrompts() = default;
  virtual int MessageBox(const MessageBoxRequest& request) = 0;
  virtual std::optional<std::u16string> GetSaveFileName(const SaveFileRequest& request) = 0;
};

// QMessageBox and QFileDialog, modal over the owner's window (or the active window without an
// owner). The message box shows its text as plain text with one OK button and the icon of the
// style (MB_ICONERROR and its kin), stays on top with MB_TOPMOST and is application-modal; it
// answers IDOK however it is closed. The save dialog asks for a file that need not exist with the
// request's filter, default suffix and initial name, and asks before replacing a file only with
// OFN_OVERWRITEPROMPT. With OFN_PATHMUSTEXIST a name in a folder that does not exist is refused
// with a warning naming the folder, and the dialog asks again.
class CQtPrompts : public IPrompts {
 public:
  int MessageBox(const MessageBoxRequest& request) override;
  std::optional<std::u16string> GetSaveFileName(const SaveFileRequest& request) override;
};

// Answers without a user and keeps every request. Each message box is answered IDOK; each
// save-file dialog with the next queued answer, or, when none is queued, with the standing
// answer (none: cancelled). With an echo stream every message box is also written there as
// "caption: text" (the text alone without a caption) in UTF-8.
class CScriptedPrompts : public IPrompts {
 public:
  int MessageBox(const MessageBoxRequest& request) override;
  std::optional<std::u16string> GetSaveFileName(const SaveFileRequest& request) override;

  void QueueSaveAnswer(std::optional<std::u16string> path) { saveAnswers.push_back(std::move(path)); }
  void SetStandingSaveAnswer(std::optional<std::u16string> path) { standingSaveAnswer = std::move(path); }
  void EchoTo(std::FILE* stream) { echo = stream; }

  const std::vector<MessageBoxRequest>& MessageBoxes() const { return messageBoxes; }
  const std::vector<SaveFileRequest>& SaveRequests() const { return saveRequests; }

 private:
  std::vector<MessageBoxRequest> messageBoxes;
  std::vector<SaveFileRequest> saveRequests;
  std::deque<std::optional<std::u16string>> saveAnswers;
  std::optional<std::u16string> standingSaveAnswer;
  std::FILE* echo = nullptr;
};

// The platform's filter list ("Text Files (*.txt)|*.txt|All Files|*.*||": display names and
// patterns separated by bars, patterns by semicolons) as QFileDialog's name filters: each
// display name without a pattern list of its own in parentheses, followed by its patterns in
// parentheses and separated by spaces ("Text Files (*.txt)", "All Files (*.*)"). The list ends
// at its first empty entry; a name whose patterns are only blanks is left out.
QStringList QtNameFilters(std::u16string_view filter);

}  // namespace platform::ui
