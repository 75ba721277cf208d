/*
 * Describes one interface in two forms that have to agree: virtual functions for callers that use
 * the table of operations, and constexpr descriptions for calls by dispatch ID. The parameter
 * arrays feed kFeatureHost, which ties each function to its ID, name and parameters, and Members
 * hands that table out as a span. A client gets its data through GetDataObject, and passes the
 * cookie it got from RegisterCallback to UnregisterCallback to end that registration.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "interfaces/feature_callback.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"
#include "platform/com/variant.h"

// The host's data interface: it serves a controller module's data as named data objects, each
// an attribute set of two string arrays (variants holding one-dimensional safe arrays of texts).
struct IFeatureHost : IDispatch {
  // Stands for exactly this set and order of functions. The parameter description of
  // IFeatureAccess::ConnectFeature refers to it as well, to say what kind of host pointer it
  // takes.
  static constexpr IID Iid = platform::MakeGuid("A64E09BB-4A73-4D14-872E-BC0E78FC0304");

  // These are the numbers that late-bound callers pass to Invoke, and they match the slot numbers
  // below. Renumbering one would send such callers to a different function.
  static constexpr DISPID DispidGetDataObject = 1;
  static constexpr DISPID DispidSetDataObject = 2;
  static constexpr DISPID DispidGetModuleName = 3;
  static constexpr DISPID DispidShowStatusText = 4;
  static constexpr DISPID DispidRegisterCallback = 5;
  static constexpr DISPID DispidUnregisterCallback = 6;

  // Slot 1. names and values carry the request in and the reply out; error 0
  // means the reply replaced them with two equally long arrays.
  virtual HRESULT GetDataObject(const platform::BStr& name, platform::Variant* names, platform::Variant* values,
                                std::int32_t* error) = 0;
  // Slots 2 to 4 are the host's own; the control does not call them.
  virtual HRESULT SetDataObject(const platform::BStr& name, const platform::Variant& names,
                                const platform::Variant& values, std::int32_t* error) = 0;
  // This function and ShowStatusText have no error output, so the HRESULT is their only sign of
  // failure.
  virtual HRESULT GetModuleName(platform::BStr* name) = 0;
  virtual HRESULT ShowStatusText(const platform::BStr& text) = 0;
  // Slot 5. error 0 means the cookie names the registration.
  virtual HRESULT RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) = 0;
  // Slot 6.
  virtual HRESULT UnregisterCallback(std::int32_t cookie, std::int32_t* error) = 0;

  // The members in the order of the table of operations.
  static std::span<const platform::MemberDescription> Members();

 protected:
  // Protected, so that nobody can delete the object through this interface; its lifetime goes by
  // reference counting. It is not virtual either, since a virtual destructor would add entries to
  // the table of operations and break its layout.
  ~IFeatureHost() = default;
};

namespace orvo::members {

// The third field gives the pointer depth: 0 for name, although C++ passes it by reference, and 1
// for the Variant* and int32_t* parameters. Both variants are marked in and out because the reply
// comes back in the same two that brought the request.
inline constexpr std::array kGetDataObject{
    platform::ParamDescription{u"name", VT_BSTR, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"names", VT_VARIANT, 1, nullptr, PARAMFLAG_FIN | PARAMFLAG_FOUT},
    platform::ParamDescription{u"values", VT_VARIANT, 1, nullptr, PARAMFLAG_FIN | PARAMFLAG_FOUT},
    platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
};
// Unlike in GetDataObject, names and values are at depth 0 and only go in, matching the const
// references of the function.
inline constexpr std::array kSetDataObject{
    platform::ParamDescription{u"name", VT_BSTR, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"names", VT_VARIANT, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"values", VT_VARIANT, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
};
// PARAMFLAG_FRETVAL makes the name the result of the call for a late-bound caller, rather than an
// argument to pass.
inline constexpr std::array kGetModuleName{
    platform::ParamDescription{u"name", VT_BSTR, 1, nullptr, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
inline constexpr std::array kShowStatusText{platform::ParamDescription{u"text", VT_BSTR, 0, nullptr, PARAMFLAG_FIN}};
// VT_USERDEFINED alone does not say which interface the pointer is, so the entry carries the IID
// of IFeatureCallback.
inline constexpr std::array kRegisterCallback{
    platform::ParamDescription{u"callback", VT_USERDEFINED, 1, &IFeatureCallback::Iid, PARAMFLAG_FIN},
    platform::ParamDescription{u"cookie", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
    platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
};
// The cookie goes in by value at depth 0, where RegisterCallback gave it out through a pointer at
// depth 1.
inline constexpr std::array kUnregisterCallback{
    platform::ParamDescription{u"cookie", VT_I4, 0, nullptr, PARAMFLAG_FIN},
    platform::ParamDescription{u"error", VT_I4, 1, nullptr, PARAMFLAG_FOUT},
};

// The rows follow the declaration order of the virtual functions. A change to a signature needs
// the same change in its parameter array: GetDataObject takes four parameters, so kGetDataObject
// has four entries in the same order.
inline constexpr std::array kFeatureHost{
    platform::Member<&IFeatureHost::GetDataObject>(IFeatureHost::DispidGetDataObject, INVOKE_FUNC, u"GetDataObject",
                                                   u"", kGetDataObject),
    platform::Member<&IFeatureHost::SetDataObject>(IFeatureHost::DispidSetDataObject, INVOKE_FUNC, u"SetDataObject",
                                                   u"", kSetDataObject),
    platform::Member<&IFeatureHost::GetModuleName>(IFeatureHost::DispidGetModuleName, INVOKE_FUNC, u"GetModuleName",
                                                   u"", kGetModuleName),
    platform::Member<&IFeatureHost::ShowStatusText>(IFeatureHost::DispidShowStatusText, INVOKE_FUNC, u"ShowStatusText",
                                                    u"", kShowStatusText),
    platform::Member<&IFeatureHost::RegisterCallback>(IFeatureHost::DispidRegisterCallback, INVOKE_FUNC,
                                                      u"RegisterCallback", u"", kRegisterCallback),
    platform::Member<&IFeatureHost::UnregisterCallback>(IFeatureHost::DispidUnregisterCallback, INVOKE_FUNC,
                                                        u"UnregisterCallback", u"", kUnregisterCallback),
};

}  // namespace orvo::members

// Defined after the table, which takes the addresses of the interface's functions and so needs the
// interface complete. The span stays valid for the whole run, as the table has static storage.
inline std::span<const platform::MemberDescription> IFeatureHost::Members() { return orvo::members::kFeatureHost; }
