#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/com/member_description.h"
#include "platform/com/type_info.h"

namespace platform::ole {

// A type library as a module carries it compiled in: constant tables that the type
// information objects read. A description and everything it points to must outlive the
// objects made from it (module data does). The members of an interface are its own list of
// member descriptions, the one its dispatch reads as well.

struct ImplementedInterface {
  const GUID* iid = nullptr;
  std::int32_t flags = 0;
};

struct TypeDescription {
  TYPEKIND kind = TKIND_INTERFACE;
  GUID guid;
  std::u16string_view name;
  std::u16string_view helpString;
  std::uint16_t flags = 0;
  // Operations of the base interfaces that stand before the members in the table of operations.
  std::uint16_t inheritedSlots = 0;
  std::span<const MemberDescription> members;
  std::span<const ImplementedInterface> interfaces;
};

struct TypeLibraryDescription {
  GUID libid;
  std::uint16_t majorVersion = 1;
  std::uint16_t minorVersion = 0;
  LCID lcid = 0;
  std::uint16_t flags = 0;
  std::u16string_view name;
  std::u16string_view helpString;
  // The library's own types, then the types of other libraries it refers to.
  std::span<const TypeDescription> types;
  std::span<const TypeDescription> imported;
};

// The library of a description, with one reference for the caller.
HRESULT LoadTypeLibFromDescription(const TypeLibraryDescription& description, ITypeLib** library);

// The type information of a type of the description, own or imported, by its identifier;
// TYPE_E_ELEMENTNOTFOUND for an identifier the description does not know.
HRESULT TypeInfoFromDescription(const TypeLibraryDescription& description, const GUID& guid, ITypeInfo** info);

// Type libraries and type information objects of this module that are still referenced; the
// module must not be unloaded while there are any.
int LiveTypeObjects();

}  // namespace platform::ole
