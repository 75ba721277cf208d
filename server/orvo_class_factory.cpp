#include "server/orvo_class_factory.h"

#include <array>
#include <memory>
#include <new>

#include "core/control_object.h"
#include "platform/com/com_ptr.h"
#include "platform/com/interface_map.h"
#include "server/orvo_control_embedding.h"
#include "server/orvo_diagnostic_module.h"

namespace orvo {

HRESULT COrvoDiagnosticClassFactory::CreateClassObject(IClassFactory** classObject) {
  if (!classObject) return E_POINTER;
  *classObject = nullptr;
  try {
    *classObject = new COrvoDiagnosticClassFactory();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT COrvoDiagnosticClassFactory::QueryInterface(const IID& iid, void** object) {
  using Factory = COrvoDiagnosticClassFactory;
  static constexpr std::array<platform::InterfaceEntry<Factory>, 2> kInterfaceMap{{
      {&IUnknown::Iid, &platform::InterfaceOf<Factory, IUnknown, IClassFactory>},
      {&IClassFactory::Iid, &platform::InterfaceOf<Factory, IClassFactory>},
  }};
  return platform::QueryFromMap(kInterfaceMap, *this, iid, object);
}

ULONG COrvoDiagnosticClassFactory::AddRef() {
  const ULONG count = ++references;
  if (count == 2) ComponentModule().Lock();
  return count;
}

ULONG COrvoDiagnosticClassFactory::Release() {
  const ULONG count = --references;
  if (count == 1) ComponentModule().Unlock();
  if (count == 0) delete this;
  return count;
}

HRESULT COrvoDiagnosticClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer && iid != IUnknown::Iid) return CLASS_E_NOAGGREGATION;
  platform::ComPtr<IUnknown> inner;
  COrvoDiagnosticControl* control = nullptr;
  HRESULT hr =
      COrvoDiagnosticControl::CreateInstance(outer, IUnknown::Iid, inner.ReleaseAndGetVoidAddress(), &control);
  if (FAILED(hr)) return hr;
  // The embedding is attached through the object itself, so an outer object's count is never
  // touched while the aggregate is being made.
  try {
    control->AttachEmbedding(std::make_unique<COrvoControlEmbedding>(*control));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return inner->QueryInterface(iid, object);
}

HRESULT COrvoDiagnosticClassFactory::LockServer(bool lock) {
  if (lock) {
    ComponentModule().Lock();
  } else {
    ComponentModule().Unlock();
  }
  return S_OK;
}

}  // namespace orvo
