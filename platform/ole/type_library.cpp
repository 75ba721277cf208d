/*
 * Serves type information straight from constant description tables. A library object hands out
 * type objects by index or GUID, and each type object answers from its own entry in the tables.
 * Types refer to one another by a number that counts the library's own types first and the
 * imported ones after them; ReferenceOf produces that number and GetRefTypeInfo turns it back into
 * an object. The objects keep references into the description and copy nothing from it up front,
 * so it has to outlive them. Both kinds of object share one live count.
 */
#include "platform/ole/type_library.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>

#include "platform/com/heap_object.h"
#include "platform/com/member_lookup.h"

namespace platform::ole {
namespace {

// Counts library and type objects together. It is atomic so that objects created and released on
// different threads keep the total exact.
std::atomic<int> liveTypeObjects{0};

// The exclusive upper bound of a type reference, own and imported types together.
std::size_t TypeCount(const TypeLibraryDescription& library) { return library.types.size() + library.imported.size(); }

// Types are referred to by their place: the library's own first, then the imported ones.
const TypeDescription* TypeAt(const TypeLibraryDescription& library, std::size_t index) {
  // With 3 own and 2 imported types, index 4 becomes 1 after the subtraction and selects the
  // second imported type; index 5 becomes 2 and gives null.
  if (index < library.types.size()) return &library.types[index];
  index -= library.types.size();
  return index < library.imported.size() ? &library.imported[index] : nullptr;
}

// Searches own types before imported ones, so a GUID present in both lists resolves to the
// library's own entry. The result is empty when neither list has it.
std::optional<HREFTYPE> ReferenceOf(const TypeLibraryDescription& library, const GUID& guid) {
  for (std::size_t i = 0; i < TypeCount(library); ++i) {
    if (TypeAt(library, i)->guid == guid) return static_cast<HREFTYPE>(i);
  }
  return std::nullopt;
}

// Empty text is handed out as a null string, which lets a caller tell a missing help string from a
// present one; type library registration depends on this. A null `out` is skipped, so callers can
// ask for just the parts they want.
void SetText(platform::BStr* out, std::u16string_view text) {
  if (out) *out = text.empty() ? platform::BStr::Null() : platform::BStr(text);
}

// Each type object counts as alive in the module until its last reference goes.
class CTypeObjectBase {
 protected:
  CTypeObjectBase() { ++liveTypeObjects; }
  ~CTypeObjectBase() { --liveTypeObjects; }
};

// Describes one type of a library, own or imported. It keeps the whole library beside the type
// because parameter types and implemented interfaces are resolved through the library's numbering,
// also when the type itself is an imported one.
class CTypeInfo final : public platform::CHeapObject<CTypeInfo, ITypeInfo>, private CTypeObjectBase {
 public:
  // The index must be below TypeCount, since the result of TypeAt is dereferenced unchecked. Each
  // place that creates one has bounded the index or got it from ReferenceOf.
  CTypeInfo(const TypeLibraryDescription& library, std::size_t index)
      : library(library), type(*TypeAt(library, index)) {}

  HRESULT GetTypeAttr(TypeAttr* attr) override {
    if (!attr) return E_POINTER;
    *attr = TypeAttr{};
    attr->guid = type.guid;
    attr->lcid = library.lcid;
    attr->typekind = type.kind;
    attr->cFuncs = static_cast<std::uint16_t>(type.members.size());
    attr->cImplTypes = static_cast<std::uint16_t>(type.interfaces.size());
    // The table size covers the inherited operations too: 7 inherited slots and 3 members make 10
    // entries, or 80 bytes with 8-byte pointers. A coclass has no table of operations and keeps
    // the default.
    if (type.kind != TKIND_COCLASS)
      attr->cbSizeVft = static_cast<std::uint16_t>((type.inheritedSlots + type.members.size()) * sizeof(void*));
    attr->wTypeFlags = type.flags;
    attr->wMajorVerNum = library.majorVersion;
    attr->wMinorVerNum = library.minorVersion;
    return S_OK;
  }

