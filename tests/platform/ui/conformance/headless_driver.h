#pragma once
#include <memory>
#include <string_view>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_list_view.h"
#include "platform/ui/window.h"

namespace platform::ui::conformance {

// Runs the scenarios on the headless backend: input goes through the same messages a real
// window gets, as the backend's own driving functions send them.
class CHeadlessDriver {
 public:
  // The dialog, shown, with its messages going to `handler`.
  IDialog& CreateDialog(const DialogTemplate& dialogTemplate, IMessageHandler& handler) {
    dialog = backend.CreateHeadlessDialog(dialogTemplate, nullptr);
    dialog->SetMessageHandler(&handler);
    dialog->Show(true);
    return *dialog;
  }

  // A press and a release of the left button at a point of the window's client area.
  void ClickAt(IWindow& window, Point clientPoint) { Headless(window).ClickAt(clientPoint); }
  // The key pressed while the window has the keyboard focus.
  void PressKey(IWindow& window, int virtualKey) { Headless(window).PressKey(virtualKey); }
  // The same with Shift held down.
  void PressShiftedKey(IWindow& window, int virtualKey) {
    backend.SetKeyDown(VK_SHIFT, true);
    Headless(window).PressKey(virtualKey);
    backend.SetKeyDown(VK_SHIFT, false);
  }
  // The keys of the text's characters, as the keyboard sends them to the window.
  void TypeText(IWindow& window, std::u16string_view text) {
    for (const char16_t character : text) PressKey(window, static_cast<int>(character));
  }
  void ClickHeader(IListView& list, int column) { dynamic_cast<CHeadlessListView&>(list).ClickHeader(column); }

 private:
  static CHeadlessWindow& Headless(IWindow& window) { return dynamic_cast<CHeadlessWindow&>(window); }

  CHeadlessBackend backend;
  std::unique_ptr<CHeadlessDialog> dialog;
};

}  // namespace platform::ui::conformance
