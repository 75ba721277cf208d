#include "server/orvo_diagnostic_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

#include "platform/com/com_ptr.h"
#include "platform/ole/type_library_registration.h"
#include "platform/registry/registrar.h"
#include "platform/text/utf.h"
#include "server/orvo_type_library.h"

namespace orvo {
namespace {

constinit COrvoDiagnosticModule componentModule;

// std::filesystem::path is narrow on this platform, hence the trip through UTF-8.
// u"/opt/orvo/m.so" gives u"/opt/orvo"; a bare file name gives an empty string.
std::u16string FolderOf(const std::u16string& path) {
  return platform::FromUtf8(std::filesystem::path(platform::ToUtf8(path)).parent_path().string());
}

}  // namespace

COrvoDiagnosticModule& ComponentModule() { return componentModule; }

std::u16string ThisModulePath() {
  Dl_info info{};
  // dladdr signals failure with 0; callers then get an empty path.
  if (::dladdr(reinterpret_cast<void*>(&ThisModulePath), &info) == 0 || !info.dli_fname) return {};
  std::error_code error;
  // The name can be relative. The error_code overload reports failure without throwing, and the
  // name is then used as found. lexically_normal folds dots: /a/./b/../m.so becomes /a/m.so.
  const std::filesystem::path absolute = std::filesystem::absolute(info.dli_fname, error);
  return platform::FromUtf8((error ? std::filesystem::path(info.dli_fname) : absolute).lexically_normal().string());
}

void COrvoDiagnosticModule::Init(std::span<ObjectMapEntry> map, std::u16string path, const GUID& typeLibrary) {
  std::lock_guard lock(mutex);
  objectMap = map;
  modulePath = std::move(path);
  libid = typeLibrary;
}

void COrvoDiagnosticModule::Term() {
  std::span<ObjectMapEntry> map;
  {
    std::lock_guard lock(mutex);
    // Detached under the lock but released after it, because a Release that called back into the
    // module would block on this non-recursive mutex. A second Term finds an empty map.
    map = std::exchange(objectMap, {});
  }
  for (ObjectMapEntry& entry : map) {
    if (IClassFactory* classObject = std::exchange(entry.cachedClassObject, nullptr)) classObject->Release();
  }
}

HRESULT COrvoDiagnosticModule::GetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  platform::ComPtr<IClassFactory> classObject;
  {
    std::lock_guard lock(mutex);
    ObjectMapEntry* entry = nullptr;
    for (ObjectMapEntry& candidate : objectMap) {
      // The search runs to the end, so of two entries with the same identifier the last one
      // counts.
      if (*candidate.clsid == clsid) entry = &candidate;
    }
    if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
    if (!entry->cachedClassObject) {
      // Runs under the lock so that simultaneous first requests make one object; createClassObject
      // must therefore not call GetClassObject, Init or Term itself.
      const HRESULT hr = entry->createClassObject(&entry->cachedClassObject);
      if (FAILED(hr)) return hr;
    }
    classObject = platform::ComPtr<IClassFactory>(entry->cachedClassObject);
  }
  return classObject->QueryInterface(iid, object);
}

HRESULT COrvoDiagnosticModule::RegisterServer() {
  const std::u16string path = ModulePath();
  const std::map<std::u16string, std::u16string> replacements{{u"MODULE", path}};
  for (const ObjectMapEntry& entry : objectMap) {
    const HRESULT hr = platform::registry::RunRegistrationScript(entry.registrationScript(), replacements,
                                                                 platform::registry::RegistrationMode::Register);
    if (FAILED(hr)) return hr;
  }
  platform::ComPtr<ITypeLib> library;
  const HRESULT hr = LoadOrvoTypeLibrary(library.ReleaseAndGetAddressOf());
  if (FAILED(hr)) return hr;
  const std::u16string helpFolder = FolderOf(path);
  return platform::ole::PerUserRegistration()
             ? platform::ole::RegisterTypeLibForUser(library.Get(), path, helpFolder)
             : platform::ole::RegisterTypeLib(library.Get(), path, helpFolder);
}

HRESULT COrvoDiagnosticModule::UnregisterServer() {
  const std::map<std::u16string, std::u16string> replacements{{u"MODULE", ModulePath()}};
  for (const ObjectMapEntry& entry : objectMap) {
    const HRESULT hr = platform::registry::RunRegistrationScript(entry.registrationScript(), replacements,
                                                                 platform::registry::RegistrationMode::Unregister);
    if (FAILED(hr)) return hr;
  }
  // Identifier, version and locale are enough for removal, so the library is not loaded.
  const auto& library = OrvoTypeLibrary();
  return platform::ole::PerUserRegistration()
             ? platform::ole::UnRegisterTypeLibForUser(libid, library.majorVersion, library.minorVersion, library.lcid)
             : platform::ole::UnRegisterTypeLib(libid, library.majorVersion, library.minorVersion, library.lcid);
}

}  // namespace orvo
