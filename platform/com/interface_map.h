#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/com/guid.h"
#include "platform/com/unknown.h"

namespace platform {

// One line of an object's interface map: the identifier and how to reach that interface of the
// object.
template <typename Object>
struct InterfaceEntry {
  const IID* iid;
  void* (*find)(Object& object);
};

// The interface I of the object, reached through its base Via where I is a base of several.
template <typename Object, typename I, typename Via = I>
void* InterfaceOf(Object& object) {
  return static_cast<I*>(static_cast<Via*>(&object));
}

// The interface the map names for `iid`, matching in the map's order, or null. No reference is
// added.
template <typename Object, std::size_t N>
void* FindInMap(const std::array<InterfaceEntry<Object>, N>& map, Object& object, const IID& iid) {
  const auto found = std::find_if(map.begin(), map.end(), [&](const InterfaceEntry<Object>& e) { return *e.iid == iid; });
  return found == map.end() ? nullptr : found->find(object);
}

// QueryInterface answered from the map: the interface with a reference added, or E_NOINTERFACE
// with the out-pointer null.
template <typename Object, std::size_t N>
HRESULT QueryFromMap(const std::array<InterfaceEntry<Object>, N>& map, Object& object, const IID& iid, void** result) {
  if (!result) return E_POINTER;
  *result = FindInMap(map, object, iid);
  if (!*result) return E_NOINTERFACE;
  // Every interface starts with the unknown's operations.
  static_cast<IUnknown*>(*result)->AddRef();
  return S_OK;
}

}  // namespace platform
