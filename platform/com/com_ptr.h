#pragma once
#include <cstddef>
#include <utility>

#include "platform/com/unknown.h"

namespace platform {

// The one intrusive smart pointer for interfaces. Copying adds a reference, destruction releases
// it; Adopt takes over a reference the caller already owns.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  explicit ComPtr(T* p) : p(p) {
    if (p) p->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.p) {}
  ComPtr(ComPtr&& other) noexcept : p(std::exchange(other.p, nullptr)) {}
  ~ComPtr() { Reset(); }

  ComPtr& operator=(const ComPtr& other) {
    ComPtr(other).Swap(*this);
    return *this;
  }
  ComPtr& operator=(ComPtr&& other) noexcept {
    ComPtr(std::move(other)).Swap(*this);
    return *this;
  }
  ComPtr& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  static ComPtr Adopt(T* p) {
    ComPtr result;
    result.p = p;
    return result;
  }

  T* Get() const { return p; }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
  explicit operator bool() const { return p != nullptr; }

  void Reset() {
    if (T* held = std::exchange(p, nullptr)) held->Release();
  }
  // Hands the reference to the caller, who now owns it.
  T* Detach() { return std::exchange(p, nullptr); }
  // For out-parameters: releases what is held and gives the place to fill.
  T** ReleaseAndGetAddressOf() {
    Reset();
    return &p;
  }
  void** ReleaseAndGetVoidAddress() { return reinterpret_cast<void**>(ReleaseAndGetAddressOf()); }

  // Copies the pointer with a new reference into an out-parameter, as interface getters do.
  HRESULT CopyTo(T** out) const {
    if (!out) return E_POINTER;
    *out = p;
    if (p) p->AddRef();
    return S_OK;
  }

  // Queries for another interface. The answer lands in a pointer of its own first: `out` may be
  // this very pointer, and releasing it before the query could end the object being asked.
  template <typename U>
  HRESULT As(ComPtr<U>& out) const {
    if (!p) {
      out.Reset();
      return E_POINTER;
    }
    ComPtr<U> answer;
    const HRESULT hr = p->QueryInterface(IidOf<U>(), answer.ReleaseAndGetVoidAddress());
    out = std::move(answer);
    return hr;
  }

  void Swap(ComPtr& other) noexcept { std::swap(p, other.p); }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p == b.p; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p == nullptr; }

 private:
  T* p = nullptr;
};

// Sets an out-pointer to null first, as every interface method does before anything can fail.
template <typename T>
inline void ClearOut(T** out) {
  if (out) *out = nullptr;
}

}  // namespace platform
