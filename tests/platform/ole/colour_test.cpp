/*
 * Checks how an OLE colour value becomes a plain colour and how an ambient property is fetched
 * from a container site. Two stub sites play the container: one answers the background colour
 * through Invoke and notes the flags it was called with, the other offers no dispatch interface.
 * The translation and the fetch are tested apart first, then together through AmbientBackColour,
 * which turns a failure of either step into an empty result.
 */
#include "platform/ole/colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"
#include "platform/com/heap_object.h"
#include "platform/com/variant.h"
#include "platform/ui/backend.h"
#include "platform/ui/headless/headless_backend.h"

namespace platform::ole {
namespace {

using platform::ui::ColorRef;
using platform::ui::Rgb;

// A container site whose dispatch interface answers the ambient properties: the background colour
// as it was set, every other property as unknown.
class CAmbientSite final : public CHeapObject<CAmbientSite, IDispatch> {
 public:
  // The caller takes over the new object's first reference; SiteAnswering does this with Adopt.
  static CAmbientSite* Create(platform::Variant backColour) { return new CAmbientSite(std::move(backColour)); }

  // A count of zero says there is no type information, in line with the refusal from GetTypeInfo.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  // Names need no lookup here, because ambient properties are asked for by their fixed DISPID.
  HRESULT GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams*, platform::Variant* result) override {
    // Noted before the id is checked, so a refused request updates the flags as well.
    lastFlags = flags;
    if (id != DISPID_AMBIENT_BACKCOLOR) return DISP_E_MEMBERNOTFOUND;
    *result = backColour;
    return S_OK;
  }

  std::uint16_t lastFlags = 0;

 private:
  // The destructor is private to keep the object off the stack; the base needs access to delete
  // it.
  friend CHeapObject;
  explicit CAmbientSite(platform::Variant backColour) : backColour(std::move(backColour)) {}
  ~CAmbientSite() = default;
  platform::Variant backColour;
};

ComPtr<CAmbientSite> SiteAnswering(platform::Variant backColour) {
  return ComPtr<CAmbientSite>::Adopt(CAmbientSite::Create(std::move(backColour)));
}

// A site with no dispatch interface at all.
class CPlainSite final : public CHeapObject<CPlainSite, IUnknown> {
 public:
  static CPlainSite* Create() { return new CPlainSite(); }

 private:
  friend CHeapObject;
  CPlainSite() = default;
  ~CPlainSite() = default;
};

TEST(OleTranslateColor, TakesAPlainOrPaletteRelativeColourAsItIs) {
  ColorRef colour = 0;
  ASSERT_EQ(OleTranslateColor(0x00332211u, &colour), S_OK);
  EXPECT_EQ(colour, 0x00332211u);
  // A high byte of 2 marks a palette-relative colour and is dropped: 0x02332211 becomes
  // 0x00332211.
  ASSERT_EQ(OleTranslateColor(0x02332211u, &colour), S_OK);
  EXPECT_EQ(colour, 0x00332211u);
  EXPECT_EQ(OleTranslateColor(0x00332211u, nullptr), E_POINTER);
}

TEST(OleTranslateColor, RefusesAPaletteIndexAndAnyOtherHighByte) {
  // The 7 is a marker: it must still be there after both refusals.
  ColorRef colour = 7;
  // High byte 1 means a palette index, here entry 5, which has no colour without a palette.
  EXPECT_EQ(OleTranslateColor(0x01000005u, &colour), E_INVALIDARG);
  EXPECT_EQ(OleTranslateColor(0x40000000u, &colour), E_INVALIDARG);
  EXPECT_EQ(colour, 7u);
}

TEST(OleTranslateColor, ASystemColourComesFromTheInstalledBackend) {
  ColorRef colour = 7;
  // The top bit marks a system colour and the low byte is its index. This check must run before a
  // backend is installed.
  EXPECT_EQ(OleTranslateColor(0x80000000u | platform::ui::COLOR_BTNFACE, &colour), E_FAIL) << "no backend";
  platform::ui::CHeadlessBackend backend;
  platform::ui::InstallBackend(&backend);
  backend.SetSysColor(platform::ui::COLOR_BTNFACE, Rgb(200, 210, 220));
  ASSERT_EQ(OleTranslateColor(0x80000000u | platform::ui::COLOR_BTNFACE, &colour), S_OK);
  EXPECT_EQ(colour, Rgb(200, 210, 220));
  EXPECT_EQ(OleTranslateColor(0x8000001Fu, &colour), E_INVALIDARG) << "past the last system colour";
  // The low byte 5 is a valid index, but the bits between it and the marker must be zero, and here
  // one is set.
  EXPECT_EQ(OleTranslateColor(0x80010005u, &colour), E_INVALIDARG);
  // The installed pointer refers to a local object, so it is withdrawn before that object is
  // destroyed.
  platform::ui::InstallBackend(nullptr);
}

TEST(GetAmbientProperty, AsksTheSitesDispatchForAPropertyGet) {
  const auto site = SiteAnswering(platform::Variant(std::int32_t{0x00112233}));
  platform::Variant value;
  ASSERT_EQ(GetAmbientProperty(site.Get(), DISPID_AMBIENT_BACKCOLOR, &value), S_OK);
  EXPECT_EQ(site->lastFlags, DISPATCH_PROPERTYGET);
  ASSERT_EQ(value.Type(), VT_I4);
  EXPECT_EQ(value.Int(), 0x00112233);
  // The neighbouring id shows that the site's own error code is passed on unchanged.
  EXPECT_EQ(GetAmbientProperty(site.Get(), DISPID_AMBIENT_BACKCOLOR - 1, &value), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(GetAmbientProperty(site.Get(), DISPID_AMBIENT_BACKCOLOR, nullptr), E_POINTER);
}

TEST(GetAmbientProperty, ASiteWithoutDispatchHasNoAmbientProperties) {
  const auto site = ComPtr<CPlainSite>::Adopt(CPlainSite::Create());
  // Starts with a value so that the clearing can be seen even though the call fails.
  platform::Variant value = platform::Variant(std::int32_t{5});
  EXPECT_EQ(GetAmbientProperty(site.Get(), DISPID_AMBIENT_BACKCOLOR, &value), E_NOINTERFACE);
  EXPECT_EQ(value.Type(), VT_EMPTY) << "the value is cleared first";
  // A null site gets the same answer as one without dispatch, not E_POINTER.
  EXPECT_EQ(GetAmbientProperty(nullptr, DISPID_AMBIENT_BACKCOLOR, &value), E_NOINTERFACE);
}

TEST(AmbientBackColour, IsTheTranslatedColourOrNothing) {
  // The high byte 2 is gone from the result, which proves that the value went through the
  // translation.
  const auto colourSite = SiteAnswering(platform::Variant(std::int32_t{0x02112233}));
  EXPECT_EQ(AmbientBackColour(colourSite.Get()), std::optional<ColorRef>(0x00112233u));
  // The site answers successfully here, but the text does not give a colour.
  const auto textSite = SiteAnswering(platform::Variant(u"red"));
  EXPECT_EQ(AmbientBackColour(textSite.Get()), std::nullopt);
  // The property is fetched without trouble; the translation then refuses the palette index.
  const auto badSite = SiteAnswering(platform::Variant(std::int32_t{0x01000005}));
  EXPECT_EQ(AmbientBackColour(badSite.Get()), std::nullopt);
  const auto plainSite = ComPtr<CPlainSite>::Adopt(CPlainSite::Create());
  EXPECT_EQ(AmbientBackColour(plainSite.Get()), std::nullopt);
}

}  // namespace
}  // namespace platform::ole
