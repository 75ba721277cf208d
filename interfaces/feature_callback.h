#pragma once
#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

// Through this interface the host tells the feature that something happened or that it ends.
// Defined by the host; the control implements it.
struct IFeatureCallback : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("8E2C589D-7345-429C-9F1D-730CBA2214E3");

  // Dispatch ID 1. The control looks at none of the arguments.
  virtual HRESULT NotifyFeature(std::int32_t notification, const platform::Variant& data) = 0;
  // Dispatch ID 2. The value is not used.
  virtual HRESULT CloseFeature(std::int32_t value) = 0;

 protected:
  ~IFeatureCallback() = default;
};
