/*
 * Checks the control's type library by reading it back: the library's identity, its two types, the
 * functions of the control's interface, name lookup and the interfaces the class implements, with
 * a separate check of the toolbox bitmap. Helpers fetch the library or one type by GUID, and the
 * tests compare what they read with tables whose row order is the index order they expect. Type
 * objects are held in local ComPtr variables, so their references are gone when a test body ends,
 * which the fixture's count of live objects depends on.
 */
#include "server/orvo_type_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/help_access.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/com_ptr.h"
#include "platform/resources/bitmap.h"
#include "server/toolbox_bitmap.h"

namespace {

using platform::ComPtr;

// Uses EXPECT because gtest's ASSERT macros return without a value and so don't compile in a
// function that returns one. The caller receives the reference and gives it back when its ComPtr
// goes out of scope.
ComPtr<ITypeLib> Library() {
  ComPtr<ITypeLib> library;
  EXPECT_EQ(orvo::LoadOrvoTypeLibrary(library.ReleaseAndGetAddressOf()), S_OK);
  return library;
}

ComPtr<ITypeInfo> TypeOf(const GUID& guid) {
  ComPtr<ITypeInfo> info;
  EXPECT_EQ(orvo::ProvideTypeInfo(guid, info.ReleaseAndGetAddressOf()), S_OK);
  return info;
}

// MEMBERID_NIL asks for the documentation of the type itself instead of one of its members; the
// null arguments are the parts not wanted.
std::u16string NameOf(ITypeInfo* info) {
  platform::BStr name;
  info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  return name.Str();
}

// gtest calls TearDown after the test body has returned, so the body's ComPtr locals have already
// let go and the count can be 0. A type object kept in a static or in a fixture member would still
// be alive at this point and fail the test.
class TypeLibraryTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(platform::ole::LiveTypeObjects(), 0) << "every type object is released"; }
};

