/*
 * Takes a late-bound call from lookup through argument check to the operation, turning exceptions
 * into result codes.
 */
#include "platform/com/member_invoker.h"

#include <new>

#include "platform/com/member_lookup.h"

namespace platform {

HRESULT InvokeMember(std::span<const MemberDescription> members, IDispatch& object, DISPID id, std::uint16_t flags,
                     DispParams* params, Variant* result) {
  const MemberDescription* member = FindInvokedMember(members, id, flags);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  try {
    // Built inside the try because it allocates; it outlives the operation, keeping queried
    // interfaces referenced meanwhile.
    CDispatchArguments args(*member, params);
    if (const HRESULT hr = args.Check(); FAILED(hr)) return hr;
    return member->invoke(object, args, result);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace platform
