#pragma once
// The file-backed host with a stopwatch in front of its data objects: every GetDataObject goes on
// to the real host, and the time spent inside it is added up, so that a benchmark can tell the
// host's own part of a reading from the control's. It lives on the benchmark's stack, so its count
// starts at 1.
#include <chrono>
#include <cstdint>
#include <utility>

#include "host/file_feature_host.h"
#include "platform/com/com_ptr.h"
#include "tests/support/fake_feature_host.h"

namespace orvo::bench {

class CTimedFeatureHost final : public test::CFakeDual<IFeatureHost> {
 public:
  explicit CTimedFeatureHost(platform::ComPtr<host::CFeatureHost> real) : real(std::move(real)) {}

  // The seconds spent inside the host's GetDataObject since the last call, and a fresh count.
  double TakeSeconds() { return std::exchange(seconds, 0.0); }

  HRESULT GetDataObject(const platform::BStr& name, platform::Variant* names, platform::Variant* values,
                        std::int32_t* error) override {
    const auto start = std::chrono::steady_clock::now();
    const HRESULT result = real->GetDataObject(name, names, values, error);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  }
  HRESULT SetDataObject(const platform::BStr& name, const platform::Variant& names, const platform::Variant& values,
                        std::int32_t* error) override {
    return real->SetDataObject(name, names, values, error);
  }
  HRESULT GetModuleName(platform::BStr* name) override { return real->GetModuleName(name); }
  HRESULT ShowStatusText(const platform::BStr& text) override { return real->ShowStatusText(text); }
  HRESULT RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) override {
    return real->RegisterCallback(callback, cookie, error);
  }
  HRESULT UnregisterCallback(std::int32_t cookie, std::int32_t* error) override {
    return real->UnregisterCallback(cookie, error);
  }

 private:
  platform::ComPtr<host::CFeatureHost> real;
  double seconds = 0;
};

}  // namespace orvo::bench
