#pragma once
#include <cstdint>
#include <string_view>

#include "platform/com/type_info.h"

namespace platform::ole {

// Registration of a type library in the settings store, machine-wide under the classes root or
// for the current user under "Software\Classes" of the current user's root:
//
//   TypeLib\{LIBID}\<major>.<minor>            = the library's help string (its name without one)
//                                  \FLAGS      = the library flags, decimal
//                                  \<lcid>\linux = the module file that carries the library
//                                  \HELPDIR    = the folder of its help files
//   Interface\{IID}                            = name, for each dual or automation interface
//                  \ProxyStubClsid, \ProxyStubClsid32 = the automation marshaller
//                  \TypeLib                    = {LIBID}, with "Version"
//
// Version and locale are written in hexadecimal, as the platform does. Each registration is one
// atomic change of its root. Results: S_OK; E_INVALIDARG for a null library; E_FAIL when the
// settings cannot be written.
HRESULT RegisterTypeLib(ITypeLib* library, std::u16string_view fullPath, std::u16string_view helpDirectory);
HRESULT RegisterTypeLibForUser(ITypeLib* library, std::u16string_view fullPath, std::u16string_view helpDirectory);

// Removes the version's key (and the library's key once no version is left) and the interfaces
// that name this library and version. Nothing registered is not an error.
HRESULT UnRegisterTypeLib(const GUID& libid, std::uint16_t majorVersion, std::uint16_t minorVersion, LCID lcid);
HRESULT UnRegisterTypeLibForUser(const GUID& libid, std::uint16_t majorVersion, std::uint16_t minorVersion,
                                 LCID lcid);

// The platform's per-user registration mode, which sends type library registration to the
// current user. It is a property of the process, switched by the environment variable below:
// "1" turns it on, anything else (or its absence) leaves it off.
inline constexpr const char* kPerUserRegistrationVariable = "ORVO_PER_USER_REGISTRATION";
bool PerUserRegistration();

}  // namespace platform::ole
