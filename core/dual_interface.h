#pragma once
#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"
#include "platform/com/member_lookup.h"

namespace orvo {

// What the dispatch part of each dual interface of an object asks the object itself: where the
// type information of that interface is found.
class IDualDispatchTarget {
 public:
  virtual HRESULT DispatchTypeInfoCount(const IID& interfaceId, std::uint32_t* count) = 0;
  virtual HRESULT DispatchTypeInfo(const IID& interfaceId, std::uint32_t index, ITypeInfo** info) = 0;

 protected:
  ~IDualDispatchTarget() = default;
};

// The dispatch operations of one dual interface I of Derived: names and calls from I's own
// members, so the dispatch part of one interface sees only that interface's members; type
// information from Derived's target. Derived provides IUnknown once for all its interfaces.
template <typename I, typename Derived>
class CDualInterface : public I {
 public:
  HRESULT GetTypeInfoCount(std::uint32_t* count) override { return Target()->DispatchTypeInfoCount(I::Iid, count); }
  HRESULT GetTypeInfo(std::uint32_t index, LCID, ITypeInfo** info) override {
    return Target()->DispatchTypeInfo(I::Iid, index, info);
  }
  HRESULT GetIDsOfNames(const IID&, const std::u16string* names, std::uint32_t count, LCID, DISPID* ids) override {
    return platform::FindDispatchIds(I::Members(), names, count, ids);
  }
  HRESULT Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams* params,
                 platform::Variant* result) override {
    return platform::InvokeMember(I::Members(), static_cast<I&>(*this), id, flags, params, result);
  }

 private:
  IDualDispatchTarget* Target() { return static_cast<Derived*>(this); }
};

}  // namespace orvo
