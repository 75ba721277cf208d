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
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.p_) {}
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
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
    result.p_ = p;
    return result;
  }

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  void Reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // Hands the reference to the caller, who now owns it.
  T* Detach() { return std::exchange(p_, nullptr); }
  // For out-parameters: releases what is held and gives the place to fill.
  T** ReleaseAndGetAddressOf() {
    Reset();
    return &p_;
  }
  void** ReleaseAndGetVoidAddress() { return reinterpret_cast<void**>(ReleaseAndGetAddressOf()); }

  // Copies the pointer with a new reference into an out-parameter, as interface getters do.
  HRESULT CopyTo(T** out) const {
    if (!out) return E_POINTER;
    *out = p_;
    if (p_) p_->AddRef();
    return S_OK;
  }

  // Queries for another interface. The answer lands in a pointer of its own first: `out` may be
  // this very pointer, and releasing it before the query could end the object being asked.
  template <typename U>
  HRESULT As(ComPtr<U>& out) const {
    if (!p_) {
      out.Reset();
      return E_POINTER;
    }
    ComPtr<U> answer;
    const HRESULT hr = p_->QueryInterface(IidOf<U>(), answer.ReleaseAndGetVoidAddress());
    out = std::move(answer);
    return hr;
  }

  void Swap(ComPtr& other) noexcept { std::swap(p_, other.p_); }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

// Sets an out-pointer to null first, as every interface method does before anything can fail.
template <typename T>
inline void ClearOut(T** out) {
  if (out) *out = nullptr;
}

}  // namespace platform
