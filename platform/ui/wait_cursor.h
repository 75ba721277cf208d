#pragma once
#include "platform/ui/backend.h"

namespace platform::ui {

// Shows the platform's wait cursor for as long as it lives, then puts the previous cursor back.
class CWaitCursor {
 public:
  CWaitCursor() {
    if (backend) previous = backend->SetCursor(Cursor::Wait);
  }
  ~CWaitCursor() {
    if (backend) backend->SetCursor(previous);
  }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  IBackend* backend = Backend();
  Cursor previous = Cursor::Arrow;
};

}  // namespace platform::ui
