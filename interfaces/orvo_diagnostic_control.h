/*
 * Gives containers what they need to create the control and drive it, either through the table of
 * virtual functions or by name and dispatch ID. The descriptions at the end repeat the signatures
 * as data: small parameter arrays are bound to functions in kOrvoDiagnosticControl, which Members
 * returns. The interface itself covers language, resizing and updating; get_FeatureAccess leads on
 * to IFeatureAccess, through which the host connects its data.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "interfaces/feature_access.h"
#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/member_invoker.h"

// The control's class and type library. These identifiers are fixed for good.
inline constexpr CLSID CLSID_OrvoDiagnosticControl = platform::MakeGuid("CB734649-3B4B-4212-B960-16C1AF0F88D7");
inline constexpr GUID LIBID_ORVODIAGNOSTICOCXLib = platform::MakeGuid("DA71568E-249B-488C-8E4D-2F163BD9021F");

// The control's automation interface, dual.
struct IOrvoDiagnosticControl : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("15F6CD24-79D1-4EF8-89B5-865FF2D1B432");

  // Five numbers cover seven functions, because LanguageIdentifier and Resizable each use one
  // number for both their getter and their setter.
  static constexpr DISPID DispidFeatureAccess = 1;
  static constexpr DISPID DispidLanguageIdentifier = 2;
  static constexpr DISPID DispidResizable = 3;
  static constexpr DISPID DispidAccessDiagEx = 4;
  static constexpr DISPID DispidUpdateDiagBuff = 5;

  // By COM's rules the caller receives a reference of its own and has to release it.
  virtual HRESULT get_FeatureAccess(IFeatureAccess** ppIFeature) = 0;
  virtual HRESULT get_LanguageIdentifier(platform::BStr* pVal) = 0;
  virtual HRESULT put_LanguageIdentifier(const platform::BStr& newVal) = 0;
  // The flag travels as a 32-bit integer and not as a VARIANT_BOOL, so its descriptions below say
  // VT_I4.
  virtual HRESULT get_Resizable(std::int32_t* pVal) = 0;
  virtual HRESULT put_Resizable(std::int32_t newVal) = 0;
  virtual HRESULT AccessDiagEx(std::int32_t isDiagEx) = 0;
  virtual HRESULT UpdateDiagBuff(std::int32_t* pErrorID) = 0;

  // The members in the order of the table of operations, as the type library lists them.
  static std::span<const platform::MemberDescription> Members();

 protected:
  // Keeps callers from deleting the control through the interface; they give up their reference
  // with Release instead.
  ~IOrvoDiagnosticControl() = default;
};

// The same value under the customary IID_ name, taken from Iid so that the two cannot drift apart.
inline constexpr IID IID_IOrvoDiagnosticControl = IOrvoDiagnosticControl::Iid;

namespace orvo::members {

using platform::Member;
using platform::ParamDescription;

// Depth 2 matches IFeatureAccess**: one level for the interface pointer and one for the place it
// is written to.
inline constexpr std::array kFeatureAccessGet{
    ParamDescription{u"ppIFeature", VT_USERDEFINED, 2, &IFeatureAccess::Iid, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
inline constexpr std::array kTextGet{
    ParamDescription{u"pVal", VT_BSTR, 1, nullptr, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
// The value of a property put has no name here; Invoke identifies it by DISPID_PROPERTYPUT
// instead.
inline constexpr std::array kTextPut{ParamDescription{u"", VT_BSTR, 0, nullptr, PARAMFLAG_FIN}};
inline constexpr std::array kIntegerGet{
    ParamDescription{u"pVal", VT_I4, 1, nullptr, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}};
inline constexpr std::array kIntegerPut{ParamDescription{u"", VT_I4, 0, nullptr, PARAMFLAG_FIN}};
inline constexpr std::array kAccessDiagEx{ParamDescription{u"isDiagEx", VT_I4, 0, nullptr, PARAMFLAG_FIN}};
// There is no PARAMFLAG_FRETVAL here, so a late-bound caller has to pass a variable by reference
// to receive the error and does not get it as the call's result.
inline constexpr std::array kUpdateDiagBuff{ParamDescription{u"pErrorID", VT_I4, 1, nullptr, PARAMFLAG_FOUT}};

// The order must stay that of the virtual functions, getter before setter. Rows that share an ID
// are told apart by the invoke kind: ID 3 with INVOKE_PROPERTYGET means get_Resizable, and ID 3
// with INVOKE_PROPERTYPUT means put_Resizable. A new function therefore needs its row at the
// matching place, not just an unused ID.
inline constexpr std::array kOrvoDiagnosticControl{
    Member<&IOrvoDiagnosticControl::get_FeatureAccess>(IOrvoDiagnosticControl::DispidFeatureAccess, INVOKE_PROPERTYGET,
                                                       u"FeatureAccess", u"property FeatureAccess", kFeatureAccessGet),
    Member<&IOrvoDiagnosticControl::get_LanguageIdentifier>(IOrvoDiagnosticControl::DispidLanguageIdentifier,
                                                            INVOKE_PROPERTYGET, u"LanguageIdentifier",
                                                            u"property LanguageIdentifier", kTextGet),
    Member<&IOrvoDiagnosticControl::put_LanguageIdentifier>(IOrvoDiagnosticControl::DispidLanguageIdentifier,
                                                            INVOKE_PROPERTYPUT, u"LanguageIdentifier",
                                                            u"property LanguageIdentifier", kTextPut),
    Member<&IOrvoDiagnosticControl::get_Resizable>(IOrvoDiagnosticControl::DispidResizable, INVOKE_PROPERTYGET,
                                                   u"Resizable", u"property Resizable", kIntegerGet),
    Member<&IOrvoDiagnosticControl::put_Resizable>(IOrvoDiagnosticControl::DispidResizable, INVOKE_PROPERTYPUT,
                                                   u"Resizable", u"property Resizable", kIntegerPut),
    Member<&IOrvoDiagnosticControl::AccessDiagEx>(IOrvoDiagnosticControl::DispidAccessDiagEx, INVOKE_FUNC,
                                                  u"AccessDiagEx", u"method AccessDiagEx", kAccessDiagEx),
    Member<&IOrvoDiagnosticControl::UpdateDiagBuff>(IOrvoDiagnosticControl::DispidUpdateDiagBuff, INVOKE_FUNC,
                                                    u"UpdateDiagBuff", u"method UpdateDiagBuff", kUpdateDiagBuff),
};

}  // namespace orvo::members

// Has to come after the table it returns; inline lets several source files include this header
// without defining the function twice.
inline std::span<const platform::MemberDescription> IOrvoDiagnosticControl::Members() {
  return orvo::members::kOrvoDiagnosticControl;
}
