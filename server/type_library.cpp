/*
 * Describes the control's type library in compile-time tables, from which the platform's OLE
 * helpers answer requests for an ITypeLib or an ITypeInfo. The tables build on one another from
 * the bottom up: parameters are named by members, members by types, and types by the single
 * library record that the functions at the end share. That order has to stay, since a constant can
 * use no table defined after it. An operation added or moved in an interface needs the same change
 * here, or late-bound callers are told of a call that does not match.
 */
#include "server/type_library.h"

#include <array>

#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/feature_host.h"
#include "interfaces/help_access.h"
#include "interfaces/help_host.h"
#include "interfaces/orvo_diagnostic_control.h"

namespace orvo {
namespace {

using platform::ole::ImplementedInterface;
using platform::ole::MemberDescription;
using platform::ole::ParamDescription;
using platform::ole::TypeDescription;
using platform::ole::TypeLibraryDescription;

constexpr std::uint16_t kOut = PARAMFLAG_FOUT;
// A retval parameter has to be an out parameter as well, so both flags are set. Automation
// languages then show it as the result, as in x = control.Resizable, instead of an argument.
constexpr std::uint16_t kResult = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
constexpr std::uint16_t kIn = PARAMFLAG_FIN;
constexpr std::uint16_t kInOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;
// A dual interface's own operations follow the three of IUnknown and the four of IDispatch.
constexpr std::uint16_t kAfterDispatch = 7;
constexpr std::uint16_t kDualFlags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// --- IOrvoDiagnosticControl -----------------------------------------------------------------

constexpr std::array kFeatureAccessGet{
    ParamDescription{u"ppIFeature", VT_USERDEFINED, 2, &IFeatureAccess::Iid, kResult}};
// The number after the variant type is the pointer depth: 0 passes the BSTR itself, 1 a BSTR*, and
// 2, as in ppIFeature, the address of an interface pointer.
constexpr std::array kTextGet{ParamDescription{u"pVal", VT_BSTR, 1, nullptr, kResult}};
constexpr std::array kTextPut{ParamDescription{u"", VT_BSTR, 0, nullptr, kIn}};
constexpr std::array kIntegerGet{ParamDescription{u"pVal", VT_I4, 1, nullptr, kResult}};
constexpr std::array kIntegerPut{ParamDescription{u"", VT_I4, 0, nullptr, kIn}};
constexpr std::array kAccessDiagEx{ParamDescription{u"isDiagEx", VT_I4, 0, nullptr, kIn}};
constexpr std::array kUpdateDiagBuff{ParamDescription{u"pErrorID", VT_I4, 1, nullptr, kOut}};

// Slots follow from the order, starting at kAfterDispatch: FeatureAccess is 7, the
// LanguageIdentifier getter 8 and setter 9, up to UpdateDiagBuff at 13. The order therefore has to
// match the interface's vtable. A getter and its setter share one DISPID and are told apart by the
// invoke kind.
constexpr std::array kControlMembers{
    MemberDescription{IOrvoDiagnosticControl::DispidFeatureAccess, INVOKE_PROPERTYGET, u"FeatureAccess",
                      u"property FeatureAccess", kFeatureAccessGet},
    MemberDescription{IOrvoDiagnosticControl::DispidLanguageIdentifier, INVOKE_PROPERTYGET, u"LanguageIdentifier",
                      u"property LanguageIdentifier", kTextGet},
    MemberDescription{IOrvoDiagnosticControl::DispidLanguageIdentifier, INVOKE_PROPERTYPUT, u"LanguageIdentifier",
                      u"property LanguageIdentifier", kTextPut},
    MemberDescription{IOrvoDiagnosticControl::DispidResizable, INVOKE_PROPERTYGET, u"Resizable",
                      u"property Resizable", kIntegerGet},
    MemberDescription{IOrvoDiagnosticControl::DispidResizable, INVOKE_PROPERTYPUT, u"Resizable",
                      u"property Resizable", kIntegerPut},
    MemberDescription{IOrvoDiagnosticControl::DispidAccessDiagEx, INVOKE_FUNC, u"AccessDiagEx",
                      u"method AccessDiagEx", kAccessDiagEx},
    MemberDescription{IOrvoDiagnosticControl::DispidUpdateDiagBuff, INVOKE_FUNC, u"UpdateDiagBuff",
                      u"method UpdateDiagBuff", kUpdateDiagBuff},
};

// The default flag marks the interface a client gets when it declares a variable of the class
// itself, so one entry carries it.
constexpr std::array kClassInterfaces{
    ImplementedInterface{&IOrvoDiagnosticControl::Iid, IMPLTYPEFLAG_FDEFAULT},
    ImplementedInterface{&IFeatureAccess::Iid, 0},
    ImplementedInterface{&IFeatureCallback::Iid, 0},
    ImplementedInterface{&IHelpAccess::Iid, 0},
};

constexpr std::array kOwnTypes{
    TypeDescription{TKIND_DISPATCH, IOrvoDiagnosticControl::Iid, u"IOrvoDiagnosticControl",
                    u"IOrvoDiagnosticControl Interface", kDualFlags, kAfterDispatch, kControlMembers, {}},
    TypeDescription{TKIND_COCLASS, CLSID_OrvoDiagnosticControl, u"OrvoDiagnosticControl",
                    u"OrvoDiagnosticControl Class", TYPEFLAG_FCANCREATE, 0, {}, kClassInterfaces},
};

// --- the host's interfaces, as its library describes them ----------------------------------

constexpr std::array kConnectFeature{
    ParamDescription{u"featureName", VT_BSTR, 0, nullptr, kIn},
    ParamDescription{u"host", VT_USERDEFINED, 1, &IFeatureHost::Iid, kIn},
    ParamDescription{u"dataObjectNames", VT_VARIANT, 1, nullptr, kInOut},
    ParamDescription{u"attributeNameLists", VT_VARIANT, 1, nullptr, kInOut},
    ParamDescription{u"available", VT_I4, 1, nullptr, kOut},
    ParamDescription{u"error", VT_I4, 1, nullptr, kOut},
};
// Shared by DisconnectFeature, ReleaseHelpHost and ShowFeatureHelp, so a change here alters the
// described signature of all three.
constexpr std::array kErrorOnly{ParamDescription{u"error", VT_I4, 1, nullptr, kOut}};
constexpr std::array kNotifyFeature{ParamDescription{u"notification", VT_I4, 0, nullptr, kIn},
                                    ParamDescription{u"data", VT_VARIANT, 0, nullptr, kIn}};
constexpr std::array kCloseFeature{ParamDescription{u"value", VT_I4, 0, nullptr, kIn}};
constexpr std::array kAttachHelpHost{ParamDescription{u"help", VT_USERDEFINED, 1, &IHelpHost::Iid, kIn},
                                     ParamDescription{u"error", VT_I4, 1, nullptr, kOut}};

// DISPIDs start again from 1 in the two member tables that follow; they need to be unique within
// one interface, not across them.
constexpr std::array kFeatureAccessMembers{
    MemberDescription{1, INVOKE_FUNC, u"ConnectFeature", u"", kConnectFeature},
    MemberDescription{2, INVOKE_FUNC, u"DisconnectFeature", u"", kErrorOnly},
};
constexpr std::array kFeatureCallbackMembers{
    MemberDescription{1, INVOKE_FUNC, u"NotifyFeature", u"", kNotifyFeature},
    MemberDescription{2, INVOKE_FUNC, u"CloseFeature", u"", kCloseFeature},
};
constexpr std::array kHelpAccessMembers{
    MemberDescription{1, INVOKE_FUNC, u"AttachHelpHost", u"", kAttachHelpHost},
    MemberDescription{2, INVOKE_FUNC, u"ReleaseHelpHost", u"", kErrorOnly},
    MemberDescription{3, INVOKE_FUNC, u"ShowFeatureHelp", u"", kErrorOnly},
};

// The host's data and help interfaces appear only as parameter types.
constexpr std::array kImportedTypes{
    TypeDescription{TKIND_DISPATCH, IFeatureAccess::Iid, u"IFeatureAccess", u"", kDualFlags, kAfterDispatch,
                    kFeatureAccessMembers, {}},
    TypeDescription{TKIND_DISPATCH, IFeatureCallback::Iid, u"IFeatureCallback", u"", kDualFlags, kAfterDispatch,
                    kFeatureCallbackMembers, {}},
    TypeDescription{TKIND_DISPATCH, IHelpAccess::Iid, u"IHelpAccess", u"", kDualFlags, kAfterDispatch,
                    kHelpAccessMembers, {}},
    TypeDescription{TKIND_DISPATCH, IFeatureHost::Iid, u"IFeatureHost", u"", kDualFlags, kAfterDispatch, {}, {}},
    TypeDescription{TKIND_DISPATCH, IHelpHost::Iid, u"IHelpHost", u"", kDualFlags, kAfterDispatch, {}, {}},
};

// Version 1.0 stands here twice, as the numbers after the library id and in the help string, so
// both have to change together.
constexpr TypeLibraryDescription kLibrary{
    LIBID_ORVODIAGNOSTICOCXLib, 1, 0, 0, 0, u"ORVODIAGNOSTICOCXLib", u"OrvoDiagnosticOCX 1.0 Type Library",
    kOwnTypes, kImportedTypes};

}  // namespace

// The record has static storage, so the reference stays valid for the life of the module.
const TypeLibraryDescription& OrvoTypeLibrary() { return kLibrary; }

HRESULT LoadOrvoTypeLibrary(ITypeLib** library) { return platform::ole::LoadTypeLibFromDescription(kLibrary, library); }

// The lookup key is the interface id from the tables, and the helper's HRESULT goes back to the
// caller unchanged.
HRESULT ProvideTypeInfo(const IID& interfaceId, ITypeInfo** info) {
  return platform::ole::TypeInfoFromDescription(kLibrary, interfaceId, info);
}

}  // namespace orvo
