#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/control_embedding.h"
#include "platform/com/com_ptr.h"
#include "platform/ole/class_info.h"
#include "platform/ole/data_object.h"
#include "platform/ole/in_place.h"
#include "platform/ole/ole_control.h"
#include "platform/ole/ole_object.h"
#include "platform/ole/persist.h"
#include "platform/ole/property_pages.h"
#include "platform/ole/quick_activate.h"
#include "platform/ole/view_object.h"

namespace orvo {

class COrvoDiagnosticControl;

// The control as a container sees it: a composite control whose surface is dialog 100. It
// answers the container-facing interfaces of the control object, each delegating its unknown
// to the control's controlling unknown (the outer object when the control is aggregated), so
// it has no identity or reference count of its own. The control owns it.
//
// The operations are grouped by concern: identity, the site and the object's verbs here and in
// control_embedding.cpp, in-place activation in embedding_in_place.cpp, drawing and hit tests in
// embedding_view.cpp, persistence in embedding_persistence.cpp, and every operation this
// control does not support in embedding_not_implemented.cpp.
class COrvoControlEmbedding final : public IControlEmbedding,
                                    public IViewObjectEx,
                                    public IOleInPlaceObjectWindowless,
                                    public IOleInPlaceActiveObject,
                                    public IOleControl,
                                    public IOleObject,
                                    public IPersistStreamInit,
                                    public ISpecifyPropertyPages,
                                    public IQuickActivate,
                                    public IPersistStorage,
                                    public IDataObject,
                                    public IProvideClassInfo2 {
 public:
  // The natural extent the control reports: the platform's default for controls.
  static constexpr SIZEL kNaturalExtent{5080, 5080};

  explicit COrvoControlEmbedding(COrvoDiagnosticControl& control);
  ~COrvoControlEmbedding() override;

  // IControlEmbedding
  void* FindInterface(const IID& iid) override;
  platform::ui::IWindow* SiteWindow() const override;
  void OnMouseActivate() override;
  void OnFocusLeft() override;

  // IUnknown, for every interface: the controlling unknown's.
  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // IViewObject, IViewObject2, IViewObjectEx
  HRESULT Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* targetDevice,
               platform::ole::CPictureSurface* targetInfo, platform::ole::CPictureSurface* surface, const RECTL* bounds,
               const RECTL* windowBounds, ContinueDrawing shouldContinue, std::uintptr_t continueArgument) override;
  HRESULT GetColorSet(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* targetDevice,
                      platform::ole::CPictureSurface* targetInfo, LOGPALETTE** colours) override;
  HRESULT Freeze(DWORD aspect, LONG index, void* aspectInfo, DWORD* freeze) override;
  HRESULT Unfreeze(DWORD freeze) override;
  HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  HRESULT GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  HRESULT GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* targetDevice, SIZEL* size) override;
  HRESULT GetRect(DWORD aspect, RECTL* rect) override;
  HRESULT GetViewStatus(DWORD* status) override;
  HRESULT QueryHitPoint(DWORD aspect, const platform::ui::Rect* bounds, POINTL location, LONG closeHint,
                        DWORD* hitResult) override;
  HRESULT QueryHitRect(DWORD aspect, const platform::ui::Rect* bounds, const RECTL* location, LONG closeHint,
                       DWORD* hitResult) override;
  HRESULT GetNaturalExtent(DWORD aspect, LONG index, DVTARGETDEVICE* targetDevice,
                           platform::ole::CPictureSurface* targetInfo, const DVEXTENTINFO* extentInfo,
                           SIZEL* size) override;

  // IOleWindow, IOleInPlaceObject, IOleInPlaceObjectWindowless
  HRESULT GetWindow(platform::ui::IWindow** window) override;
  HRESULT ContextSensitiveHelp(bool enterMode) override;
  HRESULT InPlaceDeactivate() override;
  HRESULT UIDeactivate() override;
  HRESULT SetObjectRects(const platform::ui::Rect* position, const platform::ui::Rect* clip) override;
  HRESULT ReactivateAndUndo() override;
  HRESULT OnWindowMessage(const platform::ui::Message& message, platform::ui::LResult* result) override;
  HRESULT GetDropTarget(IDropTarget** target) override;

  // IOleInPlaceActiveObject
  HRESULT TranslateAccelerator(const platform::ui::Message* message) override;
  HRESULT OnFrameWindowActivate(bool activate) override;
  HRESULT OnDocWindowActivate(bool activate) override;
  HRESULT ResizeBorder(const platform::ui::Rect* border, IOleInPlaceUIWindow* window, bool frameWindow) override;
  HRESULT EnableModeless(bool enable) override;

  // IOleControl
  HRESULT GetControlInfo(CONTROLINFO* info) override;
  HRESULT OnMnemonic(const platform::ui::Message* message) override;
  HRESULT OnAmbientPropertyChange(DISPID id) override;
  HRESULT FreezeEvents(bool freeze) override;

  // IOleObject
  HRESULT SetClientSite(IOleClientSite* site) override;
  HRESULT GetClientSite(IOleClientSite** site) override;
  HRESULT SetHostNames(const char16_t* application, const char16_t* document) override;
  HRESULT Close(DWORD saveOption) override;
  HRESULT SetMoniker(DWORD which, IMoniker* moniker) override;
  HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
  HRESULT InitFromData(IDataObject* data, bool creation, DWORD reserved) override;
  HRESULT GetClipboardData(DWORD reserved, IDataObject** data) override;
  HRESULT DoVerb(LONG verb, const platform::ui::Message* message, IOleClientSite* site, LONG index,
                 platform::ui::IWindow* parent, const platform::ui::Rect* position) override;
  HRESULT EnumVerbs(IEnumOLEVERB** verbs) override;
  HRESULT Update() override;
  HRESULT IsUpToDate() override;
  HRESULT GetUserClassID(CLSID* clsid) override;
  HRESULT GetUserType(DWORD form, platform::BStr* userType) override;
  HRESULT SetExtent(DWORD aspect, const SIZEL* size) override;
  HRESULT GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT Advise(IAdviseSink* sink, DWORD* connection) override;
  HRESULT Unadvise(DWORD connection) override;
  HRESULT EnumAdvise(IEnumSTATDATA** advises) override;
  HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT SetColorScheme(LOGPALETTE* palette) override;

  // IPersist, IPersistStreamInit, IPersistStorage
  HRESULT GetClassID(CLSID* clsid) override;
  HRESULT IsDirty() override;
  HRESULT Load(IStream* stream) override;
  HRESULT Save(IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(std::uint64_t* size) override;
  HRESULT InitNew() override;
  HRESULT InitNew(IStorage* storage) override;
  HRESULT Load(IStorage* storage) override;
  HRESULT Save(IStorage* storage, bool sameAsLoad) override;
  HRESULT SaveCompleted(IStorage* storage) override;
  HRESULT HandsOffStorage() override;

  // ISpecifyPropertyPages
  HRESULT GetPages(CAUUID* pages) override;

  // IQuickActivate
  HRESULT QuickActivate(const QACONTAINER* container, QACONTROL* control) override;
  HRESULT SetContentExtent(const SIZEL* size) override;
  HRESULT GetContentExtent(SIZEL* size) override;

  // IDataObject
  HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT QueryGetData(FORMATETC* format) override;
  HRESULT GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) override;
  HRESULT SetData(FORMATETC* format, STGMEDIUM* medium, bool release) override;
  HRESULT EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
  HRESULT DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
  HRESULT DUnadvise(DWORD connection) override;
  HRESULT EnumDAdvise(IEnumSTATDATA** advises) override;

  // IProvideClassInfo, IProvideClassInfo2
  HRESULT GetClassInfo(ITypeInfo** info) override;
  HRESULT GetGUID(DWORD kind, GUID* guid) override;

 private:
  // In-place activation (embedding_in_place.cpp).
  HRESULT ActivateInPlace(bool uiActivate, platform::ui::IWindow* parent, const platform::ui::Rect* position);
  // A click that activates the control puts the focus where it clicked itself.
  enum class ActivationFocus { ToWindow, LeftToTheClick };
  HRESULT ActivateUserInterface(ActivationFocus focus = ActivationFocus::ToWindow);
  // The ambient background colour for the dialog, or the system colours in high contrast.
  void ApplyAmbientBackground();
  // A repaint: the window redraws when active, else the view's advise sink hears of a change.
  void RequestRepaint();

  // Persistence (embedding_persistence.cpp).
  HRESULT SaveProperties(IStream* stream);
  HRESULT LoadProperties(IStream* stream);

  COrvoDiagnosticControl& control;
  SIZEL extent;
  bool dirty = false;

  platform::ComPtr<IOleClientSite> clientSite;
  platform::ComPtr<IOleInPlaceSite> inPlaceSite;
  platform::ComPtr<IOleInPlaceFrame> frame;
  platform::ComPtr<IOleInPlaceUIWindow> documentWindow;
  bool inPlaceActive = false;
  bool uiActive = false;
  platform::ui::Rect position;

  platform::ComPtr<IAdviseSink> viewSink;
  DWORD viewAspects = 0;
  DWORD viewFlags = 0;
  std::vector<std::pair<DWORD, platform::ComPtr<IAdviseSink>>> adviseSinks;
  DWORD nextAdviseConnection = 1;
};

}  // namespace orvo
