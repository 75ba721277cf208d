#pragma once
#include <atomic>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/class_factory.h"

namespace orvo {

// One class the module serves: how it registers and how its class object is made. The module
// object keeps the class object once made.
struct ObjectMapEntry {
  const CLSID* clsid = nullptr;
  // The registration script, run with %MODULE% set to the module's full path.
  std::u16string_view (*registrationScript)() = nullptr;
  HRESULT (*createClassObject)(IClassFactory** classObject) = nullptr;
  IClassFactory* cachedClassObject = nullptr;
};

// The component module object: the module's object map, the lock count that keeps the module
// loaded, the module file's path and its type library.
class COrvoDiagnosticModule {
 public:
  constexpr COrvoDiagnosticModule() = default;

  void Init(std::span<ObjectMapEntry> map, std::u16string path, const GUID& typeLibrary);
  // Releases the cached class objects.
  void Term();

  // The class object of a class of the map, made on first request under the module's lock and
  // the same object afterwards. CLASS_E_CLASSNOTAVAILABLE for any other class.
  HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** object);

  long Lock() { return ++lockCount; }
  long Unlock() { return --lockCount; }
  long GetLockCount() const { return lockCount.load(); }

  // Runs each class's registration script, then registers the type library (for the current
  // user in the per-user registration mode); the first failure ends it with its code.
  HRESULT RegisterServer();
  // The scripts in removal mode, then the type library's unregistration.
  HRESULT UnregisterServer();

  std::u16string ModulePath() const { return modulePath.value_or(std::u16string()); }

 private:
  std::mutex mutex;
  std::atomic<long> lockCount{0};
  std::span<ObjectMapEntry> objectMap;
  // Optional so that the module object is constant-initialised with every standard library: the
  // module's start may run before dynamic initialisers do.
  std::optional<std::u16string> modulePath;
  GUID libid{};
};

// The module's one module object.
COrvoDiagnosticModule& ComponentModule();

// The full path of the file this code was loaded from: the component module when it is built
// into it.
std::u16string ThisModulePath();

}  // namespace orvo
