/*
 * Looks up a class's status bits in the registry, the most specific key first. ReadStatus yields a
 * number or nothing, so a missing key or value moves the search on, and a registered class with
 * neither ends at 0 with S_OK.
 */
#include "platform/ole/misc_status.h"

#include <optional>
#include <string>

#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"
#include "platform/text/wide_integer.h"

namespace platform::ole {
namespace {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;

std::optional<DWORD> ReadStatus(const std::u16string& path) {
  const auto key = CRegKey::Open(Root::ClassesRoot, path, Access::Read);
  if (!key) return std::nullopt;
  const auto text = key->QueryString(u"");
  if (!text) return std::nullopt;
  return static_cast<DWORD>(platform::WToI(*text));
}

}  // namespace

HRESULT OleRegGetMiscStatus(const CLSID& clsid, DWORD aspect, DWORD* status) {
  if (!status) return E_POINTER;
  *status = 0;
  const std::u16string classKey = u"CLSID\\" + GuidToString(clsid);
  // Opened only to tell an unregistered class from one that registers no status.
  if (!CRegKey::Open(Root::ClassesRoot, classKey, Access::Read)) return REGDB_E_CLASSNOTREG;
  const std::u16string statusKey = classKey + u"\\MiscStatus";
  // The aspect is written in decimal: DVASPECT_ICON reads "MiscStatus\4".
  auto found = ReadStatus(statusKey + u"\\" + platform::FromUtf8(std::to_string(aspect)));
  if (!found) found = ReadStatus(statusKey);
  if (found) *status = *found;
  return S_OK;
}

}  // namespace platform::ole
