#include "platform/com/activation.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/class_factory.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/module.h"

namespace platform {
namespace {

using registry::Access;
using registry::CRegKey;
using registry::Root;

// A chain of "CurVer" entries longer than this is taken for a loop.
constexpr int kMaxVersionHops = 8;

std::optional<std::u16string> ReadClassesRootString(std::u16string_view path, std::u16string_view name) {
  const auto key = CRegKey::Open(Root::ClassesRoot, path, Access::Read);
  if (!key) return std::nullopt;
  return key->QueryString(name);
}

std::optional<CLSID> ClassOfProgIdKey(std::u16string_view progId) {
  const auto path = std::u16string(progId) + u"\\CLSID";
  const auto text = ReadClassesRootString(path, u"");
  if (!text) return std::nullopt;
  return GuidFromString(*text);
}

struct LoadedModule {
  std::u16string path;
  resources::CModule module;
  LPFNGETCLASSOBJECT getClassObject = nullptr;
  LPFNCANUNLOADNOW canUnloadNow = nullptr;
};

// The modules activation has loaded, kept until CoFreeUnusedLibraries finds them unused.
class CLoadedModules {
 public:
  // The module's class-object entry, loading the module the first time it is asked for.
  HRESULT EntryOf(const std::u16string& path, LPFNGETCLASSOBJECT& getClassObject) {
    std::lock_guard lock(mutex);
    const auto found =
        std::find_if(modules.begin(), modules.end(), [&](const LoadedModule& m) { return m.path == path; });
    if (found != modules.end()) {
      getClassObject = found->getClassObject;
      return S_OK;
    }
    std::string error;
    auto module = resources::CModule::Load(path, error);
    if (!module) return CO_E_DLLNOTFOUND;
    auto entry = reinterpret_cast<LPFNGETCLASSOBJECT>(module->Symbol(kDllGetClassObjectName));
    if (!entry) return CO_E_ERRORINDLL;
    auto canUnload = reinterpret_cast<LPFNCANUNLOADNOW>(module->Symbol(kDllCanUnloadNowName));
    modules.push_back(LoadedModule{path, std::move(*module), entry, canUnload});
    getClassObject = entry;
    return S_OK;
  }

  void FreeUnused() {
    std::vector<LoadedModule> unused;
    {
      std::lock_guard lock(mutex);
      const auto keep = std::stable_partition(modules.begin(), modules.end(), [](const LoadedModule& m) {
        return !m.canUnloadNow || m.canUnloadNow() != S_OK;
      });
      std::move(keep, modules.end(), std::back_inserter(unused));
      modules.erase(keep, modules.end());
    }
    // The modules unload here, outside the lock, so a module's end may activate again.
  }

 private:
  std::mutex mutex;
  std::vector<LoadedModule> modules;
};

CLoadedModules& LoadedModules() {
  // Never destroyed: objects of a module may outlive every static of the process, and unloading
  // their code under them at exit would be fatal. The process's end unloads what is left.
  static auto* modules = new CLoadedModules;
  return *modules;
}

}  // namespace

HRESULT CLSIDFromProgID(std::u16string_view progId, CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID{};
  if (progId.empty() || !CRegKey::Open(Root::ClassesRoot, progId, Access::Read)) return CO_E_CLASSSTRING;
  std::u16string current(progId);
  for (int hop = 0; hop < kMaxVersionHops; ++hop) {
    const auto next = ReadClassesRootString(current + u"\\CurVer", u"");
    if (!next || next->empty() || !CRegKey::Open(Root::ClassesRoot, *next, Access::Read)) break;
    current = *next;
  }
  auto found = ClassOfProgIdKey(current);
  if (!found) found = ClassOfProgIdKey(progId);
  if (!found) return CO_E_CLASSSTRING;
  *clsid = *found;
  return S_OK;
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const auto path = ReadClassesRootString(u"CLSID\\" + GuidToString(clsid) + u"\\InprocServer32", u"");
  if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
  LPFNGETCLASSOBJECT getClassObject = nullptr;
  const HRESULT hr = LoadedModules().EntryOf(*path, getClassObject);
  if (FAILED(hr)) return hr;
  return getClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer && iid != IUnknown::Iid) return CLASS_E_NOAGGREGATION;
  ComPtr<IClassFactory> factory;
  const HRESULT hr = CoGetClassObject(clsid, IClassFactory::Iid, factory.ReleaseAndGetVoidAddress());
  if (FAILED(hr)) return hr;
  if (!factory) return E_UNEXPECTED;
  return factory->CreateInstance(outer, iid, object);
}

void CoFreeUnusedLibraries() { LoadedModules().FreeUnused(); }

}  // namespace platform