  HRESULT GetFuncDesc(std::uint32_t index, FuncDesc* desc) override {
    if (!desc) return E_POINTER;
    if (index >= type.members.size()) return TYPE_E_ELEMENTNOTFOUND;
    const MemberDescription& member = type.members[index];
    // Built in a local and moved out at the end, so a failure halfway through the parameters
    // leaves the caller's descriptor untouched.
    FuncDesc result;
    result.memid = member.id;
    result.funckind = type.kind == TKIND_DISPATCH ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
    result.invkind = member.kind;
    result.result = ElemDesc{TypeDesc{VT_HRESULT, 0, 0}, PARAMFLAG_NONE};
    // Members follow the inherited slots in table order: with 7 inherited slots, index 2 is slot
    // 9, at byte offset 72 with 8-byte pointers.
    result.oVft = static_cast<std::int16_t>((type.inheritedSlots + index) * sizeof(void*));
    try {
      for (const ParamDescription& param : member.params) {
        TypeDesc typeDesc{param.vt, param.indirection, 0};
        if (param.userType) {
          const auto reference = ReferenceOf(library, *param.userType);
          // A parameter type that the description lists in neither table fails the whole call, as
          // there is no number to refer to it by.
          if (!reference) return TYPE_E_ELEMENTNOTFOUND;
          typeDesc.hreftype = *reference;
        }
        result.params.push_back(ElemDesc{typeDesc, param.flags});
      }
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    *desc = std::move(result);
    return S_OK;
  }

  // Stores the member's name first and then its parameters' names, up to `maxNames`. A null
  // `names` is accepted when `maxNames` is 0.
  HRESULT GetNames(MEMBERID memid, std::u16string* names, std::uint32_t maxNames, std::uint32_t* count) override {
    if (!count || (!names && maxNames > 0)) return E_POINTER;
    *count = 0;
    const MemberDescription* member = FindMember(memid);
    if (!member) return TYPE_E_ELEMENTNOTFOUND;
    try {
      if (*count < maxNames) names[(*count)++] = std::u16string(member->name);
      for (const ParamDescription& param : member->params) {
        // Unnamed parameters take no entry, so a name's place in the output can differ from its
        // parameter's position.
        if (param.name.empty() || *count >= maxNames) continue;
        names[(*count)++] = std::u16string(param.name);
      }
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }

  HRESULT GetRefTypeOfImplType(std::uint32_t index, HREFTYPE* reference) override {
    if (!reference) return E_POINTER;
    *reference = 0;
    if (index >= type.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    // The description names an implemented interface by GUID only; it must also stand among the
    // own or imported types to get a reference.
    const auto found = ReferenceOf(library, *type.interfaces[index].iid);
    if (!found) return TYPE_E_ELEMENTNOTFOUND;
    *reference = *found;
    return S_OK;
  }

  HRESULT GetImplTypeFlags(std::uint32_t index, std::int32_t* flags) override {
    if (!flags) return E_POINTER;
    *flags = 0;
    if (index >= type.interfaces.size()) return TYPE_E_ELEMENTNOTFOUND;
    *flags = type.interfaces[index].flags;
    return S_OK;
  }

  // The first name selects the member, and the remaining ones are looked up among that member's
  // parameters.
  HRESULT GetIDsOfNames(const std::u16string* names, std::uint32_t count, MEMBERID* ids) override {
    if (!names || !ids) return E_POINTER;
    if (count == 0) return E_INVALIDARG;
    // Filled in advance so that names left unresolved read as DISPID_UNKNOWN when the call returns
    // an error.
    std::fill(ids, ids + count, DISPID_UNKNOWN);
    const auto member = std::find_if(type.members.begin(), type.members.end(),
                                     [&](const MemberDescription& m) { return SameMemberName(m.name, names[0]); });
    if (member == type.members.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = member->id;
    HRESULT hr = S_OK;
    for (std::uint32_t i = 1; i < count; ++i) {
      const auto param =
          std::find_if(member->params.begin(), member->params.end(),
                       [&](const ParamDescription& p) { return !p.name.empty() && SameMemberName(p.name, names[i]); });
      if (param == member->params.end()) {
        // The search goes on after an unknown parameter, so the caller still receives the IDs of
        // the others along with the error.
        hr = DISP_E_UNKNOWNNAME;
        continue;
      }
      // A parameter's ID is its zero-based position in the full list, unnamed ones included: the
      // third parameter gets 2.
      ids[i] = static_cast<MEMBERID>(param - member->params.begin());
    }
    return hr;
  }

  HRESULT GetDocumentation(MEMBERID memid, platform::BStr* name, platform::BStr* docString,
                           std::uint32_t* helpContext, platform::BStr* helpFile) override {
    if (helpContext) *helpContext = 0;
    SetText(helpFile, {});
    // MEMBERID_NIL asks about the type itself instead of one of its members.
    if (memid == MEMBERID_NIL) {
      SetText(name, type.name);
      SetText(docString, type.helpString);
      return S_OK;
    }
    const MemberDescription* member = FindMember(memid);
    if (!member) {
      SetText(name, {});
      SetText(docString, {});
      return TYPE_E_ELEMENTNOTFOUND;
    }
    SetText(name, member->name);
    SetText(docString, member->helpString);
    return S_OK;
  }

  // Accepts references to imported types as well. The new object gets the same library, so the
  // references it gives out in turn use the same numbering.
  HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (reference >= TypeCount(library)) return TYPE_E_ELEMENTNOTFOUND;
    try {
      *info = new CTypeInfo(library, reference);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }

 private:
  friend CHeapObject;
  ~CTypeInfo() = default;

  // A property's get and put share their ID; the first one describes both.
  const MemberDescription* FindMember(MEMBERID memid) const {
    const auto found = std::find_if(type.members.begin(), type.members.end(),
                                    [&](const MemberDescription& m) { return m.id == memid; });
    return found == type.members.end() ? nullptr : &*found;
  }

  const TypeLibraryDescription& library;
  const TypeDescription& type;
};

// Presents the library's own types by index or GUID. Imported types are out of reach here; callers
// get to them through a type object's GetRefTypeInfo.
class CTypeLib final : public platform::CHeapObject<CTypeLib, ITypeLib>, private CTypeObjectBase {
 public:
  explicit CTypeLib(const TypeLibraryDescription& library) : library(library) {}

  std::uint32_t GetTypeInfoCount() override { return static_cast<std::uint32_t>(library.types.size()); }

  HRESULT GetTypeInfo(std::uint32_t index, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index >= library.types.size()) return TYPE_E_ELEMENTNOTFOUND;
    try {
      *info = new CTypeInfo(library, index);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }

  HRESULT GetTypeInfoType(std::uint32_t index, TYPEKIND* kind) override {
    if (!kind) return E_POINTER;
    if (index >= library.types.size()) return TYPE_E_ELEMENTNOTFOUND;
    *kind = library.types[index].kind;
    return S_OK;
  }

  HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    const auto found = std::find_if(library.types.begin(), library.types.end(),
                                    [&](const TypeDescription& t) { return t.guid == guid; });
    if (found == library.types.end()) return TYPE_E_ELEMENTNOTFOUND;
    // The offset in the own types is also the index GetTypeInfo expects, so creation and its error
    // handling stay in one place.
    return GetTypeInfo(static_cast<std::uint32_t>(found - library.types.begin()), info);
  }

  HRESULT GetLibAttr(TLibAttr* attr) override {
    if (!attr) return E_POINTER;
    *attr = TLibAttr{library.libid, library.lcid, library.majorVersion, library.minorVersion, library.flags};
    return S_OK;
  }

  HRESULT GetDocumentation(std::int32_t index, platform::BStr* name, platform::BStr* docString,
                           std::uint32_t* helpContext, platform::BStr* helpFile) override {
    if (helpContext) *helpContext = 0;
    SetText(helpFile, {});
    // Index -1 stands for the library itself; registration uses it to get the library's name and
    // help string.
    if (index == -1) {
      SetText(name, library.name);
      SetText(docString, library.helpString);
      return S_OK;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= library.types.size()) return TYPE_E_ELEMENTNOTFOUND;
    SetText(name, library.types[static_cast<std::size_t>(index)].name);
    SetText(docString, library.types[static_cast<std::size_t>(index)].helpString);
    return S_OK;
  }

 private:
  friend CHeapObject;
  ~CTypeLib() = default;

  const TypeLibraryDescription& library;
};

}  // namespace

HRESULT LoadTypeLibFromDescription(const TypeLibraryDescription& description, ITypeLib** library) {
  if (!library) return E_POINTER;
  *library = nullptr;
  try {
    *library = new CTypeLib(description);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

// Unlike GetTypeInfoOfGuid, this finds imported types too, and it needs no library object.
HRESULT TypeInfoFromDescription(const TypeLibraryDescription& description, const GUID& guid, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  const auto reference = ReferenceOf(description, guid);
  if (!reference) return TYPE_E_ELEMENTNOTFOUND;
  try {
    *info = new CTypeInfo(description, *reference);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

int LiveTypeObjects() { return liveTypeObjects.load(); }

}  // namespace platform::ole
