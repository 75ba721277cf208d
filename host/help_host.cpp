/*
 * Records each help context a feature asks for and passes it to the handler the owner has set.
 * Invoke checks the call by hand and ends in the same ShowHelp as a direct call.
 */
#include "host/help_host.h"

#include <utility>

#include "host/dispatch_members.h"

namespace orvo::host {
namespace {

int liveHelpHosts = 0;

// The ID here must stay the one Invoke tests for.
constexpr DispatchMember kMembers[] = {{u"ShowHelp", 1}};

}  // namespace

platform::ComPtr<CHelpHost> CHelpHost::Create() { return platform::ComPtr<CHelpHost>::Adopt(new CHelpHost()); }

int CHelpHost::LiveObjects() { return liveHelpHosts; }

CHelpHost::CHelpHost() { ++liveHelpHosts; }

CHelpHost::~CHelpHost() { --liveHelpHosts; }

void CHelpHost::SetShowHandler(std::function<void(std::int32_t helpContext)> handler) {
  showHandler = std::move(handler);
}

HRESULT CHelpHost::GetTypeInfoCount(std::uint32_t* count) { return platform::NoTypeInfoCount(count); }

HRESULT CHelpHost::GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) { return platform::NoTypeInfo(info); }

HRESULT CHelpHost::GetIDsOfNames(const IID&, const std::u16string* names, std::uint32_t count, LCID, DISPID* ids) {
  return FindDispatchIds(kMembers, names, count, ids);
}

HRESULT CHelpHost::Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams* params,
                          platform::Variant*) {
  // Tests the method bit alone, so a call that also carries the property-get flag is accepted.
  if (id != 1 || (flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
  if (!params || params->args.size() != 1) return DISP_E_BADPARAMCOUNT;
  // No conversion is tried: a 16-bit integer is refused as well.
  if (params->args[0].Type() != VT_I4) return DISP_E_TYPEMISMATCH;
  return ShowHelp(params->args[0].Int());
}

HRESULT CHelpHost::ShowHelp(std::int32_t helpContext) {
  // Recorded first, so a request answered with the set failure is listed too.
  requested.push_back(helpContext);
  if (FAILED(failure)) return failure;
  if (showHandler) showHandler(helpContext);
  return S_OK;
}

}  // namespace orvo::host
