#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"
#include "platform/com/variant.h"

// Through this interface the host tells the feature that something happened or that it ends.
// Defined by the host; the control implements it.
struct IFeatureCallback : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("8E2C589D-7345-429C-9F1D-730CBA2214E3");

  static constexpr DISPID DispidNotifyFeature = 1;
  static constexpr DISPID DispidCloseFeature = 2;

  // The control looks at none of the arguments.
  virtual HRESULT NotifyFeature(std::int32_t notification, const platform::Variant& data) = 0;
  // The value is not used.
  virtual HRESULT CloseFeature(std::int32_t value) = 0;

  // The members in the order of the table of operations.
  static std::span<const platform::MemberDescription> Members();

 protected:
  ~IFeatureCallback() = default;
};

namespace orvo::members {

inline constexpr std::array kNotifyFeature{
    platform::ParamDescription{u"notification", VT_I4, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"data", VT_VARIANT, 0, nullptr, PARAMFLAG_FIN}};
inline constexpr std::array kCloseFeature{platform::ParamDescription{u"value", VT_I4, 0, nullptr, PARAMFLAG_FIN}};

inline constexpr std::array kFeatureCallback{
    platform::Member<&IFeatureCallback::NotifyFeature>(IFeatureCallback::DispidNotifyFeature, INVOKE_FUNC,
                                                       u"NotifyFeature", u"", kNotifyFeature),
    platform::Member<&IFeatureCallback::CloseFeature>(IFeatureCallback::DispidCloseFeature, INVOKE_FUNC,
                                                      u"CloseFeature", u"", kCloseFeature),
};

}  // namespace orvo::members

inline std::span<const platform::MemberDescription> IFeatureCallback::Members() {
  return orvo::members::kFeatureCallback;
}
