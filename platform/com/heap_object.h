#pragma once
#include <atomic>

#include "platform/com/unknown.h"

namespace platform {

// The unknown of a heap object that implements one interface I: it answers IUnknown, I and each
// interface of Also (those I derives from, such as IDispatch), counts its references, starting at
// the creator's one, and deletes the object with its last Release. Derived is the concrete class;
// it names this base a friend when its destructor is private.
template <typename Derived, typename I, typename... Also>
class CHeapObject : public I {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IUnknown::Iid && iid != I::Iid && ((iid != Also::Iid) && ...)) return E_NOINTERFACE;
    *object = static_cast<I*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override {
    const ULONG count = --references;
    if (count == 0) delete static_cast<Derived*>(this);
    return count;
  }

 protected:
  CHeapObject() = default;
  ~CHeapObject() = default;

 private:
  std::atomic<ULONG> references{1};
};

}  // namespace platform
