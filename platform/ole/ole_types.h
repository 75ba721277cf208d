#pragma once
#include <cstdint>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/hresult.h"
#include "platform/ui/geometry.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

// The vocabulary shared by the container protocol's interfaces: aspects, verbs, status bits,
// result codes and the small structures they pass. Windows are the window layer's; sizes are in
// hundredths of a millimetre (HIMETRIC) unless a name says pixels.

using DWORD = std::uint32_t;
using LONG = std::int32_t;
using OLE_COLOR = std::uint32_t;
using SIZEL = platform::ui::Size;
using RECTL = platform::ui::Rect;
using POINTL = platform::ui::Point;

// Types the protocol passes that this system never looks into.
struct DVTARGETDEVICE;
struct FORMATETC;
struct STGMEDIUM;
struct LOGPALETTE;
struct CONTROLINFO;
struct IMoniker;
struct IEnumOLEVERB;
struct IEnumSTATDATA;
struct IEnumFORMATETC;
struct IDropTarget;
struct IOleContainer;

inline constexpr DWORD DVASPECT_CONTENT = 1;
inline constexpr DWORD DVASPECT_THUMBNAIL = 2;
inline constexpr DWORD DVASPECT_ICON = 4;
inline constexpr DWORD DVASPECT_DOCPRINT = 8;

inline constexpr LONG OLEIVERB_PRIMARY = 0;
inline constexpr LONG OLEIVERB_SHOW = -1;
inline constexpr LONG OLEIVERB_OPEN = -2;
inline constexpr LONG OLEIVERB_HIDE = -3;
inline constexpr LONG OLEIVERB_UIACTIVATE = -4;
inline constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
inline constexpr LONG OLEIVERB_DISCARDUNDOSTATE = -6;

inline constexpr DWORD OLEMISC_RECOMPOSEONRESIZE = 0x1;
inline constexpr DWORD OLEMISC_CANTLINKINSIDE = 0x10;
inline constexpr DWORD OLEMISC_INSIDEOUT = 0x80;
inline constexpr DWORD OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
inline constexpr DWORD OLEMISC_SETCLIENTSITEFIRST = 0x20000;

inline constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
inline constexpr DWORD OLECLOSE_NOSAVE = 1;
inline constexpr DWORD OLECLOSE_PROMPTSAVE = 2;

inline constexpr DWORD HITRESULT_OUTSIDE = 0;
inline constexpr DWORD HITRESULT_TRANSPARENT = 1;
inline constexpr DWORD HITRESULT_CLOSE = 2;
inline constexpr DWORD HITRESULT_HIT = 3;

inline constexpr DWORD VIEWSTATUS_OPAQUE = 0x1;
inline constexpr DWORD VIEWSTATUS_SOLIDBKGND = 0x2;

inline constexpr DWORD DVEXTENT_CONTENT = 0;
inline constexpr DWORD DVEXTENT_INTEGRAL = 1;

inline constexpr DWORD GUIDKIND_DEFAULT_SOURCE_DISP_IID = 1;

inline constexpr DISPID DISPID_AMBIENT_BACKCOLOR = -701;

inline constexpr HRESULT OLE_S_USEREG = 0x00040000;
inline constexpr HRESULT OLEOBJ_S_INVALIDVERB = 0x00040180;
inline constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = static_cast<HRESULT>(0x80040003u);
inline constexpr HRESULT OLE_E_NOCONNECTION = static_cast<HRESULT>(0x80040004u);
inline constexpr HRESULT OLE_E_NOT_INPLACEACTIVE = static_cast<HRESULT>(0x80040010u);

// The natural-extent request of IViewObjectEx.
struct DVEXTENTINFO {
  DWORD dwExtentMode = DVEXTENT_CONTENT;
  SIZEL sizelProposed;
};

// What the container's frame tells an object activated in place.
struct OLEINPLACEFRAMEINFO {
  bool fMDIApp = false;
  platform::ui::IWindow* hwndFrame = nullptr;
};

// A counted list of identifiers, as property pages are named.
struct CAUUID {
  std::vector<GUID> elems;
};
