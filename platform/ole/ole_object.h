/*
 * Declares the two halves of embedding: the site a container offers and the object it drives. The
 * container hands over its site with SetClientSite, and the object calls back through it to be
 * saved, shown or laid out again. Change notices take a separate path, through the sinks
 * registered with Advise.
 */
#pragma once
#include "platform/ole/advise_sink.h"
#include "platform/ole/ole_types.h"

// Only pointers to it appear here, so the forward declaration spares including its header.
struct IDataObject;

// The container's site of an embedded object.
struct IOleClientSite : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00000118-0000-0000-C000-000000000046");

  virtual HRESULT SaveObject() = 0;
  virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) = 0;
  virtual HRESULT GetContainer(IOleContainer** container) = 0;
  virtual HRESULT ShowObject() = 0;
  virtual HRESULT OnShowWindow(bool show) = 0;
  virtual HRESULT RequestNewObjectLayout() = 0;

 protected:
  ~IOleClientSite() = default;
};

// The embedded object as the container drives it: its site, verbs, extent and advise sinks.
struct IOleObject : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00000112-0000-0000-C000-000000000046");

  // A class with OLEMISC_SETCLIENTSITEFIRST expects this call before its state is loaded or
  // initialised. Null detaches the object from its site.
  virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
  virtual HRESULT GetClientSite(IOleClientSite** site) = 0;
  virtual HRESULT SetHostNames(const char16_t* application, const char16_t* document) = 0;
  // Takes one of the OLECLOSE_ values.
  virtual HRESULT Close(DWORD saveOption) = 0;
  virtual HRESULT SetMoniker(DWORD which, IMoniker* moniker) = 0;
  virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) = 0;
  virtual HRESULT InitFromData(IDataObject* data, bool creation, DWORD reserved) = 0;
  virtual HRESULT GetClipboardData(DWORD reserved, IDataObject** data) = 0;
  // `parent` and `position` may be null; the site's window and placement are used then.
  virtual HRESULT DoVerb(LONG verb, const platform::ui::Message* message, IOleClientSite* site, LONG index,
                         platform::ui::IWindow* parent, const platform::ui::Rect* position) = 0;
  virtual HRESULT EnumVerbs(IEnumOLEVERB** verbs) = 0;
  virtual HRESULT Update() = 0;
  // S_FALSE means out of date and is still a success code, so compare with S_OK instead of testing
  // for failure.
  virtual HRESULT IsUpToDate() = 0;
  virtual HRESULT GetUserClassID(CLSID* clsid) = 0;
  virtual HRESULT GetUserType(DWORD form, platform::BStr* userType) = 0;
  // In HIMETRIC, not pixels: one inch is 2540.
  virtual HRESULT SetExtent(DWORD aspect, const SIZEL* size) = 0;
  virtual HRESULT GetExtent(DWORD aspect, SIZEL* size) = 0;
  virtual HRESULT Advise(IAdviseSink* sink, DWORD* connection) = 0;
  // Needs the connection number that Advise gave out.
  virtual HRESULT Unadvise(DWORD connection) = 0;
  virtual HRESULT EnumAdvise(IEnumSTATDATA** advises) = 0;
  // An object may answer OLE_S_USEREG, which sends the caller to the registered bits, as
  // OleRegGetMiscStatus reads them.
  virtual HRESULT GetMiscStatus(DWORD aspect, DWORD* status) = 0;
  virtual HRESULT SetColorScheme(LOGPALETTE* palette) = 0;

 protected:
  // Protected and not virtual, so nobody can delete through the interface; lifetime goes through
  // Release.
  ~IOleObject() = default;
};
