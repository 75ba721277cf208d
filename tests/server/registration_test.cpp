/*
 * Drives the module's own registration and checks the registry it leaves behind: the keys and
 * values written, their replacement on a second run, their removal, the per-user variant and a run
 * that fails. Value and Exists read the registry without going through the module, so the tests
 * compare stored results and not merely return codes. Two tests go on to use what was registered,
 * one loading the toolbox picture from the place the registry names, the other creating a control
 * by program identifier.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "interfaces/orvo_diagnostic_control.h"
#include "platform/activation/activation.h"
#include "platform/com/com_ptr.h"
#include "platform/ole/type_library_registration.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/module_bitmap.h"
#include "platform/ui/headless/headless_backend.h"
#include "server/toolbox_bitmap.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"

namespace {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;

const std::u16string kClassKey = u"CLSID\\" + platform::GuidToString(CLSID_OrvoDiagnosticControl);
const std::u16string kLibraryKey = u"TypeLib\\" + platform::GuidToString(LIBID_ORVODIAGNOSTICOCXLib);
const std::u16string kInterfaceKey = u"Interface\\" + platform::GuidToString(IID_IOrvoDiagnosticControl);
constexpr std::u16string_view kProgId = u"OrvoDiagnosticOCX.OrvoDiagnosticControl.1";
constexpr std::u16string_view kIndependentProgId = u"OrvoDiagnosticOCX.OrvoDiagnosticControl";

// A missing key and a key without the value both come back as nullopt, so a test that must tell
// them apart asks Exists as well. An empty name stands for the key's default value.
std::optional<std::u16string> Value(Root root, std::u16string_view path, std::u16string_view name = u"") {
  const auto key = CRegKey::Open(root, path, Access::Read);
  if (!key) return std::nullopt;
  return key->QueryString(name);
}

bool Exists(Root root, std::u16string_view path) { return CRegKey::Open(root, path, Access::Read).has_value(); }

class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    ASSERT_TRUE(module.Loaded());
  }
  void TearDown() override {
    // Modules that activation loaded are given the chance to unload while the backend is still
    // installed.
    platform::CoFreeUnusedLibraries();
    platform::ui::InstallBackend(nullptr);
  }

  const std::u16string modulePath = platform::FromUtf8(orvo::test::ComponentModulePath().string());
  orvo::test::CSettingsSandbox sandbox;
  platform::ui::CHeadlessBackend backend;
  // Declared last so that it is created after the sandbox and destroyed before it.
  orvo::test::CComponentModule module;
};

TEST_F(RegistrationTest, WritesTheClassItsProgramIdentifiersAndItsTypeLibrary) {
  ASSERT_EQ(module.registerServer(), S_OK);

  const std::u16string clsid = platform::GuidToString(CLSID_OrvoDiagnosticControl);
  const std::u16string libid = platform::GuidToString(LIBID_ORVODIAGNOSTICOCXLib);
  const std::u16string folder = platform::FromUtf8(orvo::test::ComponentModulePath().parent_path().string());
  // Each row gives a key, a value name and the expected text; an empty name is the default value.
  // The numbers are stored as text too, and the ToolboxBitmap32 row joins the module path and
  // resource number 102 with a comma.
  const struct {
    std::u16string path;
    std::u16string_view name;
    std::u16string expected;
  } values[] = {
      {std::u16string(kProgId), u"", u"OrvoDiagnosticControl Class"},
      {std::u16string(kProgId) + u"\\CLSID", u"", clsid},
      {std::u16string(kIndependentProgId), u"", u"OrvoDiagnosticControl Class"},
      {std::u16string(kIndependentProgId) + u"\\CLSID", u"", clsid},
      {std::u16string(kIndependentProgId) + u"\\CurVer", u"", std::u16string(kProgId)},
      {kClassKey, u"", u"OrvoDiagnosticControl Class"},
      {kClassKey + u"\\ProgID", u"", std::u16string(kProgId)},
      {kClassKey + u"\\VersionIndependentProgID", u"", std::u16string(kIndependentProgId)},
      {kClassKey + u"\\InprocServer32", u"", modulePath},
      {kClassKey + u"\\InprocServer32", u"ThreadingModel", u"Apartment"},
      {kClassKey + u"\\ToolboxBitmap32", u"", modulePath + u", 102"},
      {kClassKey + u"\\MiscStatus", u"", u"0"},
      {kClassKey + u"\\MiscStatus\\1", u"", u"131473"},
      {kClassKey + u"\\TypeLib", u"", libid},
      {kClassKey + u"\\Version", u"", u"1.0"},
      {kLibraryKey + u"\\1.0", u"", u"OrvoDiagnosticOCX 1.0 Type Library"},
      {kLibraryKey + u"\\1.0\\FLAGS", u"", u"0"},
      {kLibraryKey + u"\\1.0\\0\\linux", u"", modulePath},
      {kLibraryKey + u"\\1.0\\HELPDIR", u"", folder},
      {kInterfaceKey, u"", u"IOrvoDiagnosticControl"},
      {kInterfaceKey + u"\\TypeLib", u"", libid},
      {kInterfaceKey + u"\\TypeLib", u"Version", u"1.0"},
  };
  for (const auto& v : values) {
    EXPECT_EQ(Value(Root::ClassesRoot, v.path, v.name), v.expected)
        << platform::ToUtf8(v.path) << " " << platform::ToUtf8(v.name);
  }
  // These keys say what they have to say by existing, so they must be present and have no default
  // value.
  for (const auto* marker : {u"Programmable", u"Control", u"Insertable"}) {
    const std::u16string path = kClassKey + u"\\" + marker;
    EXPECT_TRUE(Exists(Root::ClassesRoot, path)) << platform::ToUtf8(path);
    EXPECT_EQ(Value(Root::ClassesRoot, path), std::nullopt) << platform::ToUtf8(path) << " is an empty key";
  }
  EXPECT_FALSE(Exists(Root::CurrentUser, u"Software\\Classes\\" + kLibraryKey));

  CLSID resolved{};
  EXPECT_EQ(platform::CLSIDFromProgID(kIndependentProgId, &resolved), S_OK);
  EXPECT_EQ(resolved, CLSID_OrvoDiagnosticControl);
}

TEST_F(RegistrationTest, TheToolboxPictureItNamesIsInTheModuleFile) {
  ASSERT_EQ(module.registerServer(), S_OK);
  const auto named = Value(Root::ClassesRoot, kClassKey + u"\\ToolboxBitmap32");
  ASSERT_TRUE(named);
  // The registered text is taken apart again into a module path and a number, and the picture is
  // then loaded by those two alone.
  const auto location = platform::resources::ParseResourceLocation(*named);
  ASSERT_TRUE(location);
  EXPECT_EQ(location->module, modulePath);
  const auto picture = platform::resources::LoadModuleBitmap(location->module, location->id);
  ASSERT_TRUE(picture) << picture.Error();
  // Passing the same colour twice makes the replacement change nothing, so the picture from the
  // file is compared with the compiled-in one as drawn.
  EXPECT_EQ(*picture, platform::resources::LoadBitmapReplacingColour(orvo::kToolboxBitmap, 0, 0));
}

TEST_F(RegistrationTest, RegisteringAgainReplacesTheClassKeyWhole) {
  ASSERT_EQ(module.registerServer(), S_OK);
  // A subkey that registration does not write. It vanishes if the class key is removed before it
  // is written anew; merely overwriting the values would leave it.
  auto stray = CRegKey::Create(Root::ClassesRoot, kClassKey + u"\\Stray");
  ASSERT_TRUE(stray);
  ASSERT_EQ(module.registerServer(), S_OK);
  EXPECT_FALSE(Exists(Root::ClassesRoot, kClassKey + u"\\Stray"));
  EXPECT_TRUE(Exists(Root::ClassesRoot, kClassKey + u"\\InprocServer32"));
}

TEST_F(RegistrationTest, UnregisteringRemovesTheClassButKeepsTheClassesKey) {
  // A neighbour under CLSID shows that removal stops at the control's own class and spares the
  // shared parent key.
  const std::u16string otherClass = u"CLSID\\{00000000-1111-2222-3333-444444444444}";
  ASSERT_TRUE(CRegKey::Create(Root::ClassesRoot, otherClass));
  ASSERT_EQ(module.registerServer(), S_OK);
  ASSERT_EQ(module.unregisterServer(), S_OK);

  for (const std::u16string& gone :
       {kClassKey, std::u16string(kProgId), std::u16string(kIndependentProgId), kLibraryKey, kInterfaceKey}) {
    EXPECT_FALSE(Exists(Root::ClassesRoot, gone)) << platform::ToUtf8(gone);
  }
  EXPECT_TRUE(Exists(Root::ClassesRoot, u"CLSID"));
  EXPECT_TRUE(Exists(Root::ClassesRoot, otherClass));

  CLSID resolved{};
  EXPECT_EQ(platform::CLSIDFromProgID(kIndependentProgId, &resolved), CO_E_CLASSSTRING);
  // Unregistering twice is not an error: keys already absent count as removed.
  EXPECT_EQ(module.unregisterServer(), S_OK) << "nothing left to remove";
}

TEST_F(RegistrationTest, PerUserModeRegistersTheTypeLibraryForTheCurrentUser) {
  setenv(platform::ole::kPerUserRegistrationVariable, "1", 1);
  const HRESULT registered = module.registerServer();
  const std::u16string userLibrary = u"Software\\Classes\\" + kLibraryKey + u"\\1.0\\0\\linux";
  const auto userPath = Value(Root::CurrentUser, userLibrary);
  const bool machineLibrary = Exists(Root::ClassesRoot, kLibraryKey);
  const bool classRegistered = Exists(Root::ClassesRoot, kClassKey);
  // Unregistration runs with the variable still set, so that it works on the same per-user library
  // that registration wrote.
  const HRESULT unregistered = module.unregisterServer();
  const bool userLibraryLeft = Exists(Root::CurrentUser, u"Software\\Classes\\" + kLibraryKey);
  // Results are gathered first and checked after this line, so no failed check can leave the
  // variable set for a later test.
  unsetenv(platform::ole::kPerUserRegistrationVariable);

  EXPECT_EQ(registered, S_OK);
  EXPECT_EQ(userPath, modulePath);
  EXPECT_FALSE(machineLibrary);
  EXPECT_TRUE(classRegistered);
  EXPECT_EQ(unregistered, S_OK);
  EXPECT_FALSE(userLibraryLeft);
}

TEST_F(RegistrationTest, ContainersActivateTheControlByItsProgramIdentifier) {
  CLSID clsid{};
  EXPECT_EQ(platform::CLSIDFromProgID(kIndependentProgId, &clsid), CO_E_CLASSSTRING);
  ASSERT_EQ(module.registerServer(), S_OK);
  ASSERT_EQ(platform::CLSIDFromProgID(kIndependentProgId, &clsid), S_OK);

  platform::ComPtr<IOrvoDiagnosticControl> control;
  // Activation goes from the class identifier to the module path in the registry, without using
  // the fixture's module object.
  ASSERT_EQ(platform::CoCreateInstance(clsid, nullptr, IOrvoDiagnosticControl::Iid, control.ReleaseAndGetVoidAddress()),
            S_OK);
  platform::BStr language;
  EXPECT_EQ(control->get_LanguageIdentifier(&language), S_OK);
  EXPECT_EQ(language.Str(), u"ENGLISH");
}

TEST_F(RegistrationTest, AFailingStepEndsRegistrationWithItsCode) {
  // A settings folder that cannot exist: its parent is a file.
  const std::filesystem::path blocker = sandbox.Folder() / "file";
  std::ofstream(blocker) << "x";
  setenv("ORVO_SETTINGS_ROOT", (blocker / "settings").c_str(), 1);
  // A non-fatal check, so the line that restores the settings root runs either way.
  EXPECT_EQ(module.registerServer(), E_FAIL);
  setenv("ORVO_SETTINGS_ROOT", sandbox.Folder().c_str(), 1);
}

}  // namespace
