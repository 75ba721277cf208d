/*
 * Takes help requests, directly or by dispatch ID, records their contexts and passes them to the
 * owner's handler. Name lookup and Invoke share one member table, which leaves the argument
 * handling to the platform's invoker.
 */
#include "host/help_service.h"

#include <utility>

#include "platform/com/member_invoker.h"
#include "platform/com/member_lookup.h"

namespace orvo::host {
namespace {

int liveHelpHosts = 0;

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
  return platform::FindDispatchIds(Members(), names, count, ids);
}

HRESULT CHelpHost::Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams* params,
                          platform::Variant* result) {
  // The IDs must come from the same table as in GetIDsOfNames, or a looked-up name would run
  // another member.
  return platform::InvokeMember(Members(), static_cast<IHelpHost&>(*this), id, flags, params, result);
}

HRESULT CHelpHost::ShowHelp(std::int32_t helpContext) {
  requested.push_back(helpContext);
  // A failure code set here stands in for showing help: the request is already recorded, but the
  // handler is not called.
  if (FAILED(failure)) return failure;
  // Runs within the caller's request, which waits for it; without a handler the request still
  // succeeds.
  if (showHandler) showHandler(helpContext);
  return S_OK;
}

}  // namespace orvo::host
