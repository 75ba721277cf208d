#pragma once
#include "platform/com/dispatch.h"

namespace orvo {

// Where the control finds the type information of its interfaces: the component module carries
// the type library and installs its provider when it starts. Without one, late binding by name
// still works and type information is not available.
using TypeInfoProvider = HRESULT (*)(const IID& interfaceId, ITypeInfo** info);
void SetTypeInfoProvider(TypeInfoProvider provider);
TypeInfoProvider CurrentTypeInfoProvider();

}  // namespace orvo
