/*
 * Creates a control from its ProgID, ties it to a site held in the same object, and takes it down
 * again in a fixed order. Create gathers the interfaces the other methods rely on before it sets
 * the site. Position and colour changes go to the site first and then to the control, which may
 * read them back from the site.
 */
#include "host/container/embedded_control.h"

#include "platform/activation/activation.h"

namespace orvo::host {

CEmbeddedControl::CEmbeddedControl(platform::ui::IWindow& containerWindow, platform::ui::Rect position)
    : site(containerWindow, position) {}

std::unique_ptr<CEmbeddedControl> CEmbeddedControl::Create(platform::ui::IWindow& containerWindow,
                                                           platform::ui::Rect position, HRESULT& result,
                                                           std::u16string_view progId) {
  // Owned from the start, so each early return below runs the destructor on whatever has been
  // obtained so far.
  std::unique_ptr<CEmbeddedControl> control(new CEmbeddedControl(containerWindow, position));
  CLSID clsid{};
  result = platform::CLSIDFromProgID(progId, &clsid);
  if (FAILED(result)) return nullptr;
  result = platform::CoCreateInstance(clsid, nullptr, IUnknown::Iid, control->object.ReleaseAndGetVoidAddress());
  if (FAILED(result)) return nullptr;
  const platform::ComPtr<IUnknown>& object = control->object;
  // All five queries run before the loop looks at them; the first failure in this order is the one
  // reported.
  for (HRESULT hr : {object.As(control->oleObject), object.As(control->automation), object.As(control->featureAccess),
                     object.As(control->featureCallback), object.As(control->helpAccess)}) {
    if (FAILED(hr)) {
      result = hr;
      return nullptr;
    }
  }
  // The control asks for its site before anything else.
  result = control->oleObject->SetClientSite(&control->site);
  if (FAILED(result)) return nullptr;
  return control;
}

CEmbeddedControl::~CEmbeddedControl() {
  // Without this interface no site was ever set, so there is nothing to undo.
  if (!oleObject) return;
  // A control still connected stays held by its host's callback registration and holds the host
  // in turn; the feature and the help service end when the container lets go of the control.
  std::int32_t error = 0;
  if (featureAccess) featureAccess->DisconnectFeature(&error);
  if (helpAccess) helpAccess->ReleaseHelpHost(&error);
  Deactivate();
  oleObject->Close(OLECLOSE_NOSAVE);
  // The site is part of this object and its count never frees it, so the control has to drop its
  // pointer before the site goes.
  oleObject->SetClientSite(nullptr);
}

HRESULT CEmbeddedControl::Activate() {
  // A copy, so the rectangle passed to DoVerb stays the same even if the control changes the
  // site's position while activating.
  const platform::ui::Rect position = site.Position();
  platform::ui::IWindow* parent = nullptr;
  site.GetWindow(&parent);
  return oleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site, 0, parent, &position);
}

HRESULT CEmbeddedControl::Deactivate() {
  platform::ComPtr<IOleInPlaceObject> inPlace;
  if (FAILED(object.As(inPlace))) return E_NOINTERFACE;
  return inPlace->InPlaceDeactivate();
}

platform::ui::IWindow* CEmbeddedControl::Window() const {
  platform::ComPtr<IOleInPlaceObject> inPlace;
  // Null means that the control has no in-place interface or gave no window.
  if (FAILED(object.As(inPlace))) return nullptr;
  platform::ui::IWindow* window = nullptr;
  if (FAILED(inPlace->GetWindow(&window))) return nullptr;
  return window;
}

void CEmbeddedControl::SetPosition(platform::ui::Rect position) {
  // Stored even if the control can't take it now, so that a later Activate uses it.
  site.SetPosition(position);
  platform::ComPtr<IOleInPlaceObject> inPlace;
  if (SUCCEEDED(object.As(inPlace))) inPlace->SetObjectRects(&position, &position);
}

void CEmbeddedControl::SetBackColour(std::optional<platform::ui::ColorRef> colour) {
  site.SetBackColour(colour);
  platform::ComPtr<IOleControl> control;
  // The control learns only that the colour changed and has to ask the site for it; with none set,
  // that request fails with DISP_E_MEMBERNOTFOUND.
  if (SUCCEEDED(object.As(control))) control->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR);
}

}  // namespace orvo::host
