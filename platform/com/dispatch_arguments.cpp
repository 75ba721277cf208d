/*
 * Fits a late-bound call to a member's parameters: the count first, then each argument in order,
 * stopping at the first misfit. Objects passed for interface parameters are queried on the way,
 * and their answers stay referenced in one slot per parameter until this object ends.
 */
#include "platform/com/dispatch_arguments.h"

#include <algorithm>

namespace platform {

CDispatchArguments::CDispatchArguments(const MemberDescription& member, DispParams* params)
    : member(member), params(params), interfaces(member.params.size()) {}

HRESULT CDispatchArguments::Check() {
  const auto passed =
      static_cast<std::size_t>(std::count_if(member.params.begin(), member.params.end(),
                                             [](const ParamDescription& param) { return !IsResultParameter(param); }));
  // Null params count as no arguments, which fits a member whose only parameter is its result.
  if ((params ? params->args.size() : 0) != passed) return DISP_E_BADPARAMCOUNT;
  // One index serves arguments and parameters alike, so a result parameter must stand last.
  for (std::size_t i = 0; i < passed; ++i) {
    if (const HRESULT hr = CheckOne(i); FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT CDispatchArguments::CheckOne(std::size_t index) {
  const ParamDescription& param = member.params[index];
  const Variant& arg = *At(index);
  if (param.vt == VT_VARIANT) return S_OK;
  if (param.vt == VT_USERDEFINED) {
    if (arg.IsEmpty()) return S_OK;
    if (arg.Type() != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
    if (!arg.Unknown()) return S_OK;
    // The query hands back the interface's own pointer, which is also its IUnknown.
    void* object = nullptr;
    if (FAILED(arg.Unknown()->QueryInterface(*param.userType, &object)) || !object) return DISP_E_TYPEMISMATCH;
    // A successful query already added a reference; Adopt takes it over without a second one.
    interfaces[index] = ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(object));
    return S_OK;
  }
  if (param.indirection == 0) return arg.Type() == param.vt ? S_OK : DISP_E_TYPEMISMATCH;
  if (param.vt == VT_I4 && param.indirection == 1) return arg.IntRef() ? S_OK : DISP_E_TYPEMISMATCH;
  return DISP_E_TYPEMISMATCH;
}

}  // namespace platform
