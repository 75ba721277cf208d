#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "platform/com/member_description.h"

namespace platform {

// The arguments of one late-bound call of a member, read against the member's parameters. Every
// member of every interface refuses a call the same way: a count other than that of its
// parameters (a result parameter is not passed) is DISP_E_BADPARAMCOUNT, an argument of another
// kind DISP_E_TYPEMISMATCH. Kinds are not converted: a 32-bit integer must be one, a text a
// text, an out-parameter a place by reference; a variant parameter takes anything; an interface
// parameter takes nothing (empty) or an object, null or one that answers the interface.
class CDispatchArguments {
 public:
  CDispatchArguments(const MemberDescription& member, DispParams* params);

  // S_OK when the call fits the member; read the arguments only then.
  HRESULT Check();

  bool IsResult(std::size_t index) const { return IsResultParameter(member.params[index]); }
  std::int32_t Int(std::size_t index) const { return At(index)->Int(); }
  const BStr& Text(std::size_t index) const { return At(index)->Str(); }
  std::int32_t* IntOut(std::size_t index) const { return At(index)->IntRef(); }
  Variant* At(std::size_t index) const { return &params->args[index]; }
  // The object of an interface parameter as the interface, or null; held for the call.
  template <typename I>
  I* Interface(std::size_t index) const {
    return static_cast<I*>(interfaces[index].Get());
  }

 private:
  HRESULT CheckOne(std::size_t index);

  const MemberDescription& member;
  DispParams* params;
  // Per parameter, the interface its object answered (held as that interface).
  std::vector<ComPtr<IUnknown>> interfaces;
};

}  // namespace platform
