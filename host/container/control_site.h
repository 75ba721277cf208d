#pragma once
#include <cstdint>
#include <optional>

#include "platform/ole/in_place.h"
#include "platform/ole/ole_object.h"
#include "platform/ui/geometry.h"
#include "platform/ui/window.h"

namespace orvo::host {

// A container's site for one embedded control: it tells the control where it lives (the
// container's window and the control's rectangle in it) and answers the ambient properties the
// control asks for, of which only the background colour is given. The site lives on the
// container's side and is owned by it; its reference count only tells who still uses it.
class CControlSite final : public IOleClientSite, public IOleInPlaceSite, public IDispatch {
 public:
  CControlSite(platform::ui::IWindow& window, platform::ui::Rect position);

  void SetPosition(platform::ui::Rect newPosition) { position = newPosition; }
  platform::ui::Rect Position() const { return position; }
  // The ambient background colour; none makes the ambient property unavailable.
  void SetBackColour(std::optional<platform::ui::ColorRef> colour) { backColour = colour; }
  bool IsInPlaceActive() const { return inPlaceActive; }
  ULONG References() const { return references; }

  // IUnknown
  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }

  // IOleClientSite
  HRESULT SaveObject() override { return S_OK; }
  HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
  HRESULT GetContainer(IOleContainer** container) override;
  HRESULT ShowObject() override { return S_OK; }
  HRESULT OnShowWindow(bool) override { return S_OK; }
  HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow and IOleInPlaceSite
  HRESULT GetWindow(platform::ui::IWindow** result) override;
  HRESULT ContextSensitiveHelp(bool) override { return S_OK; }
  HRESULT CanInPlaceActivate() override { return S_OK; }
  HRESULT OnInPlaceActivate() override;
  HRESULT OnUIActivate() override { return S_OK; }
  HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, platform::ui::Rect* position,
                           platform::ui::Rect* clip, OLEINPLACEFRAMEINFO* frameInfo) override;
  HRESULT Scroll(platform::ui::Size) override { return S_OK; }
  HRESULT OnUIDeactivate(bool) override { return S_OK; }
  HRESULT OnInPlaceDeactivate() override;
  HRESULT DiscardUndoState() override { return S_OK; }
  HRESULT DeactivateAndUndo() override { return S_OK; }
  HRESULT OnPosRectChange(const platform::ui::Rect* newPosition) override;

  // IDispatch: the ambient properties.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t count, LCID, DISPID* ids) override;
  HRESULT Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams*, platform::Variant* result) override;

 private:
  platform::ui::IWindow& window;
  platform::ui::Rect position;
  std::optional<platform::ui::ColorRef> backColour;
  bool inPlaceActive = false;
  ULONG references = 1;
};

}  // namespace orvo::host
