#pragma once
#include <optional>
#include <string>

#include "platform/ui/dialog_template.h"
#include "platform/ui/qt/qt_window.h"

class QAbstractButton;

namespace platform::ui {

class CQtDialog;

// A push button (QPushButton), check box (QCheckBox) or radio button (QRadioButton).
//
// A click on an enabled button first changes an automatic button's state, as the platform's
// buttons do, then sends WM_COMMAND BN_CLICKED to the dialog:
// - an automatic check box toggles between checked and unchecked (from indeterminate it becomes
//   checked); SetCheck(Indeterminate) makes it show the third state;
// - an automatic radio button becomes checked and unchecks the automatic radio buttons of its
//   group (the children from one with WS_GROUP up to the next one); a checked one stays checked;
// - other buttons keep their state.
// SetCheck changes only the one button and notifies nothing. Losing the keyboard focus sends
// WM_COMMAND BN_KILLFOCUS. A left-button press (or double click) then a release inside the
// button, sent as messages, is a click too.
class CQtButton : public CQtWindow, public IButton {
 public:
  CQtButton(CQtDialog& dialog, QWidget* parent, const ChildTemplate& child, int group);

  IButton* AsButton() override { return this; }
  void SetText(std::u16string_view text) override;
  std::u16string Text() const override { return IsGone() ? std::u16string() : caption; }
  LResult SendMessage(const Message& message) override;
  void OnFocusLost() override;

  CheckState Check() const override;
  void SetCheck(CheckState state) override;
  // The picture is shown at its own size; a BS_BITMAP button shows the picture instead of its
  // caption, any other button beside it.
  void SetImage(const std::optional<Image>& image) override;
  std::optional<Image> ImageShown() const override { return IsGone() ? std::nullopt : image; }

 private:
  QAbstractButton* Button() const;
  void ShowCaption();

  CQtDialog& dialog;
  ChildKind kind;
  std::uint32_t style = 0;
  std::u16string caption;
  std::optional<Image> image;
  bool pressed = false;
};

}  // namespace platform::ui
