#include "server/orvo_control_embedding.h"

#include <array>

#include "core/control_object.h"
#include "dialog/dialog_resources.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/interface_map.h"
#include "platform/ole/misc_status.h"
#include "server/control_extent.h"
#include "server/orvo_type_library.h"

namespace orvo {
namespace {

// The container-facing interfaces in the order a request is matched. An interface that several
// of them derive from is answered by the first that does.
using Embedding = COrvoControlEmbedding;
using platform::InterfaceOf;
constexpr std::array<platform::InterfaceEntry<Embedding>, 17> kInterfaceMap{{
    {&IViewObjectEx::Iid, &InterfaceOf<Embedding, IViewObjectEx>},
    {&IViewObject2::Iid, &InterfaceOf<Embedding, IViewObject2, IViewObjectEx>},
    {&IViewObject::Iid, &InterfaceOf<Embedding, IViewObject, IViewObjectEx>},
    {&IOleInPlaceObjectWindowless::Iid, &InterfaceOf<Embedding, IOleInPlaceObjectWindowless>},
    {&IOleInPlaceObject::Iid, &InterfaceOf<Embedding, IOleInPlaceObject, IOleInPlaceObjectWindowless>},
    {&IOleWindow::Iid, &InterfaceOf<Embedding, IOleWindow, IOleInPlaceObjectWindowless>},
    {&IOleInPlaceActiveObject::Iid, &InterfaceOf<Embedding, IOleInPlaceActiveObject>},
    {&IOleControl::Iid, &InterfaceOf<Embedding, IOleControl>},
    {&IOleObject::Iid, &InterfaceOf<Embedding, IOleObject>},
    {&IPersistStreamInit::Iid, &InterfaceOf<Embedding, IPersistStreamInit>},
    {&IPersist::Iid, &InterfaceOf<Embedding, IPersist, IPersistStreamInit>},
    {&ISpecifyPropertyPages::Iid, &InterfaceOf<Embedding, ISpecifyPropertyPages>},
    {&IQuickActivate::Iid, &InterfaceOf<Embedding, IQuickActivate>},
    {&IPersistStorage::Iid, &InterfaceOf<Embedding, IPersistStorage>},
    {&IDataObject::Iid, &InterfaceOf<Embedding, IDataObject>},
    {&IProvideClassInfo::Iid, &InterfaceOf<Embedding, IProvideClassInfo, IProvideClassInfo2>},
    {&IProvideClassInfo2::Iid, &InterfaceOf<Embedding, IProvideClassInfo2>},
}};

}  // namespace

COrvoControlEmbedding::COrvoControlEmbedding(COrvoDiagnosticControl& control)
    : control(control), extent(ExtentOfDialogTemplate(DialogTemplate100())) {}

COrvoControlEmbedding::~COrvoControlEmbedding() = default;

// --- identity -----------------------------------------------------------------------------------

void* COrvoControlEmbedding::FindInterface(const IID& iid) {
  return platform::FindInMap(kInterfaceMap, *this, iid);
}

HRESULT COrvoControlEmbedding::QueryInterface(const IID& iid, void** object) {
  return control.ControllingUnknown()->QueryInterface(iid, object);
}

ULONG COrvoControlEmbedding::AddRef() { return control.ControllingUnknown()->AddRef(); }

ULONG COrvoControlEmbedding::Release() { return control.ControllingUnknown()->Release(); }

platform::ui::IWindow* COrvoControlEmbedding::SiteWindow() const {
  platform::ComPtr<IOleInPlaceSite> site = inPlaceSite;
  if (!site && clientSite) clientSite.As(site);
  if (!site) return nullptr;
  platform::ui::IWindow* window = nullptr;
  if (FAILED(site->GetWindow(&window))) return nullptr;
  return window;
}

// --- IOleObject: the site, the verbs, the extent ------------------------------------------------

HRESULT COrvoControlEmbedding::SetClientSite(IOleClientSite* site) {
  clientSite = platform::ComPtr<IOleClientSite>(site);
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetClientSite(IOleClientSite** site) {
  if (!site) return E_POINTER;
  return clientSite.CopyTo(site);
}

HRESULT COrvoControlEmbedding::Close(DWORD saveOption) {
  InPlaceDeactivate();
  if (dirty && clientSite && (saveOption == OLECLOSE_SAVEIFDIRTY || saveOption == OLECLOSE_PROMPTSAVE)) {
    clientSite->SaveObject();
  }
  // A sink may unadvise while it hears of the close.
  const auto sinks = adviseSinks;
  for (const auto& [connection, sink] : sinks) sink->OnClose();
  return S_OK;
}

HRESULT COrvoControlEmbedding::DoVerb(LONG verb, const platform::ui::Message*, IOleClientSite* site, LONG,
                                      platform::ui::IWindow* parent, const platform::ui::Rect* placement) {
  if (site && !clientSite) SetClientSite(site);
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_UIACTIVATE:
      return ActivateInPlace(true, parent, placement);
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
      return ActivateInPlace(false, parent, placement);
    case OLEIVERB_HIDE:
      UIDeactivate();
      if (platform::ui::IDialog* window = control.ControlWindow()) window->Show(false);
      return S_OK;
    default:
      break;
  }
  // A verb the object does not know, when positive, counts as its primary verb.
  if (verb > 0) {
    const HRESULT hr = ActivateInPlace(true, parent, placement);
    return FAILED(hr) ? hr : OLEOBJ_S_INVALIDVERB;
  }
  return E_NOTIMPL;
}

HRESULT COrvoControlEmbedding::EnumVerbs(IEnumOLEVERB** verbs) {
  if (verbs) *verbs = nullptr;
  return OLE_S_USEREG;
}

HRESULT COrvoControlEmbedding::GetUserClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID_OrvoDiagnosticControl;
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetUserType(DWORD, platform::BStr* userType) {
  if (userType) *userType = platform::BStr::Null();
  return OLE_S_USEREG;
}

HRESULT COrvoControlEmbedding::SetExtent(DWORD aspect, const SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (!size) return E_POINTER;
  if (*size == extent) return S_OK;
  extent = *size;
  dirty = true;
  // The control recomposes on resize.
  RequestRepaint();
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *size = extent;
  return S_OK;
}

HRESULT COrvoControlEmbedding::Advise(IAdviseSink* sink, DWORD* connection) {
  if (!connection) return E_POINTER;
  *connection = 0;
  if (!sink) return E_INVALIDARG;
  adviseSinks.emplace_back(nextAdviseConnection, platform::ComPtr<IAdviseSink>(sink));
  *connection = nextAdviseConnection++;
  return S_OK;
}

HRESULT COrvoControlEmbedding::Unadvise(DWORD connection) {
  const auto found = std::find_if(adviseSinks.begin(), adviseSinks.end(),
                                  [&](const auto& entry) { return entry.first == connection; });
  if (found == adviseSinks.end()) return OLE_E_NOCONNECTION;
  adviseSinks.erase(found);
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetMiscStatus(DWORD aspect, DWORD* status) {
  return platform::ole::OleRegGetMiscStatus(CLSID_OrvoDiagnosticControl, aspect, status);
}

// --- IOleControl ----------------------------------------------------------------------------------

HRESULT COrvoControlEmbedding::OnAmbientPropertyChange(DISPID id) {
  if (id != DISPID_AMBIENT_BACKCOLOR) return S_OK;
  ApplyAmbientBackground();
  RequestRepaint();
  return S_OK;
}

// --- ISpecifyPropertyPages ----------------------------------------------------------------------

HRESULT COrvoControlEmbedding::GetPages(CAUUID* pages) {
  if (!pages) return E_POINTER;
  pages->elems.clear();
  return S_OK;
}

// --- IQuickActivate -------------------------------------------------------------------------------

HRESULT COrvoControlEmbedding::QuickActivate(const QACONTAINER* container, QACONTROL* answer) {
  if (!container || !answer) return E_POINTER;
  *answer = QACONTROL{};
  if (container->pClientSite) SetClientSite(container->pClientSite);
  if (container->pAdviseSink) SetAdvise(DVASPECT_CONTENT, 0, container->pAdviseSink);
  GetMiscStatus(DVASPECT_CONTENT, &answer->dwMiscStatus);
  GetViewStatus(&answer->dwViewStatus);
  return S_OK;
}

HRESULT COrvoControlEmbedding::SetContentExtent(const SIZEL* size) { return SetExtent(DVASPECT_CONTENT, size); }

HRESULT COrvoControlEmbedding::GetContentExtent(SIZEL* size) { return GetExtent(DVASPECT_CONTENT, size); }

// --- IProvideClassInfo2 ---------------------------------------------------------------------------

HRESULT COrvoControlEmbedding::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  return ProvideTypeInfo(CLSID_OrvoDiagnosticControl, info);
}

HRESULT COrvoControlEmbedding::GetGUID(DWORD kind, GUID* guid) {
  if (!guid) return E_POINTER;
  *guid = GUID{};
  // The control fires no events, so it has no default source interface to name.
  return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? E_FAIL : E_INVALIDARG;
}

}  // namespace orvo
