/*
 * Checks that registering a type library writes the expected version, interface and help keys, and
 * that unregistering takes them away again. A library is built in memory from a constant
 * description, then registered either for the machine or for the user, and the keys are read back
 * from a sandboxed registry. The last test covers the environment variable that turns on per-user
 * registration.
 */
#include "platform/ole/type_library_registration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/com/com_ptr.h"
#include "platform/ole/type_library.h"
#include "platform/registry/reg_key.h"
#include "tests/support/settings_sandbox.h"

namespace platform::ole {
namespace {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;

constexpr GUID kLibrary = platform::MakeGuid("5B0E7C31-2D4A-4E8F-9C16-7A3B2E1D0F42");
constexpr GUID kDual = platform::MakeGuid("5B0E7C32-2D4A-4E8F-9C16-7A3B2E1D0F42");
constexpr GUID kPlain = platform::MakeGuid("5B0E7C33-2D4A-4E8F-9C16-7A3B2E1D0F42");
// The three key paths spell out the identifiers above; a change to one needs the same change in
// the other.
constexpr char16_t kLibraryKey[] = u"TypeLib\\{5B0E7C31-2D4A-4E8F-9C16-7A3B2E1D0F42}";
constexpr char16_t kDualKey[] = u"Interface\\{5B0E7C32-2D4A-4E8F-9C16-7A3B2E1D0F42}";
constexpr char16_t kPlainKey[] = u"Interface\\{5B0E7C33-2D4A-4E8F-9C16-7A3B2E1D0F42}";

// A dual interface, which is registered, and one that is neither dual nor automation, which is not.
constexpr TypeDescription kTypes[] = {
    {TKIND_INTERFACE, kDual, u"ITestDual", u"", TYPEFLAG_FDUAL, 7, {}, {}},
    {TKIND_INTERFACE, kPlain, u"ITestPlain", u"", 0, 3, {}, {}},
};
// Minor version 10 and locale 0x409 are chosen because their hexadecimal and decimal forms differ,
// so a key written in the wrong base is noticed.
constexpr TypeLibraryDescription kDescription{kLibrary, 2, 10, 0x409, 8, u"TestLib", u"Test library", kTypes, {}};

// Gives nullopt when the key cannot be opened as well as when the value is absent, so comparing
// with a string fails in both cases.
std::optional<std::u16string> Value(Root root, const std::u16string& path, std::u16string_view name = u"") {
  const auto key = CRegKey::Open(root, path, Access::Read);
  return key ? key->QueryString(name) : std::nullopt;
}

class TypeLibraryRegistrationTest : public testing::Test {
 protected:
  // Done in SetUp because ASSERT returns from the function it stands in, which a constructor does
  // not allow.
  void SetUp() override { ASSERT_EQ(LoadTypeLibFromDescription(kDescription, library.ReleaseAndGetAddressOf()), S_OK); }

