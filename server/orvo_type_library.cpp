#include "server/orvo_type_library.h"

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
using platform::ole::TypeDescription;
using platform::ole::TypeLibraryDescription;

// A dual interface's own operations follow the three of IUnknown and the four of IDispatch.
constexpr std::uint16_t kAfterDispatch = 7;
constexpr std::uint16_t kDualFlags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;

// --- the library's own types ------------------------------------------------------------------

constexpr std::array kClassInterfaces{
    ImplementedInterface{&IOrvoDiagnosticControl::Iid, IMPLTYPEFLAG_FDEFAULT},
    ImplementedInterface{&IFeatureAccess::Iid, 0},
    ImplementedInterface{&IFeatureCallback::Iid, 0},
    ImplementedInterface{&IHelpAccess::Iid, 0},
};

constexpr std::array kOwnTypes{
    TypeDescription{TKIND_DISPATCH, IOrvoDiagnosticControl::Iid, u"IOrvoDiagnosticControl",
                    u"IOrvoDiagnosticControl Interface", kDualFlags, kAfterDispatch,
                    members::kOrvoDiagnosticControl, {}},
    TypeDescription{TKIND_COCLASS, CLSID_OrvoDiagnosticControl, u"OrvoDiagnosticControl",
                    u"OrvoDiagnosticControl Class", TYPEFLAG_FCANCREATE, 0, {}, kClassInterfaces},
};

// --- the host's interfaces, as its library describes them ----------------------------------

// The host's data and help interfaces appear only as parameter types.
constexpr std::array kImportedTypes{
    TypeDescription{TKIND_DISPATCH, IFeatureAccess::Iid, u"IFeatureAccess", u"", kDualFlags, kAfterDispatch,
                    members::kFeatureAccess, {}},
    TypeDescription{TKIND_DISPATCH, IFeatureCallback::Iid, u"IFeatureCallback", u"", kDualFlags, kAfterDispatch,
                    members::kFeatureCallback, {}},
    TypeDescription{TKIND_DISPATCH, IHelpAccess::Iid, u"IHelpAccess", u"", kDualFlags, kAfterDispatch,
                    members::kHelpAccess, {}},
    TypeDescription{TKIND_DISPATCH, IFeatureHost::Iid, u"IFeatureHost", u"", kDualFlags, kAfterDispatch, {}, {}},
    TypeDescription{TKIND_DISPATCH, IHelpHost::Iid, u"IHelpHost", u"", kDualFlags, kAfterDispatch, {}, {}},
};

constexpr TypeLibraryDescription kLibrary{
    LIBID_ORVODIAGNOSTICOCXLib, 1, 0, 0, 0, u"ORVODIAGNOSTICOCXLib", u"OrvoDiagnosticOCX 1.0 Type Library",
    kOwnTypes, kImportedTypes};

}  // namespace

const TypeLibraryDescription& OrvoTypeLibrary() { return kLibrary; }

HRESULT LoadOrvoTypeLibrary(ITypeLib** library) { return platform::ole::LoadTypeLibFromDescription(kLibrary, library); }

HRESULT ProvideTypeInfo(const IID& interfaceId, ITypeInfo** info) {
  return platform::ole::TypeInfoFromDescription(kLibrary, interfaceId, info);
}

}  // namespace orvo
