/*
 * Checks the interpreter for registration scripts, which creates the keys a script describes or
 * removes them again. One script, shaped like a control's registration, is run in both directions
 * against a sandboxed registry, often with content of others placed beside it first. What matters
 * is which keys survive: shared ones and those with foreign content stay, while the class's own go
 * whole.
 */
#include "platform/registry/registrar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/registry/reg_key.h"
#include "platform/registry/settings_file.h"
#include "tests/support/settings_sandbox.h"

namespace platform::registry {
namespace {

// The shape of a control's registration: shared keys marked NoRemove, the class key replaced
// and removed whole, plain program-identifier keys.
constexpr char16_t kScript[] =
    u"HKCR\n"
    u"{\n"
    u"  Orvo.Control.1 = s 'Orvo Control'\n"
    u"  {\n"
    u"    CLSID = s '{11111111-2222-3333-4444-555555555555}'\n"
    u"  }\n"
    u"  NoRemove CLSID\n"
    u"  {\n"
    u"    ForceRemove {11111111-2222-3333-4444-555555555555} = s 'Orvo Control'\n"
    u"    {\n"
    u"      InprocServer32 = s '%MODULE%'\n"
    u"      {\n"
    u"        val ThreadingModel = s 'Apartment'\n"
    u"      }\n"
    u"      ForceRemove Control\n"
    u"      'ToolboxBitmap32' = s '%MODULE%, 102'\n"
    u"    }\n"
    u"  }\n"
    u"}\n";

// Fills in %MODULE% in the script; the name is given here without the percent signs.
const std::map<std::u16string, std::u16string> kReplacements{{u"MODULE", u"/opt/orvo/OrvoDiagnosticOCX.so"}};

// Yields nullopt for a missing key and for a key without that value; Exists tells the two apart.
std::optional<std::u16string> Value(std::u16string_view path, std::u16string_view name = u"") {
  const auto key = CRegKey::Open(Root::ClassesRoot, path, Access::Read);
  return key ? key->QueryString(name) : std::nullopt;
}

bool Exists(std::u16string_view path) { return CRegKey::Open(Root::ClassesRoot, path, Access::Read).has_value(); }

class RegistrarTest : public ::testing::Test {
 protected:
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
};

TEST_F(RegistrarTest, RegistersTheScriptWithTheModulePath) {
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, RegistrationMode::Register), S_OK);
  EXPECT_EQ(Value(u"Orvo.Control.1"), u"Orvo Control");
  EXPECT_EQ(Value(u"Orvo.Control.1\\CLSID"), u"{11111111-2222-3333-4444-555555555555}");
  const std::u16string classKey = u"CLSID\\{11111111-2222-3333-4444-555555555555}";
  EXPECT_EQ(Value(classKey + u"\\InprocServer32"), u"/opt/orvo/OrvoDiagnosticOCX.so");
  EXPECT_EQ(Value(classKey + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
  // The placeholder is replaced inside a longer string too, and the text after it is kept.
  EXPECT_EQ(Value(classKey + u"\\ToolboxBitmap32"), u"/opt/orvo/OrvoDiagnosticOCX.so, 102");
  // The script gives this key no value, so its existence is all there is to check.
  EXPECT_TRUE(Exists(classKey + u"\\Control"));
}

TEST_F(RegistrarTest, ForceRemoveReplacesTheKeyWhole) {
  const std::u16string classKey = u"CLSID\\{11111111-2222-3333-4444-555555555555}";
  // Leftovers are placed under both kinds of key before registering: one below the ForceRemove
  // class key, which must vanish, and one in the plain program key, which must stay.
  ASSERT_TRUE(CRegKey::Create(Root::ClassesRoot, classKey + u"\\Stale")->SetString(u"Old", u"1"));
  ASSERT_TRUE(CRegKey::Create(Root::ClassesRoot, u"Orvo.Control.1")->SetString(u"Foreign", u"kept"));
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, true), S_OK);
  EXPECT_FALSE(Exists(classKey + u"\\Stale"));
  EXPECT_TRUE(Exists(classKey + u"\\InprocServer32"));
  // A plain key is merged into, not replaced.
  EXPECT_EQ(Value(u"Orvo.Control.1", u"Foreign"), u"kept");
}

TEST_F(RegistrarTest, UnregistrationKeepsNoRemoveKeysAndForeignContent) {
  // Stands for another control's registration under the shared CLSID key.
  ASSERT_TRUE(CRegKey::Create(Root::ClassesRoot, u"CLSID\\{99999999-0000-0000-0000-000000000000}").has_value());
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, RegistrationMode::Register), S_OK);
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, RegistrationMode::Unregister), S_OK);

  EXPECT_FALSE(Exists(u"CLSID\\{11111111-2222-3333-4444-555555555555}"));
  // The plain key goes because the script's own value and subkey were all it held.
  EXPECT_FALSE(Exists(u"Orvo.Control.1"));
  EXPECT_TRUE(Exists(u"CLSID"));
  EXPECT_TRUE(Exists(u"CLSID\\{99999999-0000-0000-0000-000000000000}"));

  // With nothing else in it the NoRemove key still stays.
  ASSERT_TRUE(CRegKey::Open(Root::ClassesRoot, u"CLSID", Access::Write)
                  ->DeleteSubKeyTree(u"{99999999-0000-0000-0000-000000000000}"));
  // Registered and unregistered once more, now with no other class present, so that NoRemove alone
  // keeps the key.
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, true), S_OK);
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, false), S_OK);
  EXPECT_TRUE(Exists(u"CLSID"));
}

// Unregistering takes back what the script wrote, the default value and the CLSID subkey, but a
// value it did not write keeps the key itself alive.
TEST_F(RegistrarTest, PlainKeyWithForeignContentSurvivesUnregistration) {
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, true), S_OK);
  ASSERT_TRUE(CRegKey::Open(Root::ClassesRoot, u"Orvo.Control.1", Access::Write)->SetString(u"Foreign", u"1"));
  ASSERT_EQ(RunRegistrationScript(kScript, kReplacements, false), S_OK);
  EXPECT_EQ(Value(u"Orvo.Control.1", u"Foreign"), u"1");
  EXPECT_FALSE(Value(u"Orvo.Control.1").has_value());
  EXPECT_FALSE(Exists(u"Orvo.Control.1\\CLSID"));
}

TEST_F(RegistrarTest, FailuresChangeNothing) {
  // The first script ends before its braces are closed, and the second run has no replacement for
  // %MODULE%. Both are refused before anything is written, so no file appears.
  EXPECT_EQ(RunRegistrationScript(u"HKCR { Broken ", kReplacements, true), E_INVALIDARG);
  EXPECT_EQ(RunRegistrationScript(kScript, {}, true), E_INVALIDARG);
  EXPECT_FALSE(std::filesystem::exists(settings.Folder() / "classes_root.reg"));

  // The folder has to be made by hand, as no key has been written yet that would have created it.
  std::filesystem::create_directories(settings.Folder());
  std::ofstream(settings.Folder() / "classes_root.reg") << "not a settings file\n";
  // A settings file that cannot be parsed gives E_FAIL, which sets a storage failure apart from
  // the E_INVALIDARG of a bad script.
  EXPECT_EQ(RunRegistrationScript(kScript, kReplacements, true), E_FAIL);
}

}  // namespace
}  // namespace platform::registry
