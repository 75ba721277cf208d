#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/com/dispatch.h"
#include "platform/com/type_info.h"

namespace platform {

class CDispatchArguments;

// One parameter of an automation member, as the type library describes it and as a late-bound
// call must pass it.
struct ParamDescription {
  std::u16string_view name;  // empty for a parameter the library leaves unnamed
  VARTYPE vt = VT_EMPTY;
  std::uint8_t indirection = 0;
  const GUID* userType = nullptr;  // the interface of a VT_USERDEFINED parameter
  std::uint16_t flags = PARAMFLAG_FIN;
};

// A result parameter is not passed by a late-bound caller: its value is the call's result.
constexpr bool IsResultParameter(const ParamDescription& param) { return (param.flags & PARAMFLAG_FRETVAL) != 0; }

// Calls the member's operation on an object of its interface, with arguments already checked
// against the member's parameters; a result parameter is handed back through result.
using MemberInvoker = HRESULT (*)(IDispatch& object, const CDispatchArguments& args, Variant* result);

// One member of an automation interface: each interface lists its members once, and its type
// information, its names and its late-bound calls are all read from that list. A property's get
// and put are two members with the same name and dispatch ID.
struct MemberDescription {
  MEMBERID id = MEMBERID_NIL;
  INVOKEKIND kind = INVOKE_FUNC;
  std::u16string_view name;
  std::u16string_view helpString;
  std::span<const ParamDescription> params;
  MemberInvoker invoke = nullptr;
};

}  // namespace platform
