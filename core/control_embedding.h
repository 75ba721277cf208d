#pragma once
#include "platform/com/unknown.h"
#include "platform/ui/window.h"

namespace orvo {

// The container-facing side of the control object (in-place activation, drawing, persistence,
// class information), provided by the component module's embedding. The control asks it for the
// interfaces it does not implement itself, after its own, in the order a request is matched.
class IControlEmbedding {
 public:
  virtual ~IControlEmbedding() = default;
  // The interface pointer of the same object, without a reference added, or null.
  virtual void* FindInterface(const IID& iid) = 0;
  // The window of the container's in-place site, or null.
  virtual platform::ui::IWindow* SiteWindow() const = 0;
  // A mouse button went down in the control's window: an object active in place becomes the
  // container's active object, as a click makes any control.
  virtual void OnMouseActivate() = 0;
  // The keyboard focus left the control's window and its children for a window outside it: the
  // control's site is told.
  virtual void OnFocusLeft() = 0;
};

}  // namespace orvo
