#pragma once
#include <cstdint>

#include "interfaces/feature_host.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

// Through this interface the host connects a feature to its data. Defined by the host; the
// control implements it.
struct IFeatureAccess : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("CC815782-D7E0-4B94-91D1-496D009A232F");

  // Dispatch ID 1. dataObjectNames is a string array and attributeNameLists an array of
  // variants whose element i is the string array of the names data object i carries; both are
  // borrowed for the call and handed back unchanged.
  virtual HRESULT ConnectFeature(const platform::BStr& featureName, IFeatureHost* host,
                                 platform::Variant* dataObjectNames, platform::Variant* attributeNameLists,
                                 std::int32_t* available, std::int32_t* error) = 0;
  // Dispatch ID 2.
  virtual HRESULT DisconnectFeature(std::int32_t* error) = 0;

 protected:
  ~IFeatureAccess() = default;
};
