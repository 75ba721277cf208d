#pragma once
#include <atomic>

#include "platform/com/class_factory.h"

namespace orvo {

// The control's class object. Beyond the module's own reference to it, every reference a
// container holds keeps the module loaded, as LockServer does.
class COrvoDiagnosticClassFactory final : public IClassFactory {
 public:
  // A new class object with the module's reference.
  static HRESULT CreateClassObject(IClassFactory** classObject);

  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // Makes the control with its embedding attached: plain, or as the inner object of `outer`
  // (then iid must be IUnknown, else CLASS_E_NOAGGREGATION, and the result is the inner
  // object's own unknown). An outer object is asked for and given back one reference while the
  // control is made, so it must hold a reference of its own meanwhile.
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
  HRESULT LockServer(bool lock) override;

 private:
  COrvoDiagnosticClassFactory() = default;
  ~COrvoDiagnosticClassFactory() = default;

  std::atomic<ULONG> references{1};
};

}  // namespace orvo
