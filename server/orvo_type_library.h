#pragma once
#include <cstdint>

#include "platform/com/type_info.h"
#include "platform/ole/type_library.h"

namespace orvo {

// The module's type library (resource "TYPELIB" 1), version 1.0: ORVODIAGNOSTICOCXLib with the
// dual interface IOrvoDiagnosticControl and the class OrvoDiagnosticControl, which also
// implements the host's IFeatureAccess, IFeatureCallback and IHelpAccess (taken from the host's
// library "Interfaces.tlb", whose descriptions it carries as imported types).
inline constexpr std::uint32_t kTypeLibraryId = 1;
const platform::ole::TypeLibraryDescription& OrvoTypeLibrary();

HRESULT LoadOrvoTypeLibrary(ITypeLib** library);

// The control's source of type information for late binding and class information: any
// interface or class the library describes or imports.
HRESULT ProvideTypeInfo(const IID& interfaceId, ITypeInfo** info);

}  // namespace orvo
