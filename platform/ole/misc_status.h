#pragma once
#include "platform/ole/ole_types.h"

namespace platform::ole {

// The miscellaneous status bits a class registers for an aspect: "CLSID\{...}\MiscStatus\<aspect>"
// under the classes root, else the "MiscStatus" key's own value, else 0. REGDB_E_CLASSNOTREG when
// the class is not registered.
HRESULT OleRegGetMiscStatus(const CLSID& clsid, DWORD aspect, DWORD* status);

}  // namespace platform::ole
