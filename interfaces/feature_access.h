#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "interfaces/error_parameter.h"
#include "interfaces/feature_host.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"
#include "platform/com/variant.h"

// Through this interface the host connects a feature to its data. Defined by the host; the
// control implements it.
struct IFeatureAccess : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("CC815782-D7E0-4B94-91D1-496D009A232F");

  static constexpr DISPID DispidConnectFeature = 1;
  static constexpr DISPID DispidDisconnectFeature = 2;

  // dataObjectNames is a string array and attributeNameLists an array of
  // variants whose element i is the string array of the names data object i carries; both are
  // borrowed for the call and handed back unchanged.
  virtual HRESULT ConnectFeature(const platform::BStr& featureName, IFeatureHost* host,
                                 platform::Variant* dataObjectNames, platform::Variant* attributeNameLists,
                                 std::int32_t* available, std::int32_t* error) = 0;
  virtual HRESULT DisconnectFeature(std::int32_t* error) = 0;

  // The members in the order of the table of operations.
  static std::span<const platform::MemberDescription> Members();

 protected:
  ~IFeatureAccess() = default;
};

namespace orvo::members {

inline constexpr std::array kConnectFeature{
    platform::ParamDescription{u"featureName", VT_BSTR, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"host", VT_USERDEFINED, 1, &IFeatureHost::Iid, PARAMFLAG_FIN},
    platform::ParamDescription{u"dataObjectNames", VT_VARIANT, 1, nullptr, PARAMFLAG_FIN | PARAMFLAG_FOUT},
    platform::ParamDescription{u"attributeNameLists", VT_VARIANT, 1, nullptr, PARAMFLAG_FIN | PARAMFLAG_FOUT},
    platform::ParamDescription{u"available", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
    platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
};

inline constexpr std::array kFeatureAccess{
    platform::Member<&IFeatureAccess::ConnectFeature>(IFeatureAccess::DispidConnectFeature, INVOKE_FUNC,
                                                      u"ConnectFeature", u"", kConnectFeature),
    platform::Member<&IFeatureAccess::DisconnectFeature>(IFeatureAccess::DispidDisconnectFeature, INVOKE_FUNC,
                                                         u"DisconnectFeature", u"", kErrorOnly),
};

}  // namespace orvo::members

inline std::span<const platform::MemberDescription> IFeatureAccess::Members() { return orvo::members::kFeatureAccess; }
