#pragma once
#include <optional>

#include "platform/ui/headless/headless_window.h"

namespace platform::ui {

// A push button, check box or radio button of a dialog. Every check box and radio button is
// automatic: a click changes its state before the dialog hears BN_CLICKED. A click checks a
// check box that is not checked (unchecked or indeterminate) and clears a checked one; it checks
// a radio button and clears the other radio buttons of its group.
class CHeadlessButton : public CHeadlessWindow, public IButton {
 public:
  CHeadlessButton(CHeadlessBackend& backend, CHeadlessDialog& dialog, HeadlessWindowDescription description);

  // Push buttons have no check state; setting one is ignored.
  CheckState Check() const override { return check; }
  void SetCheck(CheckState state) override;
  void SetImage(const std::optional<Image>& newImage) override { image = newImage; }
  std::optional<Image> ImageShown() const override { return image; }

  IButton* AsButton() override { return this; }

 protected:
  LResult ProcessMessage(const Message& message) override;

 private:
  void Clicked();

  CheckState check = CheckState::Unchecked;
  std::optional<Image> image;
  bool pressed = false;
};

}  // namespace platform::ui