  // Declared before the library so that it is destroyed after it.
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  ComPtr<ITypeLib> library;
};

TEST_F(TypeLibraryRegistrationTest, WritesTheVersionKeyAndTheAutomationInterfacesInHex) {
  ASSERT_EQ(RegisterTypeLib(library.Get(), u"/opt/test/lib.so", u"/opt/test"), S_OK);
  // Version 2.10 becomes "2.a", as the minor number 10 is a in hexadecimal. The locale key below
  // is likewise "409", not the decimal 1033.
  const std::u16string version = std::u16string(kLibraryKey) + u"\\2.a";
  EXPECT_EQ(Value(Root::ClassesRoot, version), u"Test library");
  EXPECT_EQ(Value(Root::ClassesRoot, version + u"\\FLAGS"), u"8");
  EXPECT_EQ(Value(Root::ClassesRoot, version + u"\\409\\linux"), u"/opt/test/lib.so");
  EXPECT_EQ(Value(Root::ClassesRoot, version + u"\\HELPDIR"), u"/opt/test");

  EXPECT_EQ(Value(Root::ClassesRoot, kDualKey), u"ITestDual");
  // Both keys name the system's standard marshaler for automation interfaces, which works from the
  // type library and needs no proxy of the interface's own.
  for (const char16_t* proxy : {u"\\ProxyStubClsid", u"\\ProxyStubClsid32"}) {
    EXPECT_EQ(Value(Root::ClassesRoot, std::u16string(kDualKey) + proxy), u"{00020424-0000-0000-C000-000000000046}");
  }
  EXPECT_EQ(Value(Root::ClassesRoot, std::u16string(kDualKey) + u"\\TypeLib"),
            u"{5B0E7C31-2D4A-4E8F-9C16-7A3B2E1D0F42}");
  EXPECT_EQ(Value(Root::ClassesRoot, std::u16string(kDualKey) + u"\\TypeLib", u"Version"), u"2.a");
  // The plain interface is part of the same library, yet gets no key, since the standard marshaler
  // could not serve it.
  EXPECT_FALSE(CRegKey::Open(Root::ClassesRoot, kPlainKey, Access::Read));
}

TEST_F(TypeLibraryRegistrationTest, UnregisteringRemovesTheLibraryAndItsInterfacesAndNothingIsNoError) {
  ASSERT_EQ(RegisterTypeLib(library.Get(), u"/opt/test/lib.so", u"/opt/test"), S_OK);
  ASSERT_EQ(UnRegisterTypeLib(kLibrary, 2, 10, 0x409), S_OK);
  EXPECT_FALSE(CRegKey::Open(Root::ClassesRoot, kLibraryKey, Access::Read));
  EXPECT_FALSE(CRegKey::Open(Root::ClassesRoot, kDualKey, Access::Read));
  // The second call finds nothing left and still succeeds, so unregistering can be repeated.
  EXPECT_EQ(UnRegisterTypeLib(kLibrary, 2, 10, 0x409), S_OK);
}

// The same layout as for the machine, placed below Software\Classes of the current user.
TEST_F(TypeLibraryRegistrationTest, ForTheUserTheKeysGoUnderTheUsersClasses) {
  ASSERT_EQ(RegisterTypeLibForUser(library.Get(), u"/home/u/lib.so", u"/home/u"), S_OK);
  EXPECT_EQ(Value(Root::CurrentUser, u"Software\\Classes\\" + std::u16string(kLibraryKey) + u"\\2.a\\409\\linux"),
            u"/home/u/lib.so");
  EXPECT_EQ(Value(Root::CurrentUser, u"Software\\Classes\\" + std::u16string(kDualKey)), u"ITestDual");
  // ClassesRoot does not show the user's classes here, so a per-user registration has to be looked
  // up under CurrentUser.
  EXPECT_FALSE(CRegKey::Open(Root::ClassesRoot, kLibraryKey, Access::Read));
  ASSERT_EQ(UnRegisterTypeLibForUser(kLibrary, 2, 10, 0x409), S_OK);
  EXPECT_FALSE(CRegKey::Open(Root::CurrentUser, u"Software\\Classes\\" + std::u16string(kDualKey), Access::Read));
}

TEST_F(TypeLibraryRegistrationTest, RefusesANullLibrary) {
  EXPECT_EQ(RegisterTypeLib(nullptr, u"/x", u"/"), E_INVALIDARG);
  EXPECT_EQ(RegisterTypeLibForUser(nullptr, u"/x", u"/"), E_INVALIDARG);
}

// The variable belongs to the whole process, so its earlier state is put back, including being
// unset. The checks are EXPECT, not ASSERT, because an early return would skip that.
TEST(PerUserRegistration, IsOnOnlyForOne) {
  const char* previous = std::getenv(kPerUserRegistrationVariable);
  // Copied because the pointer from getenv may no longer hold the old value once the variable is
  // changed.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  ::unsetenv(kPerUserRegistrationVariable);
  EXPECT_FALSE(PerUserRegistration());
  ::setenv(kPerUserRegistrationVariable, "1", 1);
  EXPECT_TRUE(PerUserRegistration());
  ::setenv(kPerUserRegistrationVariable, "yes", 1);
  EXPECT_FALSE(PerUserRegistration());
  if (saved) {
    ::setenv(kPerUserRegistrationVariable, saved->c_str(), 1);
  } else {
    ::unsetenv(kPerUserRegistrationVariable);
  }
}

}  // namespace
}  // namespace platform::ole
