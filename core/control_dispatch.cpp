/*
 * Answers late binding's questions about type information through whichever provider is current at
 * the call; without one the count is 0 and a fetch fails.
 */
#include "core/control_type_info.h"
#include "core/control_object.h"
#include "platform/com/type_info.h"

namespace orvo {

HRESULT COrvoDiagnosticControl::DispatchTypeInfoCount(const IID& interfaceId, std::uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 0;
  TypeInfoProvider provider = CurrentTypeInfoProvider();
  if (!provider) return S_OK;
  ITypeInfo* info = nullptr;
  // A trial fetch decides the count: a provider that fails or yields null leaves 0, still with
  // S_OK.
  if (SUCCEEDED(provider(interfaceId, &info)) && info) {
    *count = 1;
    info->Release();
  }
  return S_OK;
}

HRESULT COrvoDiagnosticControl::DispatchTypeInfo(const IID& interfaceId, std::uint32_t index, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  // The count is never above 1, so only index 0 can name a type info.
  if (index != 0) return DISP_E_BADINDEX;
  TypeInfoProvider provider = CurrentTypeInfoProvider();
  if (!provider) return TYPE_E_ELEMENTNOTFOUND;
  return provider(interfaceId, info);
}

}  // namespace orvo
