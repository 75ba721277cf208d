#include "core/control_object.h"
#include "dialog/dialog_focus.h"
#include "interfaces/dialog_control_ids.h"

namespace orvo {
namespace {

using platform::ui::LResult;
using platform::ui::Message;
using platform::ui::NotifyInfo;

// The list's column header reports with control ID 0.
constexpr platform::ui::ControlId kHeaderId = 0;

bool IsKillFocusCommand(int code) {
  return code == platform::ui::BN_KILLFOCUS || code == platform::ui::EN_KILLFOCUS;
}

}  // namespace

std::optional<LResult> COrvoDiagnosticControl::HandleMessage(const Message& message) {
  using namespace platform::ui;
  // What the composite-control base does before the control's own table: the dialog's
  // initialisation, the focus, and noting the child that loses the focus.
  switch (message.code) {
    case WM_INITDIALOG:
      return 1;
    case WM_SETFOCUS:
      RestoreDialogFocus(*this);
      return 0;
    case WM_KILLFOCUS:
      if (embedding) embedding->OnFocusLeft();
      break;
    case WM_MOUSEACTIVATE:
      // The click itself goes on as usual once the control is the active object.
      if (embedding) embedding->OnMouseActivate();
      break;
    case WM_COMMAND:
      if (IsKillFocusCommand(HiWord(message.wParam))) NoteFocusLoss(*this, LoWord(message.wParam));
      break;
    case WM_NOTIFY:
      if (message.notify && message.notify->code == NM_KILLFOCUS) NoteFocusLoss(*this, message.notify->idFrom);
      break;
    default:
      break;
  }

  switch (message.code) {
    case WM_SIZE:
      LayOutDialog(LoWord(static_cast<std::uintptr_t>(message.lParam)),
                   HiWord(static_cast<std::uintptr_t>(message.lParam)));
      return 0;
    case WM_SIZING:
      if (!message.sizingRect) return std::nullopt;
      return LimitSizing(*message.sizingRect) ? 1 : 0;
    case WM_HELP:
      ShowGeneralHelp();
      return 1;
    case WM_NOTIFY:
      if (!message.notify) return std::nullopt;
      return RouteNotify(*message.notify);
    case WM_COMMAND:
      return RouteCommand(LoWord(message.wParam), HiWord(message.wParam));
    case WM_NCDESTROY:
      // The last message of the window: no wrapper may refer to its children afterwards. The
      // window object itself is let go of outside its own message, by DestroyControlWindow or
      // the next CreateControlWindow, because the backend may still be using it on the way out.
      ReleaseDialogControls();
      return 0;
    default:
      return std::nullopt;
  }
}

std::optional<LResult> COrvoDiagnosticControl::RouteNotify(const NotifyInfo& info) {
  using namespace platform::ui;
  if (info.idFrom == control_ids::kEventList && info.code == NM_CLICK) {
    OnListClick();
    return 0;
  }
  if (info.idFrom == control_ids::kEventList && info.code == LVN_ITEMCHANGED) {
    OnListItemChanged(info);
    return 0;
  }
  if (info.idFrom == control_ids::kEventList && info.code == LVN_GETDISPINFOW) {
    OnListDisplayText(info);
    return 0;
  }
  if (info.idFrom == kHeaderId && info.code == HDN_ITEMCLICKW) {
    SortEventList(info.item);
    return 0;
  }
  return std::nullopt;
}

std::optional<LResult> COrvoDiagnosticControl::RouteCommand(platform::ui::ControlId id, int code) {
  // Only the click is a command; double clicks and focus changes of the buttons are not.
  if (code != platform::ui::BN_CLICKED) return std::nullopt;
  switch (id) {
    case control_ids::kTextRadio:
      OnTextRadioClicked();
      return 0;
    case control_ids::kHexRadio:
      OnHexRadioClicked();
      return 0;
    case control_ids::kEventHelpButton:
      ShowEventHelp();
      return 0;
    case control_ids::kUpdateButton:
      OnUpdateClicked();
      return 0;
    case control_ids::kHelpButton:
      ShowGeneralHelp();
      return 0;
    case control_ids::kSaveButton:
      ExportEventLog();
      return 0;
    case control_ids::kCloseButton:
      RequestClose();
      return 0;
    case control_ids::kTimeDiffCheck:
      OnTimeDiffClicked();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace orvo
