#pragma once
#include "platform/ole/ole_types.h"

// What a container hears from an embedded object: its data or view changed, it was renamed,
// saved or closed. The notifications return nothing.
struct IAdviseSink : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("0000010F-0000-0000-C000-000000000046");

  virtual void OnDataChange(FORMATETC* format, STGMEDIUM* medium) = 0;
  virtual void OnViewChange(DWORD aspect, LONG index) = 0;
  virtual void OnRename(IMoniker* moniker) = 0;
  virtual void OnSave() = 0;
  virtual void OnClose() = 0;

 protected:
  ~IAdviseSink() = default;
};
