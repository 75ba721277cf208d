#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/unknown.h"

// Type information, as small as late binding and class information need: what a type is, its
// members with their dispatch IDs, kinds, parameters and help strings, and the interfaces a
// class implements. Descriptions are handed out as values, so nothing is released separately.

using MEMBERID = DISPID;
using HREFTYPE = std::uint32_t;
inline constexpr MEMBERID MEMBERID_NIL = -1;

enum TYPEKIND : std::int32_t {
  TKIND_ENUM = 0,
  TKIND_RECORD = 1,
  TKIND_MODULE = 2,
  TKIND_INTERFACE = 3,
  TKIND_DISPATCH = 4,
  TKIND_COCLASS = 5,
  TKIND_ALIAS = 6,
  TKIND_UNION = 7,
};

inline constexpr std::uint16_t TYPEFLAG_FCANCREATE = 0x2;
inline constexpr std::uint16_t TYPEFLAG_FCONTROL = 0x20;
inline constexpr std::uint16_t TYPEFLAG_FDUAL = 0x40;
inline constexpr std::uint16_t TYPEFLAG_FNONEXTENSIBLE = 0x80;
inline constexpr std::uint16_t TYPEFLAG_FOLEAUTOMATION = 0x100;
inline constexpr std::uint16_t TYPEFLAG_FDISPATCHABLE = 0x1000;

enum INVOKEKIND : std::int32_t {
  INVOKE_FUNC = 1,
  INVOKE_PROPERTYGET = 2,
  INVOKE_PROPERTYPUT = 4,
  INVOKE_PROPERTYPUTREF = 8,
};

enum FUNCKIND : std::int32_t {
  FUNC_VIRTUAL = 0,
  FUNC_PUREVIRTUAL = 1,
  FUNC_NONVIRTUAL = 2,
  FUNC_STATIC = 3,
  FUNC_DISPATCH = 4,
};

inline constexpr std::uint16_t PARAMFLAG_NONE = 0x0;
inline constexpr std::uint16_t PARAMFLAG_FIN = 0x1;
inline constexpr std::uint16_t PARAMFLAG_FOUT = 0x2;
inline constexpr std::uint16_t PARAMFLAG_FRETVAL = 0x8;

inline constexpr std::int32_t IMPLTYPEFLAG_FDEFAULT = 0x1;
inline constexpr std::int32_t IMPLTYPEFLAG_FSOURCE = 0x2;

inline constexpr VARTYPE VT_VOID = 24;
inline constexpr VARTYPE VT_HRESULT = 25;
inline constexpr VARTYPE VT_USERDEFINED = 29;

inline constexpr std::uint16_t LIBFLAG_FCONTROL = 0x2;
inline constexpr std::uint16_t LIBFLAG_FHASDISKIMAGE = 0x8;

// A parameter's or result's type: `vt` behind `indirection` pointers; a VT_USERDEFINED type is
// named by `hreftype` (see ITypeInfo::GetRefTypeInfo).
struct TypeDesc {
  VARTYPE vt = VT_EMPTY;
  std::uint8_t indirection = 0;
  HREFTYPE hreftype = 0;
  friend bool operator==(const TypeDesc&, const TypeDesc&) = default;
};

struct ElemDesc {
  TypeDesc type;
  std::uint16_t paramFlags = PARAMFLAG_NONE;
  friend bool operator==(const ElemDesc&, const ElemDesc&) = default;
};

struct FuncDesc {
  MEMBERID memid = MEMBERID_NIL;
  FUNCKIND funckind = FUNC_DISPATCH;
  INVOKEKIND invkind = INVOKE_FUNC;
  std::vector<ElemDesc> params;
  ElemDesc result;
  // Byte offset of the operation in the interface's table of operations.
  std::int16_t oVft = 0;
};

struct TypeAttr {
  GUID guid;
  LCID lcid = 0;
  TYPEKIND typekind = TKIND_INTERFACE;
  std::uint16_t cFuncs = 0;
  std::uint16_t cImplTypes = 0;
  std::uint16_t cbSizeVft = 0;
  std::uint16_t wTypeFlags = 0;
  std::uint16_t wMajorVerNum = 0;
  std::uint16_t wMinorVerNum = 0;
};

struct TLibAttr {
  GUID guid;
  LCID lcid = 0;
  std::uint16_t wMajorVerNum = 0;
  std::uint16_t wMinorVerNum = 0;
  std::uint16_t wLibFlags = 0;
};

// One type: an interface, a dispatch interface or a class.
struct ITypeInfo : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00020401-0000-0000-C000-000000000046");

  virtual HRESULT GetTypeAttr(TypeAttr* attr) = 0;
  virtual HRESULT GetFuncDesc(std::uint32_t index, FuncDesc* desc) = 0;
  // The member's name followed by its parameters' names.
  virtual HRESULT GetNames(MEMBERID memid, std::u16string* names, std::uint32_t maxNames, std::uint32_t* count) = 0;
  virtual HRESULT GetRefTypeOfImplType(std::uint32_t index, HREFTYPE* reference) = 0;
  virtual HRESULT GetImplTypeFlags(std::uint32_t index, std::int32_t* flags) = 0;
  // names[0] is a member, the others its parameters; ids receive the dispatch ID and the
  // parameters' positions.
  virtual HRESULT GetIDsOfNames(const std::u16string* names, std::uint32_t count, MEMBERID* ids) = 0;
  // MEMBERID_NIL describes the type itself. Any output may be null.
  virtual HRESULT GetDocumentation(MEMBERID memid, platform::BStr* name, platform::BStr* docString,
                                   std::uint32_t* helpContext, platform::BStr* helpFile) = 0;
  virtual HRESULT GetRefTypeInfo(HREFTYPE reference, ITypeInfo** info) = 0;

 protected:
  ~ITypeInfo() = default;
};

// A type library: its own types by index or identifier, and its attributes.
struct ITypeLib : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00020402-0000-0000-C000-000000000046");

  virtual std::uint32_t GetTypeInfoCount() = 0;
  virtual HRESULT GetTypeInfo(std::uint32_t index, ITypeInfo** info) = 0;
  virtual HRESULT GetTypeInfoType(std::uint32_t index, TYPEKIND* kind) = 0;
  virtual HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) = 0;
  virtual HRESULT GetLibAttr(TLibAttr* attr) = 0;
  // Index -1 describes the library itself. Any output may be null.
  virtual HRESULT GetDocumentation(std::int32_t index, platform::BStr* name, platform::BStr* docString,
                                   std::uint32_t* helpContext, platform::BStr* helpFile) = 0;

 protected:
  ~ITypeLib() = default;
};
