#pragma once
#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

using ULONG = std::uint32_t;

// The root of every interface. Each interface names its identifier as `Iid`, beside its
// declaration, and IidOf<T>() reads it.
struct IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00000000-0000-0000-C000-000000000046");

  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

template <typename T>
constexpr const IID& IidOf() {
  return T::Iid;
}
