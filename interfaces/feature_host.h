#pragma once
#include <cstdint>

#include "interfaces/feature_callback.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

// The host's data interface: it serves a controller module's data as named data objects, each
// an attribute set of two string arrays (variants holding one-dimensional safe arrays of texts).
struct IFeatureHost : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("A64E09BB-4A73-4D14-872E-BC0E78FC0304");

  // Slot 1, dispatch ID 1. names and values carry the request in and the reply out; error 0
  // means the reply replaced them with two equally long arrays.
  virtual HRESULT GetDataObject(const platform::BStr& name, platform::Variant* names, platform::Variant* values,
                                std::int32_t* error) = 0;
  // Slots 2 to 4 are the host's own; the control does not call them.
  virtual HRESULT SetDataObject(const platform::BStr& name, const platform::Variant& names,
                                const platform::Variant& values, std::int32_t* error) = 0;
  virtual HRESULT GetModuleName(platform::BStr* name) = 0;
  virtual HRESULT ShowStatusText(const platform::BStr& text) = 0;
  // Slot 5, dispatch ID 5. error 0 means the cookie names the registration.
  virtual HRESULT RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) = 0;
  // Slot 6, dispatch ID 6.
  virtual HRESULT UnregisterCallback(std::int32_t cookie, std::int32_t* error) = 0;

 protected:
  ~IFeatureHost() = default;
};
