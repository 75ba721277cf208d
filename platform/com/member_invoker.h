#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <utility>

#include "platform/com/dispatch_arguments.h"
#include "platform/com/member_description.h"

namespace platform {

// A late-bound call of one of the members: the member the flags reach (DISP_E_MEMBERNOTFOUND
// without one), its arguments checked, its operation called on object. No exception leaves it.
HRESULT InvokeMember(std::span<const MemberDescription> members, IDispatch& object, DISPID id, std::uint16_t flags,
                     DispParams* params, Variant* result);

namespace detail {

// How one checked argument reaches a parameter of the operation, by the parameter's C++ type; a
// result parameter is a local place whose value becomes the call's result when it succeeds.
template <typename P>
class CPassed;

template <>
class CPassed<std::int32_t> {
 public:
  static constexpr bool Fits(const ParamDescription& p) { return p.vt == VT_I4 && p.indirection == 0; }
  CPassed(const CDispatchArguments& args, std::size_t index) : value(args.Int(index)) {}
  std::int32_t Get() { return value; }
  void Store(Variant*) {}

 private:
  std::int32_t value;
};

template <>
class CPassed<const BStr&> {
 public:
  static constexpr bool Fits(const ParamDescription& p) { return p.vt == VT_BSTR && p.indirection == 0; }
  CPassed(const CDispatchArguments& args, std::size_t index) : text(&args.Text(index)) {}
  const BStr& Get() { return *text; }
  void Store(Variant*) {}

 private:
  const BStr* text;
};

template <>
class CPassed<Variant*> {
 public:
  static constexpr bool Fits(const ParamDescription& p) { return p.vt == VT_VARIANT && p.indirection == 1; }
  CPassed(const CDispatchArguments& args, std::size_t index) : variant(args.At(index)) {}
  Variant* Get() { return variant; }
  void Store(Variant*) {}

 private:
  Variant* variant;
};

template <>
class CPassed<const Variant&> {
 public:
  static constexpr bool Fits(const ParamDescription& p) { return p.vt == VT_VARIANT && p.indirection == 0; }
  CPassed(const CDispatchArguments& args, std::size_t index) : variant(args.At(index)) {}
  const Variant& Get() { return *variant; }
  void Store(Variant*) {}

 private:
  Variant* variant;
};

// An out-parameter passed by reference, or the result.
template <>
class CPassed<std::int32_t*> {
 public:
  static constexpr bool Fits(const ParamDescription& p) { return p.vt == VT_I4 && p.indirection == 1; }
  CPassed(const CDispatchArguments& args, std::size_t index)
      : place(args.IsResult(index) ? nullptr : args.IntOut(index)) {}
  std::int32_t* Get() { return place ? place : &value; }
  void Store(Variant* result) {
    if (!place && result) *result = Variant(value);
  }

 private:
  std::int32_t* place;
  std::int32_t value = 0;
};

template <>
class CPassed<BStr*> {
 public:
  static constexpr bool Fits(const ParamDescription& p) {
    return p.vt == VT_BSTR && p.indirection == 1 && IsResultParameter(p);
  }
  CPassed(const CDispatchArguments&, std::size_t) {}
  BStr* Get() { return &text; }
  void Store(Variant* result) {
    if (result) *result = Variant(std::move(text));
  }

 private:
  BStr text;
};

// An interface parameter.
template <typename I>
class CPassed<I*> {
 public:
  static constexpr bool Fits(const ParamDescription& p) {
    return p.vt == VT_USERDEFINED && p.indirection == 1 && p.userType && *p.userType == I::Iid && !IsResultParameter(p);
  }
  CPassed(const CDispatchArguments& args, std::size_t index) : object(args.Interface<I>(index)) {}
  I* Get() { return object; }
  void Store(Variant*) {}

 private:
  I* object;
};

// An interface result, which comes with a reference for the caller.
template <typename I>
class CPassed<I**> {
 public:
  static constexpr bool Fits(const ParamDescription& p) {
    return p.vt == VT_USERDEFINED && p.indirection == 2 && p.userType && *p.userType == I::Iid && IsResultParameter(p);
  }
  CPassed(const CDispatchArguments&, std::size_t) {}
  I** Get() { return object.ReleaseAndGetAddressOf(); }
  void Store(Variant* result) {
    if (result) *result = Variant(ComPtr<IUnknown>(object.Get()));
  }

 private:
  ComPtr<I> object;
};

template <typename Method>
struct OperationOf;
template <typename I, typename... Params>
struct OperationOf<HRESULT (I::*)(Params...)> {
  using Interface = I;
  using Passed = std::tuple<CPassed<Params>...>;
  static constexpr std::size_t count = sizeof...(Params);

  // Whether a row's parameters describe these: one each, of the same type, and only the last
  // one the result.
  static constexpr bool Describe(std::span<const ParamDescription> params) {
    if (params.size() != count) return false;
    std::size_t index = 0;
    const bool eachFits = (... && CPassed<Params>::Fits(params[index++]));
    for (std::size_t i = 0; i + 1 < params.size(); ++i) {
      if (IsResultParameter(params[i])) return false;
    }
    return eachFits;
  }
};

template <auto Method, std::size_t... Index>
HRESULT CallOperation(IDispatch& object, const CDispatchArguments& args, Variant* result,
                      std::index_sequence<Index...>) {
  using Operation = OperationOf<decltype(Method)>;
  typename Operation::Passed passed{{args, Index}...};
  auto& target = static_cast<typename Operation::Interface&>(object);
  const HRESULT hr = (target.*Method)(std::get<Index>(passed).Get()...);
  if (SUCCEEDED(hr)) (std::get<Index>(passed).Store(result), ...);
  return hr;
}

}  // namespace detail

// The invoker of an interface's operation, for its member's row: the operation's parameters
// stand in the order of the member's.
template <auto Method>
HRESULT InvokeOperation(IDispatch& object, const CDispatchArguments& args, Variant* result) {
  return detail::CallOperation<Method>(object, args, result,
                                       std::make_index_sequence<detail::OperationOf<decltype(Method)>::count>());
}

// One row of an interface's member table, calling Method. A row whose parameters do not describe
// Method's does not compile, so the table and the interface's declaration cannot drift apart.
template <auto Method>
consteval MemberDescription Member(MEMBERID id, INVOKEKIND kind, std::u16string_view name,
                                   std::u16string_view helpString, std::span<const ParamDescription> params) {
  if (!detail::OperationOf<decltype(Method)>::Describe(params)) throw "the parameters do not describe the operation";
  return MemberDescription{id, kind, name, helpString, params, &InvokeOperation<Method>};
}

}  // namespace platform
