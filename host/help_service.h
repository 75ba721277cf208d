#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "interfaces/help_host.h"
#include "platform/com/com_ptr.h"
#include "platform/com/heap_object.h"

namespace orvo::host {

// The host's help service. It records every help context asked for and hands it to an
// optional handler (the panel opens a help window, the CLI prints the number). A heap object,
// reference counted, destroyed by the last Release. It can fail on demand for tests.
class CHelpHost final : public platform::CHeapObject<CHelpHost, IHelpHost, IDispatch> {
 public:
  static platform::ComPtr<CHelpHost> Create();
  static int LiveObjects();

  void SetShowHandler(std::function<void(std::int32_t helpContext)> handler);
  // ShowHelp returns `result` without showing anything while it is a failing result; S_OK
  // makes it show again.
  void FailWith(HRESULT result) { failure = result; }
  // Every context number ShowHelp was called with, failed calls included, in order.
  const std::vector<std::int32_t>& RequestedContexts() const { return requested; }

  // IDispatch: ShowHelp by name and by dispatch ID 1; no type information.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t index, LCID lcid, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(const IID& reserved, const std::u16string* names, std::uint32_t count, LCID lcid,
                        DISPID* ids) override;
  HRESULT Invoke(DISPID id, const IID& reserved, LCID lcid, std::uint16_t flags, DispParams* params,
                 platform::Variant* result) override;

  // IHelpHost
  HRESULT ShowHelp(std::int32_t helpContext) override;

 private:
  friend CHeapObject;
  CHelpHost();
  ~CHelpHost();

  std::function<void(std::int32_t)> showHandler;
  HRESULT failure = S_OK;
  std::vector<std::int32_t> requested;
};

}  // namespace orvo::host
