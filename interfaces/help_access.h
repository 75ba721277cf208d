#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "interfaces/error_parameter.h"
#include "interfaces/help_host.h"
#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"

// Through this interface the host hands the feature its help service and asks for its help.
// Defined by the host; the control implements it.
struct IHelpAccess : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("B6820E8A-0705-4392-9466-565437AF8E6B");

  static constexpr DISPID DispidAttachHelpHost = 1;
  static constexpr DISPID DispidReleaseHelpHost = 2;
  static constexpr DISPID DispidShowFeatureHelp = 3;

  virtual HRESULT AttachHelpHost(IHelpHost* help, std::int32_t* error) = 0;
  virtual HRESULT ReleaseHelpHost(std::int32_t* error) = 0;
  virtual HRESULT ShowFeatureHelp(std::int32_t* error) = 0;

  // The members in the order of the table of operations.
  static std::span<const platform::MemberDescription> Members();

 protected:
  ~IHelpAccess() = default;
};

namespace orvo::members {

inline constexpr std::array kAttachHelpHost{
    platform::ParamDescription{u"help", VT_USERDEFINED, 1, &IHelpHost::Iid, PARAMFLAG_FIN},
    platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT}};

inline constexpr std::array kHelpAccess{
    platform::Member<&IHelpAccess::AttachHelpHost>(IHelpAccess::DispidAttachHelpHost, INVOKE_FUNC, u"AttachHelpHost",
                                                   u"", kAttachHelpHost),
    platform::Member<&IHelpAccess::ReleaseHelpHost>(IHelpAccess::DispidReleaseHelpHost, INVOKE_FUNC, u"ReleaseHelpHost",
                                                    u"", kErrorOnly),
    platform::Member<&IHelpAccess::ShowFeatureHelp>(IHelpAccess::DispidShowFeatureHelp, INVOKE_FUNC, u"ShowFeatureHelp",
                                                    u"", kErrorOnly),
};

}  // namespace orvo::members

inline std::span<const platform::MemberDescription> IHelpAccess::Members() { return orvo::members::kHelpAccess; }
