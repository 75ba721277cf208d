/*
 * Turns automation colours into plain window-layer colours and fetches a container's ambient
 * properties. AmbientBackColour joins the two: it reads the property through the site's IDispatch,
 * then translates it, and any failure on the way becomes an empty result.
 */
#include "platform/ole/colour.h"

#include "platform/com/com_ptr.h"
#include "platform/ui/backend.h"

namespace platform::ole {
namespace {

// The highest system colour index the platform defines.
constexpr int kLastSystemColour = 30;

}  // namespace

HRESULT OleTranslateColor(OLE_COLOR colour, platform::ui::ColorRef* translated) {
  if (!translated) return E_POINTER;
  const std::uint32_t kind = colour >> 24;
  const platform::ui::ColorRef value = colour & 0x00FFFFFFu;
  switch (kind) {
    case 0x00:
    case 0x02:
      *translated = value;
      return S_OK;
    case 0x80: {
      const int index = static_cast<int>(colour & 0xFFFFu);
      // 0x80000005 gives index 5; 0x8000001F gives 31, past the last index, and is refused, as is
      // 0x80010005 for its stray middle byte.
      if ((colour & 0x00FF0000u) != 0 || index > kLastSystemColour) return E_INVALIDARG;
      const platform::ui::IBackend* backend = platform::ui::Backend();
      if (!backend) return E_FAIL;
      *translated = backend->SysColor(index);
      return S_OK;
    }
    default:
      return E_INVALIDARG;
  }
}

HRESULT GetAmbientProperty(IUnknown* site, DISPID id, platform::Variant* value) {
  if (!value) return E_POINTER;
  // Cleared before the first failure return that follows, so the caller never reads an old value
  // as the answer.
  value->Clear();
  if (!site) return E_NOINTERFACE;
  ComPtr<IDispatch> ambient;
  const HRESULT hr = site->QueryInterface(IDispatch::Iid, ambient.ReleaseAndGetVoidAddress());
  if (FAILED(hr) || !ambient) return E_NOINTERFACE;
  DispParams none;
  return ambient->Invoke(id, IID{}, 0, DISPATCH_PROPERTYGET, &none, value);
}

std::optional<platform::ui::ColorRef> AmbientBackColour(IUnknown* site) {
  platform::Variant value;
  if (FAILED(GetAmbientProperty(site, DISPID_AMBIENT_BACKCOLOR, &value)) || value.Type() != VT_I4) return std::nullopt;
  platform::ui::ColorRef colour = 0;
  // A system colour has its top bit set and so arrives as a negative VT_I4; the cast keeps its
  // bits.
  if (FAILED(OleTranslateColor(static_cast<OLE_COLOR>(value.Int()), &colour))) return std::nullopt;
  return colour;
}

}  // namespace platform::ole
