#include "platform/activation/activation.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/class_factory.h"
#include "platform/registry/reg_key.h"
#include "platform/registry/settings_location.h"
#include "platform/resources/module.h"
#include "platform/text/utf.h"

namespace platform {
namespace {

using registry::Access;
using registry::CRegKey;
using registry::Root;

// A chain of "CurVer" entries longer than this is taken for a loop.
constexpr int kMaxVersionHops = 8;

// Why the thread's last activation call failed, for the caller to show beside the code.
thread_local std::string activationFailure;

HRESULT Succeed() {
  activationFailure.clear();
  return S_OK;
}

HRESULT Fail(HRESULT code, std::string reason) {
  activationFailure = std::move(reason);
  return code;
}

// A class that cannot be found in a store that cannot be read is the store's fault, not the
// registration's: the caller learns which file and line to mend. Otherwise the reason names the
// store that was searched, since another store (the user's, the system's) may hold the class.
HRESULT FailToFind(HRESULT code, std::string reason) {
  const auto classes = registry::ReadRootFile(Root::ClassesRoot);
  if (!classes) return Fail(REGDB_E_READREGDB, classes.Error());
  return Fail(code, std::move(reason) + " in the settings store " + registry::SettingsFolder().string());
}

std::string ClassText(const CLSID& clsid) { return ToUtf8(GuidToString(clsid)); }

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
  // A module that is not named by its full path is refused like one that does not load.
  HRESULT EntryOf(const std::u16string& path, LPFNGETCLASSOBJECT& getClassObject) {
    std::lock_guard lock(mutex);
    const auto found =
        std::find_if(modules.begin(), modules.end(), [&](const LoadedModule& m) { return m.path == path; });
    if (found != modules.end()) {
      getClassObject = found->getClassObject;
      return S_OK;
    }
    auto module = resources::CModule::Load(path);
    if (!module) return Fail(CO_E_DLLNOTFOUND, "cannot load the module " + ToUtf8(path) + ": " + module.Error());
    auto entry = reinterpret_cast<LPFNGETCLASSOBJECT>(module->Symbol(kDllGetClassObjectName));
    if (!entry) return Fail(CO_E_ERRORINDLL, ToUtf8(path) + " exports no " + kDllGetClassObjectName);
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
  const std::string named = ToUtf8(progId);
  if (progId.empty()) return Fail(CO_E_CLASSSTRING, "no program identifier given");
  if (!CRegKey::Open(Root::ClassesRoot, progId, Access::Read))
    return FailToFind(CO_E_CLASSSTRING, named + " is not registered");
  std::u16string current(progId);
  for (int hop = 0; hop < kMaxVersionHops; ++hop) {
    const auto next = ReadClassesRootString(current + u"\\CurVer", u"");
    if (!next || next->empty() || !CRegKey::Open(Root::ClassesRoot, *next, Access::Read)) break;
    current = *next;
  }
  auto found = ClassOfProgIdKey(current);
  if (!found) found = ClassOfProgIdKey(progId);
  if (!found) return FailToFind(CO_E_CLASSSTRING, named + " names no class");
  *clsid = *found;
  return Succeed();
}

HRESULT CoGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const auto path = ReadClassesRootString(u"CLSID\\" + GuidToString(clsid) + u"\\InprocServer32", u"");
  if (!path || path->empty())
    return FailToFind(REGDB_E_CLASSNOTREG, "the class " + ClassText(clsid) + " names no in-process module");
  LPFNGETCLASSOBJECT getClassObject = nullptr;
  const HRESULT hr = LoadedModules().EntryOf(*path, getClassObject);
  if (FAILED(hr)) return hr;
  const HRESULT served = getClassObject(clsid, iid, object);
  if (FAILED(served)) return Fail(served, ToUtf8(*path) + " does not serve the class " + ClassText(clsid));
  return Succeed();
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer && iid != IUnknown::Iid)
    return Fail(CLASS_E_NOAGGREGATION, "an aggregated instance is asked only for its IUnknown");
  ComPtr<IClassFactory> factory;
  const HRESULT hr = CoGetClassObject(clsid, IClassFactory::Iid, factory.ReleaseAndGetVoidAddress());
  if (FAILED(hr)) return hr;
  if (!factory) return Fail(E_UNEXPECTED, "the class object of " + ClassText(clsid) + " is missing");
  const HRESULT created = factory->CreateInstance(outer, iid, object);
  if (FAILED(created)) return Fail(created, "the class object of " + ClassText(clsid) + " made no instance");
  return Succeed();
}

void CoFreeUnusedLibraries() { LoadedModules().FreeUnused(); }

std::string ActivationFailureText() { return activationFailure; }

}  // namespace platform
