#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/headless/headless_window.h"

namespace platform::ui {

// A top-level window that stands for a container's window or a host application's main window.
// It records every message it gets, sent at once or delivered from the queue, in order; the
// recorded copies keep the code and the parameters, not the pointers of a notification or a
// sizing rectangle. Its client area is the whole window.
class CHeadlessHostWindow : public CHeadlessWindow {
 public:
  CHeadlessHostWindow(CHeadlessBackend& backend, const Rect& screenRect, std::u16string title);

  const std::vector<Message>& ReceivedMessages() const { return received; }
  void ClearReceivedMessages() { received.clear(); }
  // Called with each message after it is recorded (a host's own reaction, e.g. closing a feature).
  void SetMessageListener(std::function<void(const Message&)> newListener) { listener = std::move(newListener); }
  // Destroys the window and, first, every dialog created as its child; queued messages for it
  // are dropped, and it stops being the active top-level window.
  void Destroy();

 protected:
  LResult ProcessMessage(const Message& message) override;

 private:
  std::vector<Message> received;
  std::function<void(const Message&)> listener;
};

}  // namespace platform::ui
