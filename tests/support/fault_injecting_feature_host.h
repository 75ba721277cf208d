#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/file_feature_host.h"
#include "platform/com/com_ptr.h"
#include "tests/support/fake_feature_host.h"

namespace orvo::test {

// The file-backed host with faults a test injects in front of it: a named data object answers an
// error, an operation returns a failing result (which the control's wrappers raise as a component
// error), or an operation answers an error through its error output. What no fault stops goes on
// to the real host. It lives on the test's stack, so its count starts at 1 and must come back to 1.
class CFaultInjectingFeatureHost final : public CFakeDual<IFeatureHost> {
 public:
  explicit CFaultInjectingFeatureHost(platform::ComPtr<host::CFeatureHost> real) : real(std::move(real)) {}

  void FailDataObject(std::u16string name, std::int32_t error) { dataObjectErrors[std::move(name)] = error; }
  void FailOperation(host::HostOperation operation, HRESULT result) { operationFailures[operation] = result; }
  void SetOperationError(host::HostOperation operation, std::int32_t error) { operationErrors[operation] = error; }
  void ClearFaults() {
    dataObjectErrors.clear();
    operationFailures.clear();
    operationErrors.clear();
  }

  // Every operation this host received, failed or not, in order.
  const std::vector<host::HostOperation>& Received() const { return received; }

  HRESULT GetDataObject(const platform::BStr& name, platform::Variant* names, platform::Variant* values,
                        std::int32_t* error) override {
    if (const HRESULT hr = Receive(host::HostOperation::GetDataObject); FAILED(hr)) return hr;
    if (!names || !values || !error) return real->GetDataObject(name, names, values, error);
    if (AnswerOperationError(host::HostOperation::GetDataObject, error)) return S_OK;
    if (const auto it = dataObjectErrors.find(name.Str()); it != dataObjectErrors.end()) {
      *error = it->second;
      return S_OK;
    }
    return real->GetDataObject(name, names, values, error);
  }
  HRESULT SetDataObject(const platform::BStr& name, const platform::Variant& names, const platform::Variant& values,
                        std::int32_t* error) override {
    if (const HRESULT hr = Receive(host::HostOperation::SetDataObject); FAILED(hr)) return hr;
    if (error && AnswerOperationError(host::HostOperation::SetDataObject, error)) return S_OK;
    return real->SetDataObject(name, names, values, error);
  }
  HRESULT GetModuleName(platform::BStr* name) override {
    if (const HRESULT hr = Receive(host::HostOperation::GetModuleName); FAILED(hr)) return hr;
    return real->GetModuleName(name);
  }
  HRESULT ShowStatusText(const platform::BStr& text) override {
    if (const HRESULT hr = Receive(host::HostOperation::ShowStatusText); FAILED(hr)) return hr;
    return real->ShowStatusText(text);
  }
  HRESULT RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) override {
    if (const HRESULT hr = Receive(host::HostOperation::RegisterCallback); FAILED(hr)) return hr;
    if (cookie && error && AnswerOperationError(host::HostOperation::RegisterCallback, error)) return S_OK;
    return real->RegisterCallback(callback, cookie, error);
  }
  HRESULT UnregisterCallback(std::int32_t cookie, std::int32_t* error) override {
    if (const HRESULT hr = Receive(host::HostOperation::UnregisterCallback); FAILED(hr)) return hr;
    if (error && AnswerOperationError(host::HostOperation::UnregisterCallback, error)) return S_OK;
    return real->UnregisterCallback(cookie, error);
  }

 private:
  // Notes the operation and answers the failing result injected for it, or S_OK.
  HRESULT Receive(host::HostOperation operation) {
    received.push_back(operation);
    const auto failure = operationFailures.find(operation);
    return failure == operationFailures.end() ? S_OK : failure->second;
  }
  bool AnswerOperationError(host::HostOperation operation, std::int32_t* error) const {
    const auto it = operationErrors.find(operation);
    if (it == operationErrors.end()) return false;
    *error = it->second;
    return true;
  }

  platform::ComPtr<host::CFeatureHost> real;
  std::map<std::u16string, std::int32_t> dataObjectErrors;
  std::map<host::HostOperation, HRESULT> operationFailures;
  std::map<host::HostOperation, std::int32_t> operationErrors;
  std::vector<host::HostOperation> received;
};

}  // namespace orvo::test