TEST_F(TypeLibraryTest, DescribesTheLibrary) {
  const auto library = Library();
  TLibAttr attr;
  ASSERT_EQ(library->GetLibAttr(&attr), S_OK);
  EXPECT_EQ(attr.guid, LIBID_ORVODIAGNOSTICOCXLib);
  EXPECT_EQ(attr.wMajorVerNum, 1);
  EXPECT_EQ(attr.wMinorVerNum, 0);
  platform::BStr name, help;
  // Index -1 stands for the library itself; 0 and up stand for its types.
  ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
  EXPECT_EQ(name.Str(), u"ORVODIAGNOSTICOCXLib");
  EXPECT_EQ(help.Str(), u"OrvoDiagnosticOCX 1.0 Type Library");

  // The loop below runs over two fixed indices, so a different count must stop the test here.
  ASSERT_EQ(library->GetTypeInfoCount(), 2u);
  const struct {
    GUID guid;
    TYPEKIND kind;
    std::u16string_view name, help;
    std::uint16_t flags;
  } types[] = {
      {IID_IOrvoDiagnosticControl, TKIND_DISPATCH, u"IOrvoDiagnosticControl", u"IOrvoDiagnosticControl Interface",
       TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE},
      {CLSID_OrvoDiagnosticControl, TKIND_COCLASS, u"OrvoDiagnosticControl", u"OrvoDiagnosticControl Class",
       TYPEFLAG_FCANCREATE},
  };
  for (std::uint32_t i = 0; i < 2; ++i) {
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(library->GetTypeInfo(i, info.ReleaseAndGetAddressOf()), S_OK);
    TypeAttr typeAttr;
    ASSERT_EQ(info->GetTypeAttr(&typeAttr), S_OK);
    EXPECT_EQ(typeAttr.guid, types[i].guid);
    EXPECT_EQ(typeAttr.typekind, types[i].kind);
    EXPECT_EQ(typeAttr.wTypeFlags, types[i].flags);
    // The index is signed here, because of the -1 case, but unsigned in GetTypeInfo, hence the
    // cast.
    EXPECT_EQ(library->GetDocumentation(static_cast<std::int32_t>(i), &name, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(name.View(), types[i].name);
    EXPECT_EQ(help.View(), types[i].help);
  }
  ComPtr<ITypeInfo> none;
  // With two types the valid indices are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(library->GetTypeInfo(2, none.ReleaseAndGetAddressOf()), TYPE_E_ELEMENTNOTFOUND);
  EXPECT_EQ(library->GetTypeInfoOfGuid(IFeatureAccess::Iid, none.ReleaseAndGetAddressOf()), TYPE_E_ELEMENTNOTFOUND)
      << "the host's interfaces belong to the host's library";
}

TEST_F(TypeLibraryTest, DescribesTheMembersOfTheControlInterface) {
  const auto info = TypeOf(IID_IOrvoDiagnosticControl);
  using Control = IOrvoDiagnosticControl;
  // Rows stand in function order, which is also vtable order. A property that can be read and
  // written takes two rows with the same ID, so the seven rows cover five member IDs.
  const struct {
    MEMBERID id;
    INVOKEKIND kind;
    std::vector<std::u16string> names;
    std::u16string_view help;
    std::vector<ElemDesc> params;
  } members[] = {
      {Control::DispidFeatureAccess, INVOKE_PROPERTYGET, {u"FeatureAccess", u"ppIFeature"}, u"property FeatureAccess",
       {{{VT_USERDEFINED, 2, 0}, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}},
      {Control::DispidLanguageIdentifier, INVOKE_PROPERTYGET, {u"LanguageIdentifier", u"pVal"},
       u"property LanguageIdentifier", {{{VT_BSTR, 1, 0}, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}},
      {Control::DispidLanguageIdentifier, INVOKE_PROPERTYPUT, {u"LanguageIdentifier", u"pVal"},
       u"property LanguageIdentifier", {{{VT_BSTR, 0, 0}, PARAMFLAG_FIN}}},
      {Control::DispidResizable, INVOKE_PROPERTYGET, {u"Resizable", u"pVal"}, u"property Resizable",
       {{{VT_I4, 1, 0}, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}},
      {Control::DispidResizable, INVOKE_PROPERTYPUT, {u"Resizable", u"pVal"}, u"property Resizable",
       {{{VT_I4, 0, 0}, PARAMFLAG_FIN}}},
      {Control::DispidAccessDiagEx, INVOKE_FUNC, {u"AccessDiagEx", u"isDiagEx"}, u"method AccessDiagEx",
       {{{VT_I4, 0, 0}, PARAMFLAG_FIN}}},
      {Control::DispidUpdateDiagBuff, INVOKE_FUNC, {u"UpdateDiagBuff", u"pErrorID"}, u"method UpdateDiagBuff",
       {{{VT_I4, 1, 0}, PARAMFLAG_FOUT}}},
  };
  TypeAttr attr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  // Must stop on a mismatch, since cFuncs bounds the loop that indexes the table.
  ASSERT_EQ(attr.cFuncs, std::size(members));
  for (std::uint32_t i = 0; i < attr.cFuncs; ++i) {
    const auto& expected = members[i];
    FuncDesc desc;
    ASSERT_EQ(info->GetFuncDesc(i, &desc), S_OK);
    EXPECT_EQ(desc.memid, expected.id) << i;
    EXPECT_EQ(desc.invkind, expected.kind) << i;
    EXPECT_EQ(desc.result.type.vt, VT_HRESULT) << i;
    // The offset is in bytes and depends on the pointer size: row 0 is slot 7, at 56 with 8-byte
    // pointers or 28 with 4-byte ones, and row 6 is slot 13, at 104 or 52.
    EXPECT_EQ(desc.oVft, static_cast<std::int16_t>((7 + i) * sizeof(void*))) << "after IDispatch's seven, " << i;
    ASSERT_EQ(desc.params.size(), expected.params.size()) << i;
    for (std::size_t p = 0; p < desc.params.size(); ++p) {
      EXPECT_EQ(desc.params[p].type.vt, expected.params[p].type.vt) << i;
      EXPECT_EQ(desc.params[p].type.indirection, expected.params[p].type.indirection) << i;
      EXPECT_EQ(desc.params[p].paramFlags, expected.params[p].paramFlags) << i;
    }
    // A property's get names the property and its parameter for both of its operations.
    std::u16string names[4];
    std::uint32_t count = 0;
    ASSERT_EQ(info->GetNames(expected.id, names, 4, &count), S_OK);
    EXPECT_EQ(std::vector<std::u16string>(names, names + count), expected.names) << i;
    platform::BStr help;
    // Looked up by member ID, not by function index, so the get and put rows of a property must
    // expect the same help text.
    ASSERT_EQ(info->GetDocumentation(expected.id, nullptr, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(help.View(), expected.help);
  }

  // The loop compares the parameter's type code and indirection but not which type it refers to.
  // Following hreftype from function 0, the FeatureAccess getter, settles that.
  FuncDesc featureAccess;
  ASSERT_EQ(info->GetFuncDesc(0, &featureAccess), S_OK);
  ComPtr<ITypeInfo> referenced;
  ASSERT_EQ(info->GetRefTypeInfo(featureAccess.params[0].type.hreftype, referenced.ReleaseAndGetAddressOf()), S_OK);
  TypeAttr referencedAttr;
  ASSERT_EQ(referenced->GetTypeAttr(&referencedAttr), S_OK);
  EXPECT_EQ(referencedAttr.guid, IFeatureAccess::Iid);
}

TEST_F(TypeLibraryTest, BindsNamesToDispatchIds) {
  const auto info = TypeOf(IID_IOrvoDiagnosticControl);
  // The first name is the member and the following ones are its parameters. The casing differs
  // from the declared names on purpose, as lookup ignores case. A parameter's ID is its position,
  // so isDiagEx gives 0.
  const std::u16string call[] = {u"accessdiagex", u"ISDIAGEX"};
  MEMBERID ids[2] = {0, 0};
  ASSERT_EQ(info->GetIDsOfNames(call, 2, ids), S_OK);
  EXPECT_EQ(ids[0], IOrvoDiagnosticControl::DispidAccessDiagEx);
  EXPECT_EQ(ids[1], 0);

  // isDiagEx is a parameter of AccessDiagEx, not of UpdateDiagBuff. The call fails as a whole, yet
  // the member's ID is still filled in and just the unmatched name gets DISPID_UNKNOWN.
  const std::u16string wrongParameter[] = {u"UpdateDiagBuff", u"isDiagEx"};
  EXPECT_EQ(info->GetIDsOfNames(wrongParameter, 2, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], IOrvoDiagnosticControl::DispidUpdateDiagBuff);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
  const std::u16string unknown[] = {u"ConnectFeature"};
  EXPECT_EQ(info->GetIDsOfNames(unknown, 1, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST_F(TypeLibraryTest, TheClassImplementsFourInterfacesAndNoSource) {
  const auto info = TypeOf(CLSID_OrvoDiagnosticControl);
  TypeAttr attr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  ASSERT_EQ(attr.cImplTypes, 4);
  // Rows follow the class's implementation order. The control's own interface carries the default
  // flag, and no row has the source flag.
  const struct {
    GUID iid;
    std::u16string_view name;
    std::int32_t flags;
  } implemented[] = {{IID_IOrvoDiagnosticControl, u"IOrvoDiagnosticControl", IMPLTYPEFLAG_FDEFAULT},
                     {IFeatureAccess::Iid, u"IFeatureAccess", 0},
                     {IFeatureCallback::Iid, u"IFeatureCallback", 0},
                     {IHelpAccess::Iid, u"IHelpAccess", 0}};
  for (std::uint32_t i = 0; i < 4; ++i) {
    HREFTYPE reference = 0;
    // Reaching an implemented interface takes two steps: the index gives a reference, and the
    // class's type info resolves that reference to the interface's type info.
    ASSERT_EQ(info->GetRefTypeOfImplType(i, &reference), S_OK);
    ComPtr<ITypeInfo> interfaceInfo;
    ASSERT_EQ(info->GetRefTypeInfo(reference, interfaceInfo.ReleaseAndGetAddressOf()), S_OK);
    TypeAttr interfaceAttr;
    ASSERT_EQ(interfaceInfo->GetTypeAttr(&interfaceAttr), S_OK);
    EXPECT_EQ(interfaceAttr.guid, implemented[i].iid);
    EXPECT_EQ(NameOf(interfaceInfo.Get()), implemented[i].name);
    // Starts at -1 because 0 is an expected result; a call that left the value untouched would
    // otherwise pass for three of the rows.
    std::int32_t flags = -1;
    ASSERT_EQ(info->GetImplTypeFlags(i, &flags), S_OK);
    EXPECT_EQ(flags, implemented[i].flags);
  }
  HREFTYPE reference = 0;
  EXPECT_EQ(info->GetRefTypeOfImplType(4, &reference), TYPE_E_ELEMENTNOTFOUND);

  // Late binding on the host's interfaces finds their members too.
  const auto featureAccess = TypeOf(IFeatureAccess::Iid);
  const std::u16string names[] = {u"DisconnectFeature"};
  MEMBERID id = 0;
  ASSERT_EQ(featureAccess->GetIDsOfNames(names, 1, &id), S_OK);
  EXPECT_EQ(id, 2);
  ComPtr<ITypeInfo> none;
  EXPECT_EQ(orvo::ProvideTypeInfo(IDispatch::Iid, none.ReleaseAndGetAddressOf()), TYPE_E_ELEMENTNOTFOUND);
}

// Uses plain TEST, as no type objects are involved.
TEST(ToolboxBitmap, IsSixteenBySixteenInSixteenColours) {
  const auto& bitmap = orvo::kToolboxBitmap;
  EXPECT_EQ(bitmap.id, 102u);
  EXPECT_EQ(bitmap.palette.size(), 16u);
  // Replacing palette entry 7 with itself leaves the colours as they are, so this exercises just
  // the loading. The 256 pixels are 16 x 16, one element each.
  const auto loaded = platform::resources::LoadBitmapReplacingColour(bitmap, bitmap.palette[7], bitmap.palette[7]);
  EXPECT_EQ(loaded.width, 16);
  EXPECT_EQ(loaded.height, 16);
  EXPECT_EQ(loaded.pixels.size(), 256u);
}

}  // namespace
