#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"

// The host's help service.
struct IHelpHost : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("9C097141-D977-42C0-A0AD-60F9ED64FF27");

  static constexpr DISPID DispidShowHelp = 1;

  // Shows the topic of the help context number.
  virtual HRESULT ShowHelp(std::int32_t helpContext) = 0;

  // The members in the order of the table of operations.
  static std::span<const platform::MemberDescription> Members();

 protected:
  ~IHelpHost() = default;
};

namespace orvo::members {

inline constexpr std::array kShowHelp{platform::ParamDescription{u"helpContext", VT_I4, 0, nullptr, PARAMFLAG_FIN}};

inline constexpr std::array kHelpHost{
    platform::Member<&IHelpHost::ShowHelp>(IHelpHost::DispidShowHelp, INVOKE_FUNC, u"ShowHelp", u"", kShowHelp),
};

}  // namespace orvo::members

inline std::span<const platform::MemberDescription> IHelpHost::Members() { return orvo::members::kHelpHost; }
