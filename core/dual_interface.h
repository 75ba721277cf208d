#pragma once
#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"

namespace orvo {

// What the dispatch part of each dual interface of an object asks the object itself: the object
// answers late-bound calls per interface, so the dispatch part of one interface sees only that
// interface's members.
class IDualDispatchTarget {
 public:
  virtual HRESULT DispatchTypeInfoCount(const IID& interfaceId, std::uint32_t* count) = 0;
  virtual HRESULT DispatchTypeInfo(const IID& interfaceId, std::uint32_t index, ITypeInfo** info) = 0;
  virtual HRESULT DispatchIdsOfNames(const IID& interfaceId, const std::u16string* names, std::uint32_t count,
                                     DISPID* ids) = 0;
  virtual HRESULT DispatchInvoke(const IID& interfaceId, DISPID id, std::uint16_t flags, DispParams* params,
                                 platform::Variant* result) = 0;

 protected:
  ~IDualDispatchTarget() = default;
};

// The dispatch operations of one dual interface I of Derived, routed to Derived's target with
// I's identifier. Derived provides IUnknown once for all its interfaces.
template <typename I, typename Derived>
class CDualInterface : public I {
 public:
  HRESULT GetTypeInfoCount(std::uint32_t* count) override { return Target()->DispatchTypeInfoCount(I::Iid, count); }
  HRESULT GetTypeInfo(std::uint32_t index, LCID, ITypeInfo** info) override {
    return Target()->DispatchTypeInfo(I::Iid, index, info);
  }
  HRESULT GetIDsOfNames(const IID&, const std::u16string* names, std::uint32_t count, LCID, DISPID* ids) override {
    return Target()->DispatchIdsOfNames(I::Iid, names, count, ids);
  }
  HRESULT Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams* params,
                 platform::Variant* result) override {
    return Target()->DispatchInvoke(I::Iid, id, flags, params, result);
  }

 private:
  IDualDispatchTarget* Target() { return static_cast<Derived*>(this); }
};

}  // namespace orvo
