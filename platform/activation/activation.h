#pragma once
#include <string>
#include <string_view>

#include "platform/com/hresult.h"
#include "platform/com/unknown.h"

// Activation of a component class as containers do it: the class is looked up in the settings
// store's classes root, its in-process module is loaded once per process and kept loaded, and
// the module's class object makes the instance. Only in-process servers exist here.

inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9u);
inline constexpr HRESULT REGDB_E_READREGDB = static_cast<HRESULT>(0x80040150u);

// The entry points an in-process component module exports, with C linkage.
using LPFNGETCLASSOBJECT = HRESULT (*)(const CLSID& clsid, const IID& iid, void** object);
using LPFNCANUNLOADNOW = HRESULT (*)();
using LPFNREGISTERSERVER = HRESULT (*)();
inline constexpr const char* kDllGetClassObjectName = "DllGetClassObject";
inline constexpr const char* kDllCanUnloadNowName = "DllCanUnloadNow";
inline constexpr const char* kDllRegisterServerName = "DllRegisterServer";
inline constexpr const char* kDllUnregisterServerName = "DllUnregisterServer";

namespace platform {

// The class identifier of a program identifier: the key of that name under the classes root,
// following "CurVer" to the current version's key, whose "CLSID" names the class. A key that
// names no class of its own after its "CurVer" falls back to its own "CLSID". Fails with
// CO_E_CLASSSTRING when the program identifier is not registered or names no class, and with
// REGDB_E_READREGDB when the classes root's file cannot be read.
HRESULT CLSIDFromProgID(std::u16string_view progId, CLSID* clsid);

// The class object of a registered class: "CLSID\{...}\InprocServer32" names the module, which
// is loaded (once per process) and asked through its DllGetClassObject. Only a module named by
// its full path is loaded; any other path is refused, never looked for in the current folder.
// Fails with REGDB_E_CLASSNOTREG for a class without an in-process server, REGDB_E_READREGDB
// when the classes root's file cannot be read, CO_E_DLLNOTFOUND when the module does not load or
// is not named by a full path, and CO_E_ERRORINDLL when it exports no DllGetClassObject.
HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object);

// Creates an instance through the class object, plain or as the inner object of `outer`.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object);

// Unloads every module loaded by activation whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();

// Why the calling thread's last failed activation call failed, in words for the person who has to
// mend it: the program identifier or class and what was missing, the store file and line that
// could not be read, or the module path and the loader's reason. "" after a call that succeeded.
std::string ActivationFailureText();

}  // namespace platform
