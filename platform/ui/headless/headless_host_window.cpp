/*
 * Implements a top-level window that logs its messages and then hands them to an optional
 * listener; destroying it takes its child dialogs down first, and a repeated Destroy does nothing.
 */
#include "platform/ui/headless/headless_host_window.h"

#include <utility>

#include "platform/ui/headless/headless_backend.h"

namespace platform::ui {
namespace {

HeadlessWindowDescription HostSpec(const Rect& screenRect, std::u16string title) {
  HeadlessWindowDescription description;
  description.text = std::move(title);
  description.placement = screenRect;
  description.visible = true;
  return description;
}

}  // namespace

CHeadlessHostWindow::CHeadlessHostWindow(CHeadlessBackend& owner, const Rect& screenRect, std::u16string title)
    : CHeadlessWindow(owner, nullptr, nullptr, HostSpec(screenRect, std::move(title))) {}

void CHeadlessHostWindow::Destroy() {
  if (IsDestroyed()) return;
  backend.DestroyChildDialogs(*this);
  MarkDestroyed();
}

LResult CHeadlessHostWindow::ProcessMessage(const Message& message) {
  Message copy = message;
  // The record outlives this call, while the pointers may lead to data that exists only during it;
  // the listener still gets the original message.
  copy.notify = nullptr;
  copy.sizingRect = nullptr;
  received.push_back(copy);
  if (listener) listener(message);
  return 0;
}

}  // namespace platform::ui
