#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

using DISPID = std::int32_t;
using LCID = std::uint32_t;

inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;

// The arguments of a late-bound call. Unlike the platform's structure they stand in call order
// (first argument first); an out-argument is a variant holding a place by reference.
struct DispParams {
  std::vector<platform::Variant> args;
};

struct ITypeInfo;

// Late binding: names to dispatch IDs, and calls by dispatch ID with variants.
struct IDispatch : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00020400-0000-0000-C000-000000000046");

  virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(std::uint32_t index, LCID lcid, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(const IID& reserved, const std::u16string* names, std::uint32_t count,
                                LCID lcid, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, const IID& reserved, LCID lcid, std::uint16_t flags, DispParams* params,
                         platform::Variant* result) = 0;

 protected:
  ~IDispatch() = default;
};

namespace platform {

// The type-information answers of a dispatch object that describes itself to nobody: no type
// information (E_POINTER without a place for the count), and E_NOTIMPL for any of it.
inline HRESULT NoTypeInfoCount(std::uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}
inline HRESULT NoTypeInfo(ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

}  // namespace platform
