#include <algorithm>
#include <array>
#include <span>

#include "core/control_type_info.h"
#include "core/orvo_diagnostic_control.h"
#include "platform/com/type_info.h"

namespace orvo {
namespace {

using platform::Variant;

struct MemberName {
  std::u16string_view name;
  DISPID id;
};

// The members of each dual interface by name, as its type library gives them.
constexpr std::array kControlMembers{
    MemberName{u"FeatureAccess", IOrvoDiagnosticControl::DispidFeatureAccess},
    MemberName{u"LanguageIdentifier", IOrvoDiagnosticControl::DispidLanguageIdentifier},
    MemberName{u"Resizable", IOrvoDiagnosticControl::DispidResizable},
    MemberName{u"AccessDiagEx", IOrvoDiagnosticControl::DispidAccessDiagEx},
    MemberName{u"UpdateDiagBuff", IOrvoDiagnosticControl::DispidUpdateDiagBuff},
};
constexpr std::array kFeatureAccessMembers{MemberName{u"ConnectFeature", 1}, MemberName{u"DisconnectFeature", 2}};
constexpr std::array kFeatureCallbackMembers{MemberName{u"NotifyFeature", 1}, MemberName{u"CloseFeature", 2}};
constexpr std::array kHelpAccessMembers{MemberName{u"AttachHelpHost", 1}, MemberName{u"ReleaseHelpHost", 2},
                                        MemberName{u"ShowFeatureHelp", 3}};

std::span<const MemberName> MembersOf(const IID& interfaceId) {
  if (interfaceId == IOrvoDiagnosticControl::Iid) return kControlMembers;
  if (interfaceId == IFeatureAccess::Iid) return kFeatureAccessMembers;
  if (interfaceId == IFeatureCallback::Iid) return kFeatureCallbackMembers;
  if (interfaceId == IHelpAccess::Iid) return kHelpAccessMembers;
  return {};
}

// Names are matched without regard to case, as late binding does.
bool SameName(std::u16string_view a, std::u16string_view b) {
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// Reads the arguments of a late-bound call, refusing a wrong count or kind.
class CArguments {
 public:
  explicit CArguments(DispParams* params) : params(params) {}

  std::size_t Count() const { return params ? params->args.size() : 0; }
  Variant* At(std::size_t index) const { return index < Count() ? &params->args[index] : nullptr; }

  // A 32-bit integer given by value.
  std::optional<std::int32_t> Int(std::size_t index) const {
    Variant* arg = At(index);
    if (!arg || arg->Type() != VT_I4) return std::nullopt;
    return arg->Int();
  }
  // A place for a 32-bit integer result.
  std::int32_t* IntOut(std::size_t index) const {
    Variant* arg = At(index);
    return arg ? arg->IntRef() : nullptr;
  }

 private:
  DispParams* params;
};

bool IsGet(std::uint16_t flags) { return (flags & DISPATCH_PROPERTYGET) != 0; }
bool IsPut(std::uint16_t flags) { return (flags & DISPATCH_PROPERTYPUT) != 0; }
bool IsCall(std::uint16_t flags) { return (flags & DISPATCH_METHOD) != 0; }

template <typename I>
platform::ComPtr<I> InterfaceArgument(const Variant* arg) {
  platform::ComPtr<I> result;
  if (arg && arg->Unknown()) arg->Unknown()->QueryInterface(I::Iid, result.ReleaseAndGetVoidAddress());
  return result;
}

}  // namespace

HRESULT COrvoDiagnosticControl::DispatchTypeInfoCount(const IID& interfaceId, std::uint32_t* count) {
  if (!count) return E_POINTER;
  *count = 0;
  TypeInfoProvider provider = CurrentTypeInfoProvider();
  if (!provider) return S_OK;
  ITypeInfo* info = nullptr;
  if (SUCCEEDED(provider(interfaceId, &info)) && info) {
    *count = 1;
    info->Release();
  }
  return S_OK;
}

HRESULT COrvoDiagnosticControl::DispatchTypeInfo(const IID& interfaceId, std::uint32_t index, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  TypeInfoProvider provider = CurrentTypeInfoProvider();
  if (!provider) return TYPE_E_ELEMENTNOTFOUND;
  return provider(interfaceId, info);
}

HRESULT COrvoDiagnosticControl::DispatchIdsOfNames(const IID& interfaceId, const std::u16string* names,
                                                   std::uint32_t count, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  if (count == 0) return S_OK;
  std::fill(ids, ids + count, DISPID_UNKNOWN);
  for (const MemberName& member : MembersOf(interfaceId)) {
    if (SameName(member.name, names[0])) {
      ids[0] = member.id;
      // Arguments are passed by position only.
      return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT COrvoDiagnosticControl::DispatchInvoke(const IID& interfaceId, DISPID id, std::uint16_t flags,
                                               DispParams* params, Variant* result) {
  const CArguments args(params);
  try {
    if (interfaceId == IOrvoDiagnosticControl::Iid) {
      switch (id) {
        case IOrvoDiagnosticControl::DispidFeatureAccess: {
          if (!IsGet(flags)) break;
          IFeatureAccess* access = nullptr;
          const HRESULT hr = get_FeatureAccess(&access);
          platform::ComPtr<IFeatureAccess> held = platform::ComPtr<IFeatureAccess>::Adopt(access);
          if (result) *result = Variant(platform::ComPtr<IUnknown>(held.Get()));
          return hr;
        }
        case IOrvoDiagnosticControl::DispidLanguageIdentifier:
          if (IsPut(flags)) {
            const Variant* value = args.At(0);
            if (args.Count() != 1) return DISP_E_BADPARAMCOUNT;
            if (value->Type() != VT_BSTR) return DISP_E_TYPEMISMATCH;
            return put_LanguageIdentifier(value->Str());
          }
          if (IsGet(flags)) {
            platform::BStr name;
            const HRESULT hr = get_LanguageIdentifier(&name);
            if (result) *result = Variant(std::move(name));
            return hr;
          }
          break;
        case IOrvoDiagnosticControl::DispidResizable:
          if (IsPut(flags)) {
            if (args.Count() != 1) return DISP_E_BADPARAMCOUNT;
            const auto value = args.Int(0);
            return value ? put_Resizable(*value) : DISP_E_TYPEMISMATCH;
          }
          if (IsGet(flags)) {
            std::int32_t value = 0;
            const HRESULT hr = get_Resizable(&value);
            if (result) *result = Variant(value);
            return hr;
          }
          break;
        case IOrvoDiagnosticControl::DispidAccessDiagEx: {
          if (!IsCall(flags)) break;
          if (args.Count() != 1) return DISP_E_BADPARAMCOUNT;
          const auto value = args.Int(0);
          return value ? AccessDiagEx(*value) : DISP_E_TYPEMISMATCH;
        }
        case IOrvoDiagnosticControl::DispidUpdateDiagBuff: {
          if (!IsCall(flags)) break;
          if (args.Count() > 1) return DISP_E_BADPARAMCOUNT;
          std::int32_t errorId = 0;
          std::int32_t* place = args.Count() == 1 ? args.IntOut(0) : &errorId;
          if (!place) return DISP_E_TYPEMISMATCH;
          return UpdateDiagBuff(place);
        }
        default:
          break;
      }
      return DISP_E_MEMBERNOTFOUND;
    }

    if (interfaceId == IFeatureAccess::Iid) {
      if (!IsCall(flags)) return DISP_E_MEMBERNOTFOUND;
      if (id == 1) {
        if (args.Count() != 6) return DISP_E_BADPARAMCOUNT;
        const platform::ComPtr<IFeatureHost> host = InterfaceArgument<IFeatureHost>(args.At(1));
        std::int32_t* available = args.IntOut(4);
        std::int32_t* error = args.IntOut(5);
        if (!host || !available || !error) return DISP_E_TYPEMISMATCH;
        return ConnectFeature(args.At(0)->Str(), host.Get(), args.At(2), args.At(3), available, error);
      }
      if (id == 2) {
        std::int32_t* error = args.IntOut(0);
        if (args.Count() != 1) return DISP_E_BADPARAMCOUNT;
        return error ? DisconnectFeature(error) : DISP_E_TYPEMISMATCH;
      }
      return DISP_E_MEMBERNOTFOUND;
    }

    if (interfaceId == IFeatureCallback::Iid) {
      if (!IsCall(flags)) return DISP_E_MEMBERNOTFOUND;
      if (id == 1) return NotifyFeature(args.Int(0).value_or(0), args.At(1) ? *args.At(1) : Variant());
      if (id == 2) return CloseFeature(args.Int(0).value_or(0));
      return DISP_E_MEMBERNOTFOUND;
    }

    if (interfaceId == IHelpAccess::Iid) {
      if (!IsCall(flags)) return DISP_E_MEMBERNOTFOUND;
      if (id == 1) {
        if (args.Count() != 2) return DISP_E_BADPARAMCOUNT;
        std::int32_t* error = args.IntOut(1);
        if (!error) return DISP_E_TYPEMISMATCH;
        return AttachHelpHost(InterfaceArgument<IHelpHost>(args.At(0)).Get(), error);
      }
      if (id == 2 || id == 3) {
        if (args.Count() != 1) return DISP_E_BADPARAMCOUNT;
        std::int32_t* error = args.IntOut(0);
        if (!error) return DISP_E_TYPEMISMATCH;
        return id == 2 ? ReleaseHelpHost(error) : ShowFeatureHelp(error);
      }
      return DISP_E_MEMBERNOTFOUND;
    }
    return DISP_E_UNKNOWNINTERFACE;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace orvo
