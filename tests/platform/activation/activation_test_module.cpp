// The test module: one class, counters of live objects and locks, and the two entry points
// activation uses.

#include <atomic>

#include "platform/com/class_factory.h"
#include "tests/platform/activation/activation_test_module.h"

namespace {

// DllCanUnloadNow needs both counts at zero, since the code of the module must stay mapped while
// an object or a factory reference can still call into it.
std::atomic<int> liveObjects{0};
std::atomic<int> locks{0};

class CCounter final : public ICounter {
 public:
  // The object starts with no references; CreateInstance adds the first. The outer pointer is
  // stored without a reference of its own.
  explicit CCounter(IUnknown* outer) : outer(outer) { ++liveObjects; }

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IUnknown::Iid && iid != ICounter::Iid) return E_NOINTERFACE;
    *object = static_cast<ICounter*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override {
    // The count is kept in a local because the members are gone after delete.
    const ULONG count = --references;
    if (count == 0) delete this;
    return count;
  }
  int Increment() override { return ++value; }
  IUnknown* Outer() override { return outer; }

 private:
  // Private, so that an object can end only through Release.
  ~CCounter() { --liveObjects; }

  std::atomic<ULONG> references{0};
  int value = 0;
  IUnknown* outer;
};

class CCounterFactory final : public IClassFactory {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IUnknown::Iid && iid != IClassFactory::Iid) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  // The factory lives as long as the module; references to it count as locks.
  ULONG AddRef() override { return static_cast<ULONG>(++locks); }
  ULONG Release() override { return static_cast<ULONG>(--locks); }
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    auto* counter = new CCounter(outer);
    // A temporary reference guards the object during the query. On success the count goes 1, 2, 1
    // and the caller owns the last; on failure Release takes it from 1 to 0 and deletes the
    // object.
    counter->AddRef();
    const HRESULT hr = counter->QueryInterface(iid, object);
    counter->Release();
    return hr;
  }
  HRESULT LockServer(bool lock) override {
    locks += lock ? 1 : -1;
    return S_OK;
  }
};

CCounterFactory factory;

}  // namespace

extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid,
                                                                             void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid != CLSID_TestCounter) return CLASS_E_CLASSNOTAVAILABLE;
  // A successful query adds one to locks, so the module stays in use until the caller releases the
  // factory.
  return factory.QueryInterface(iid, object);
}

extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {
  return liveObjects == 0 && locks == 0 ? S_OK : S_FALSE;
}
