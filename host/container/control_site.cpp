/*
 * Answers an embedded control from the container's side. Through QueryInterface the control
 * reaches the site's COM interfaces, asks for its window and rectangle, and reports being
 * activated or moved. The rectangle, the active flag and the back colour are the state these calls
 * share; the window belongs to the caller and must outlive the site. What the site does not offer
 * is refused with a COM error code.
 */
#include "host/container/control_site.h"

#include <array>

#include "platform/com/interface_map.h"

namespace orvo::host {

CControlSite::CControlSite(platform::ui::IWindow& window, platform::ui::Rect position)
    : window(window), position(position) {}

HRESULT CControlSite::QueryInterface(const IID& iid, void** object) {
  using platform::InterfaceOf;
  // IUnknown is reached through IOleClientSite because several of the bases bring their own; COM
  // tells objects apart by this pointer, so it must be the same on each query.
  static constexpr std::array<platform::InterfaceEntry<CControlSite>, 5> kInterfaceMap{{
      {&IUnknown::Iid, &InterfaceOf<CControlSite, IUnknown, IOleClientSite>},
      {&IOleClientSite::Iid, &InterfaceOf<CControlSite, IOleClientSite>},
      {&IOleWindow::Iid, &InterfaceOf<CControlSite, IOleWindow, IOleInPlaceSite>},
      {&IOleInPlaceSite::Iid, &InterfaceOf<CControlSite, IOleInPlaceSite>},
      {&IDispatch::Iid, &InterfaceOf<CControlSite, IDispatch>},
  }};
  return platform::QueryFromMap(kInterfaceMap, *this, iid, object);
}

HRESULT CControlSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT CControlSite::GetContainer(IOleContainer** container) {
  if (container) *container = nullptr;
  return E_NOINTERFACE;
}

HRESULT CControlSite::GetWindow(platform::ui::IWindow** result) {
  if (!result) return E_POINTER;
  *result = &window;
  return S_OK;
}

HRESULT CControlSite::OnInPlaceActivate() {
  inPlaceActive = true;
  return S_OK;
}

HRESULT CControlSite::OnInPlaceDeactivate() {
  inPlaceActive = false;
  return S_OK;
}

HRESULT CControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                       platform::ui::Rect* objectPosition, platform::ui::Rect* clip,
                                       OLEINPLACEFRAMEINFO* frameInfo) {
  // Without a frame or document window the control gets nulls, not leftovers in its pointers; the
  // clip equals the position.
  if (frame) *frame = nullptr;
  if (document) *document = nullptr;
  if (objectPosition) *objectPosition = position;
  if (clip) *clip = position;
  if (frameInfo) *frameInfo = OLEINPLACEFRAMEINFO{false, &window};
  return S_OK;
}

HRESULT CControlSite::OnPosRectChange(const platform::ui::Rect* newPosition) {
  if (newPosition) position = *newPosition;
  return S_OK;
}

HRESULT CControlSite::GetTypeInfoCount(std::uint32_t* count) { return platform::NoTypeInfoCount(count); }

HRESULT CControlSite::GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) { return platform::NoTypeInfo(info); }

HRESULT CControlSite::GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t count, LCID, DISPID* ids) {
  for (std::uint32_t i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT CControlSite::Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams*,
                             platform::Variant* result) {
  // Only a read of the back colour is answered, and only while one is set; the rest counts as a
  // missing member.
  if (id != DISPID_AMBIENT_BACKCOLOR || !(flags & DISPATCH_PROPERTYGET) || !backColour)
    return DISP_E_MEMBERNOTFOUND;
  if (result) *result = platform::Variant(static_cast<std::int32_t>(*backColour));
  return S_OK;
}

}  // namespace orvo::host
