/*
 * Writes and removes the settings entries that let a type library and its automation interfaces be
 * found. The public functions differ only in the scope they pass to Register or Unregister, and
 * the scope picks the root and the key below it. Register gathers everything from the library
 * first and then writes it in a single ModifyRoot call; Unregister searches and removes within one
 * such call. Both build the version text with the same helper, so removal matches what
 * registration wrote.
 */
#include "platform/ole/type_library_registration.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/registry/settings_file.h"
#include "platform/text/utf.h"

namespace platform::ole {
namespace {

using platform::registry::Root;
using platform::registry::SettingsKey;

// The automation marshaller, which serves every dual and automation interface.
constexpr GUID kAutomationMarshaller = platform::MakeGuid("00020424-0000-0000-C000-000000000046");

enum class Scope { Machine, User };

Root RootOf(Scope scope) { return scope == Scope::Machine ? Root::ClassesRoot : Root::CurrentUser; }

// The key below which a scope keeps its classes.
SettingsKey* ClassesKey(SettingsKey& root, Scope scope, bool create) {
  // The machine root already is the classes key, while a user's classes lie two levels below the
  // root. Without `create` a missing user key gives null, so removal does not add empty keys.
  if (scope == Scope::Machine) return &root;
  if (!create) return root.FindPath({u"Software", u"Classes"});
  return &root.FindOrAddSubKey(u"Software").FindOrAddSubKey(u"Classes");
}

// Lowercase hexadecimal without leading zeros. The loop runs at least once so that 0 yields "0";
// 1033 yields "409".
std::u16string Hex(std::uint32_t value) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  std::u16string text;
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return text;
}

// Both parts are hexadecimal, so version 1.10 is written as "1.a".
std::u16string VersionText(std::uint16_t major, std::uint16_t minor) { return Hex(major) + u"." + Hex(minor); }

struct InterfaceEntry {
  GUID iid;
  std::u16string name;
};

// All calls to the library come before the settings are opened, so a library that cannot describe
// itself leaves them unchanged.
HRESULT Register(Scope scope, ITypeLib* library, std::u16string_view fullPath, std::u16string_view helpDirectory) {
  if (!library) return E_INVALIDARG;
  TLibAttr attr;
  HRESULT hr = library->GetLibAttr(&attr);
  if (FAILED(hr)) return hr;
  platform::BStr name, help;
  hr = library->GetDocumentation(-1, &name, &help, nullptr, nullptr);
  if (FAILED(hr)) return hr;
  std::vector<InterfaceEntry> interfaces;
  for (std::uint32_t i = 0; i < library->GetTypeInfoCount(); ++i) {
    platform::ComPtr<ITypeInfo> info;
    // A type that cannot be read is passed over and does not stop the registration of the rest.
    if (FAILED(library->GetTypeInfo(i, info.ReleaseAndGetAddressOf()))) continue;
    TypeAttr typeAttr;
    if (FAILED(info->GetTypeAttr(&typeAttr))) continue;
    const bool isInterface = typeAttr.typekind == TKIND_INTERFACE || typeAttr.typekind == TKIND_DISPATCH;
    // Either flag is enough. Interfaces with neither are left out, because the entries written
    // below name the automation marshaller for them.
    if (!isInterface || (typeAttr.wTypeFlags & (TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION)) == 0) continue;
    platform::BStr interfaceName;
    info->GetDocumentation(MEMBERID_NIL, &interfaceName, nullptr, nullptr, nullptr);
    interfaces.push_back({typeAttr.guid, interfaceName.Str()});
  }

  const std::u16string libid = GuidToString(attr.guid);
  const std::u16string version = VersionText(attr.wMajorVerNum, attr.wMinorVerNum);
  const bool written = platform::registry::ModifyRoot(RootOf(scope), [&](SettingsKey& root) {
    SettingsKey& classes = *ClassesKey(root, scope, true);
    SettingsKey& versionKey = classes.FindOrAddSubKey(u"TypeLib").FindOrAddSubKey(libid).FindOrAddSubKey(version);
    // A null help string means the library has none, and its name takes that place.
    versionKey.SetValue(u"", help.IsNull() ? name.View() : help.View());
    versionKey.FindOrAddSubKey(u"FLAGS").SetValue(u"", platform::FromUtf8(std::to_string(attr.wLibFlags)));
    versionKey.FindOrAddSubKey(Hex(attr.lcid)).FindOrAddSubKey(u"linux").SetValue(u"", fullPath);
    versionKey.FindOrAddSubKey(u"HELPDIR").SetValue(u"", helpDirectory);
    for (const InterfaceEntry& entry : interfaces) {
      SettingsKey& key = classes.FindOrAddSubKey(u"Interface").FindOrAddSubKey(GuidToString(entry.iid));
      key.SetValue(u"", entry.name);
      key.FindOrAddSubKey(u"ProxyStubClsid").SetValue(u"", GuidToString(kAutomationMarshaller));
      key.FindOrAddSubKey(u"ProxyStubClsid32").SetValue(u"", GuidToString(kAutomationMarshaller));
      SettingsKey& typeLib = key.FindOrAddSubKey(u"TypeLib");
      typeLib.SetValue(u"", libid);
      typeLib.SetValue(u"Version", version);
    }
    return true;
  });
  return written ? S_OK : E_FAIL;
}

// Works from the identifier and version alone, so the library need not be loadable any more.
HRESULT Unregister(Scope scope, const GUID& libid, std::uint16_t major, std::uint16_t minor) {
  const std::u16string libidText = GuidToString(libid);
  const std::u16string version = VersionText(major, minor);
  bool changed = false;
  const bool written = platform::registry::ModifyRoot(RootOf(scope), [&](SettingsKey& root) {
    SettingsKey* classes = ClassesKey(root, scope, false);
    if (!classes) return false;
    if (SettingsKey* library = classes->FindPath({u"TypeLib", libidText})) {
      changed = library->RemoveSubKey(version) || changed;
      // The library's key goes only when no version is left under it, which keeps other registered
      // versions intact.
      if (library->subKeys.empty()) changed = classes->FindSubKey(u"TypeLib")->RemoveSubKey(libidText) || changed;
    }
    if (SettingsKey* interfaces = classes->FindSubKey(u"Interface")) {
      // Names are collected first and removed afterwards, since removing a key while walking
      // `subKeys` would disturb the iteration.
      std::vector<std::u16string> ours;
      for (const SettingsKey& key : interfaces->subKeys) {
        const SettingsKey* typeLib = key.FindSubKey(u"TypeLib");
        if (!typeLib) continue;
        const auto* named = typeLib->FindValue(u"");
        const auto* namedVersion = typeLib->FindValue(u"Version");
        // The library is compared as a parsed GUID, but the version as text. An interface that now
        // names another version stays registered.
        const bool sameLibrary = named && GuidFromString(named->data) == libid;
        if (sameLibrary && namedVersion && namedVersion->data == version) ours.push_back(key.name);
      }
      for (const auto& key : ours) changed = interfaces->RemoveSubKey(key) || changed;
    }
    return changed;
  });
  // A false result counts as a failure only if something was removed; with nothing to remove, the
  // callback itself returns false.
  return written || !changed ? S_OK : E_FAIL;
}

}  // namespace

HRESULT RegisterTypeLib(ITypeLib* library, std::u16string_view fullPath, std::u16string_view helpDirectory) {
  return Register(Scope::Machine, library, fullPath, helpDirectory);
}

HRESULT RegisterTypeLibForUser(ITypeLib* library, std::u16string_view fullPath, std::u16string_view helpDirectory) {
  return Register(Scope::User, library, fullPath, helpDirectory);
}

// The locale is not used: removal goes by library and version.
HRESULT UnRegisterTypeLib(const GUID& libid, std::uint16_t majorVersion, std::uint16_t minorVersion, LCID) {
  return Unregister(Scope::Machine, libid, majorVersion, minorVersion);
}

HRESULT UnRegisterTypeLibForUser(const GUID& libid, std::uint16_t majorVersion, std::uint16_t minorVersion, LCID) {
  return Unregister(Scope::User, libid, majorVersion, minorVersion);
}

// Reads the environment on each call. The registration functions here do not consult it, so the
// caller has to choose between the machine and user variants.
bool PerUserRegistration() {
  const char* value = std::getenv(kPerUserRegistrationVariable);
  return value && std::string_view(value) == "1";
}

}  // namespace platform::ole
