#include "core/control_object.h"
#include "platform/ole/colour.h"
#include "platform/ui/backend.h"
#include "server/orvo_control_embedding.h"

namespace orvo {

// In place the control is always a window of its own, a child of the site's window: activation
// makes that window (the dialog, initialised once per window) and deactivation destroys it, so a
// later activation starts again with a new window.

HRESULT COrvoControlEmbedding::ActivateInPlace(bool uiActivate, platform::ui::IWindow* parent,
                                               const platform::ui::Rect* placement) {
  if (!clientSite) return E_UNEXPECTED;
  if (!inPlaceActive) {
    // A local pointer leaves inPlaceSite and the flag untouched until the site agrees; S_FALSE
    // from CanInPlaceActivate counts as a refusal.
    platform::ComPtr<IOleInPlaceSite> site;
    if (FAILED(clientSite.As(site)) || !site) return E_FAIL;
    if (site->CanInPlaceActivate() != S_OK) return E_FAIL;
    inPlaceSite = site;
    inPlaceActive = true;
    inPlaceSite->OnInPlaceActivate();
  }

  if (!control.ControlWindow()) {
    platform::ui::IWindow* siteWindow = parent;
    // The caller's parent wins over the site's own window. If neither gives one, no dialog is
    // created and the failure branch below undoes the activation.
    if (!siteWindow && FAILED(inPlaceSite->GetWindow(&siteWindow))) siteWindow = nullptr;
    platform::ui::Rect clip;
    OLEINPLACEFRAMEINFO frameInfo;
    frame.Reset();
    documentWindow.Reset();
    inPlaceSite->GetWindowContext(frame.ReleaseAndGetAddressOf(), documentWindow.ReleaseAndGetAddressOf(), &position,
                                  &clip, &frameInfo);
    // GetWindowContext was handed position to fill; an explicit placement overrides it.
    if (placement) position = *placement;
    platform::ui::IDialog* window = siteWindow ? control.CreateControlWindow(siteWindow) : nullptr;
    if (!window) {
      InPlaceDeactivate();
      return E_FAIL;
    }
    ApplyAmbientBackground();
    window->Move(position, true);
  } else if (platform::ui::IDialog* window = control.ControlWindow(); !window->IsVisible()) {
    window->Show(true);
  }

  if (uiActivate && !uiActive) {
    const HRESULT hr = ActivateUserInterface();
    if (FAILED(hr)) return hr;
  }
  clientSite->ShowObject();
  return S_OK;
}

void COrvoControlEmbedding::OnMouseActivate() {
  if (inPlaceActive && !uiActive) ActivateUserInterface(ActivationFocus::LeftToTheClick);
}

// Focus is reported only while in place, and a site without IOleControlSite is passed over without
// an error.
void COrvoControlEmbedding::OnFocusLeft() {
  platform::ComPtr<IOleControlSite> site;
  if (!inPlaceActive || !clientSite || FAILED(clientSite.As(site)) || !site) return;
  site->OnFocus(false);
}

HRESULT COrvoControlEmbedding::ActivateUserInterface(ActivationFocus focus) {
  // Set before the calls out, so an OnMouseActivate that arrives during them does not start a
  // second activation.
  uiActive = true;
  inPlaceSite->OnUIActivate();
  platform::ui::IDialog* window = control.ControlWindow();
  if (focus == ActivationFocus::ToWindow && window && !window->HasFocus()) window->SetFocus();
  auto* self = static_cast<IOleInPlaceActiveObject*>(this);
  if (frame) frame->SetActiveObject(self, nullptr);
  if (documentWindow) documentWindow->SetActiveObject(self, nullptr);
  // The control asks for no tools space of its own.
  if (frame) frame->SetBorderSpace(nullptr);
  if (documentWindow) documentWindow->SetBorderSpace(nullptr);
  return S_OK;
}

HRESULT COrvoControlEmbedding::UIDeactivate() {
  if (!uiActive) return S_OK;
  uiActive = false;
  if (documentWindow) documentWindow->SetActiveObject(nullptr, nullptr);
  if (frame) frame->SetActiveObject(nullptr, nullptr);
  if (inPlaceSite) inPlaceSite->OnUIDeactivate(false);
  return S_OK;
}

// UIDeactivate must run first, since it still needs the frame, document window and site that are
// given up below. Clearing inPlaceActive before the window goes keeps OnFocusLeft silent if
// destroying it takes the focus away.
HRESULT COrvoControlEmbedding::InPlaceDeactivate() {
  if (!inPlaceActive) return S_OK;
  UIDeactivate();
  inPlaceActive = false;
  control.DestroyControlWindow();
  // The site may release the object while it hears of the deactivation.
  const platform::ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite);
  frame.Reset();
  documentWindow.Reset();
  site->OnInPlaceDeactivate();
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetWindow(platform::ui::IWindow** window) {
  if (!window) return E_POINTER;
  *window = control.ControlWindow();
  return *window ? S_OK : E_FAIL;
}

// The position is kept even without a window, though creating one asks the site for it again. The
// clip rectangle is ignored.
HRESULT COrvoControlEmbedding::SetObjectRects(const platform::ui::Rect* newPosition, const platform::ui::Rect*) {
  if (!newPosition) return E_POINTER;
  position = *newPosition;
  if (platform::ui::IDialog* window = control.ControlWindow()) window->Move(position, true);
  return S_OK;
}

HRESULT COrvoControlEmbedding::TranslateAccelerator(const platform::ui::Message*) {
  // The dialog's own window moves among its children; the container keeps every other key.
  return S_FALSE;
}

void COrvoControlEmbedding::ApplyAmbientBackground() {
  platform::ui::IDialog* window = control.ControlWindow();
  if (!window) return;
  const platform::ui::IBackend* backend = platform::ui::Backend();
  if (backend && backend->HighContrast()) {
    window->SetBackgroundColour(std::nullopt);
    return;
  }
  window->SetBackgroundColour(platform::ole::AmbientBackColour(clientSite.Get()));
}

void COrvoControlEmbedding::RequestRepaint() {
  if (platform::ui::IDialog* window = control.ControlWindow()) {
    window->RedrawNow();
    return;
  }
  // SetAdvise zeroes viewAspects when the sink is removed. The index -1 reports the whole aspect
  // as changed.
  if (viewSink && (viewAspects & DVASPECT_CONTENT) != 0) viewSink->OnViewChange(DVASPECT_CONTENT, -1);
}

}  // namespace orvo
