/*
 * Plays the container's side of COM for the tests with three objects: a client site, an advise
 * sink and an aggregating outer object. A test sets the public switches, lets the control call in,
 * and then reads the public counters. The reference counts start at one for the test itself and
 * nothing is deleted when they fall, so a control that has given back what it took leaves the
 * count at one, and the object has to outlive whoever still points to it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"
#include "platform/ole/advise_sink.h"
#include "platform/ole/in_place.h"
#include "platform/ole/ole_control.h"
#include "platform/ole/ole_object.h"

namespace orvo::test {

// The test's container: the site of one control, in a window of the test's, with an ambient
// background colour. It lives on the test's stack; its reference count shows whether the
// control gives back every reference it took.
class CTestSite final : public IOleClientSite, public IOleInPlaceSite, public IOleControlSite, public IDispatch {
 public:
  CTestSite(platform::ui::IWindow* window, platform::ui::Rect position) : window(window), position(position) {}

  // The out pointer is cleared first, so the refusals further down leave it null. Each cast picks
  // the base subobject whose vtable fits the interface asked for, and IUnknown is answered through
  // IOleClientSite each time because COM compares objects by that pointer.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IUnknown::Iid || iid == IOleClientSite::Iid) {
      *object = static_cast<IOleClientSite*>(this);
    } else if (iid == IOleInPlaceSite::Iid || iid == IOleWindow::Iid) {
      // With the switch off the site acts as a container without in-place support.
      if (!inPlaceSiteAvailable) return E_NOINTERFACE;
      *object = static_cast<IOleInPlaceSite*>(this);
    } else if (iid == IOleControlSite::Iid) {
      *object = static_cast<IOleControlSite*>(this);
    } else if (iid == IDispatch::Iid) {
      if (!ambientAvailable) return E_NOINTERFACE;
      *object = static_cast<IDispatch*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }

  // IOleClientSite
  HRESULT SaveObject() override {
    ++saves;
    return S_OK;
  }
  HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetContainer(IOleContainer** container) override {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT ShowObject() override {
    ++shows;
    return S_OK;
  }
  HRESULT OnShowWindow(bool) override { return S_OK; }
  HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleControlSite
  HRESULT OnFocus(bool gotFocus) override {
    focusNotices.push_back(gotFocus);
    return S_OK;
  }

  // IOleWindow, IOleInPlaceSite
  HRESULT GetWindow(platform::ui::IWindow** result) override {
    if (!result) return E_POINTER;
    *result = window;
    return window ? S_OK : E_FAIL;
  }
  HRESULT ContextSensitiveHelp(bool) override { return E_NOTIMPL; }
  // S_FALSE is a success code, so a caller has to compare with S_OK to notice the refusal.
  HRESULT CanInPlaceActivate() override { return allowInPlace ? S_OK : S_FALSE; }
  HRESULT OnInPlaceActivate() override {
    ++inPlaceActivations;
    return S_OK;
  }
  HRESULT OnUIActivate() override {
    ++uiActivations;
    return S_OK;
  }
  HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, platform::ui::Rect* pos,
                           platform::ui::Rect* clip, OLEINPLACEFRAMEINFO* info) override {
    if (frame) *frame = nullptr;
    if (document) *document = nullptr;
    if (pos) *pos = position;
    if (clip) *clip = position;
    if (info) *info = OLEINPLACEFRAMEINFO{false, window};
    return S_OK;
  }
  HRESULT Scroll(platform::ui::Size) override { return E_NOTIMPL; }
  HRESULT OnUIDeactivate(bool) override {
    ++uiDeactivations;
    return S_OK;
  }
  HRESULT OnInPlaceDeactivate() override {
    ++inPlaceDeactivations;
    return S_OK;
  }
  HRESULT DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT OnPosRectChange(const platform::ui::Rect*) override { return E_NOTIMPL; }

  // IDispatch: the ambient properties, of which this container has the background colour.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams*, platform::Variant* result) override {
    // Counted before the test, so refused requests show up too.
    ++ambientReads;
    // An unset backColour is reported as a missing member, the same as an unknown id or a request
    // that is not a property read.
    if (id != DISPID_AMBIENT_BACKCOLOR || (flags & DISPATCH_PROPERTYGET) == 0 || !backColour)
      return DISP_E_MEMBERNOTFOUND;
    // The unsigned colour is carried in a signed 32-bit variant with its bits unchanged:
    // 0x80000005 becomes -2147483643.
    if (result) *result = platform::Variant(static_cast<std::int32_t>(*backColour));
    return S_OK;
  }

  platform::ui::IWindow* window;
  platform::ui::Rect position;
  // Empty means the container answers IDispatch but lacks this property; ambientAvailable set to
  // false takes the whole interface away.
  std::optional<OLE_COLOR> backColour;
  bool ambientAvailable = true;
  bool inPlaceSiteAvailable = true;
  bool allowInPlace = true;

  ULONG references = 1;
  // Kept in order, so a test can tell focus gained and then lost, {true, false}, from the reverse.
  std::vector<bool> focusNotices;
  int saves = 0;
  int shows = 0;
  int inPlaceActivations = 0;
  int inPlaceDeactivations = 0;
  int uiActivations = 0;
  int uiDeactivations = 0;
  int ambientReads = 0;
};

// A container's sink for view changes and closes.
class CTestAdviseSink final : public IAdviseSink {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IUnknown::Iid && iid != IAdviseSink::Iid) return E_NOINTERFACE;
    *object = static_cast<IAdviseSink*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }

  void OnDataChange(FORMATETC*, STGMEDIUM*) override {}
  // lastAspect holds the latest notice alone and is meaningful once viewChanges is above 0.
  void OnViewChange(DWORD aspect, LONG) override {
    ++viewChanges;
    lastAspect = aspect;
  }
  void OnRename(IMoniker*) override {}
  void OnSave() override {}
  void OnClose() override { ++closes; }

  ULONG references = 1;
  int viewChanges = 0;
  DWORD lastAspect = 0;
  int closes = 0;
};

// An outer object that aggregates the control: it answers its own unknown and passes every
// other request to the inner object, counting what reaches it.
class CTestOuter final : public IUnknown {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    ++queries;
    if (!object) return E_POINTER;
    *object = nullptr;
    // Aggregation requires the outer object to answer IUnknown itself; passing it on would give
    // away the inner object's identity.
    if (iid == IUnknown::Iid) {
      *object = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    // Without an inner object the answer is E_NOINTERFACE with the pointer already null.
    return inner ? inner->QueryInterface(iid, object) : E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }

  // Holds a reference to the inner object. It may stay empty where a test needs just an outer
  // pointer to offer.
  platform::ComPtr<IUnknown> inner;
  ULONG references = 1;
  int queries = 0;
};

}  // namespace orvo::test
