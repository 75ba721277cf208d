#pragma once
#include "platform/ui/backend.h"

namespace platform::ui {

// Shows the platform's wait cursor for as long as it lives, then puts the previous cursor back.
class CWaitCursor {
 public:
  CWaitCursor() {
    if (backend_) previous_ = backend_->SetCursor(Cursor::Wait);
  }
  ~CWaitCursor() {
    if (backend_) backend_->SetCursor(previous_);
  }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  IBackend* backend_ = Backend();
  Cursor previous_ = Cursor::Arrow;
};

}  // namespace platform::ui
