#pragma once
#include "platform/com/unknown.h"

// The class object of a component class: makes instances, plain or as the inner part of an
// aggregate, and can keep its module loaded.
struct IClassFactory : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00000001-0000-0000-C000-000000000046");

  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};
