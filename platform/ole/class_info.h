#pragma once
#include "platform/com/type_info.h"
#include "platform/ole/ole_types.h"

// The type information of an object's class, and the identifier of its default event
// interface.
struct IProvideClassInfo : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("B196B283-BAB4-101A-B69C-00AA00341D07");

  virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;

 protected:
  ~IProvideClassInfo() = default;
};

struct IProvideClassInfo2 : IProvideClassInfo {
  static constexpr IID Iid = platform::MakeGuid("A6BC3AC0-DBAA-11CE-9DE3-00AA004BB851");

  virtual HRESULT GetGUID(DWORD kind, GUID* guid) = 0;

 protected:
  ~IProvideClassInfo2() = default;
};
