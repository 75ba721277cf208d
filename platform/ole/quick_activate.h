#pragma once
#include "platform/ole/advise_sink.h"
#include "platform/ole/ole_object.h"
#include "platform/ole/ole_types.h"

// Activation in one call: the container hands its site and sinks at once and receives the
// control's status bits.

struct QACONTAINER {
  IOleClientSite* pClientSite = nullptr;
  IAdviseSink* pAdviseSink = nullptr;
  IUnknown* pUnkEventSink = nullptr;
  DWORD dwAmbientFlags = 0;
  OLE_COLOR colorFore = 0;
  OLE_COLOR colorBack = 0;
};

struct QACONTROL {
  DWORD dwMiscStatus = 0;
  DWORD dwViewStatus = 0;
  DWORD dwEventCookie = 0;
  DWORD dwPropNotifyCookie = 0;
  DWORD dwPointerActivationPolicy = 0;
};

struct IQuickActivate : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("CF51ED10-62FE-11CF-BF86-00A0C9034836");

  virtual HRESULT QuickActivate(const QACONTAINER* container, QACONTROL* control) = 0;
  virtual HRESULT SetContentExtent(const SIZEL* size) = 0;
  virtual HRESULT GetContentExtent(SIZEL* size) = 0;

 protected:
  ~IQuickActivate() = default;
};
