#include "host/container/toolbox_picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/container/embedded_control.h"
#include "platform/registry/reg_key.h"
#include "server/toolbox_bitmap.h"
#include "tests/host/container/component_module_test.h"

namespace orvo::host {
namespace {

using ToolboxPictureTest = test::ComponentModuleTest;

TEST_F(ToolboxPictureTest, IsThePictureTheRegisteredClassNames) {
  ASSERT_EQ(module.registerServer(), S_OK);
  const auto picture = LoadToolboxPicture(CEmbeddedControl::kProgId);
  ASSERT_TRUE(picture) << picture.Error();
  // The expected bitmap is loaded directly from its resource constant, so equality shows that the
  // detour through the registry ends at the same resource.
  EXPECT_EQ(*picture, platform::resources::LoadBitmapReplacingColour(kToolboxBitmap, 0, 0));
  EXPECT_EQ(module.unregisterServer(), S_OK);
}

TEST_F(ToolboxPictureTest, SaysWhyThereIsNone) {
  const auto unregistered = LoadToolboxPicture(CEmbeddedControl::kProgId);
  EXPECT_FALSE(unregistered);
  const char* store = std::getenv("ORVO_SETTINGS_ROOT");
  ASSERT_TRUE(store) << "the test runs in a settings store of its own";
  EXPECT_EQ(unregistered.Error(),
            std::string("OrvoDiagnosticOCX.OrvoDiagnosticControl is not registered in the settings store ") + store);

  ASSERT_EQ(module.registerServer(), S_OK);
  const std::u16string classKey = u"CLSID\\" + platform::GuidToString(CLSID_OrvoDiagnosticControl);
  // A FIFO without a writer: a reader that waited for one would stop the container for good.
  char pattern[] = "/tmp/orvo-toolbox-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  const std::filesystem::path fifo = folder / "OrvoDiagnosticOCX.so";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* what;
    std::optional<std::u16string> value;  // none: the key is removed
    const char* reason;
  } cases[] = {
      {"no picture named", std::nullopt, "names no toolbox picture"},
      {"no id", u"/opt/orvo/OrvoDiagnosticOCX.so", "is not named as \"module, id\""},
      {"a missing module", u"/nonexistent/OrvoDiagnosticOCX.so, 102", "cannot open"},
      {"another id", platform::FromUtf8(test::ComponentModulePath().string()) + u", 103", "no resource 103"},
      {"a FIFO", platform::FromUtf8(fifo.string()) + u", 102", "is a FIFO, not a module file"},
      {"a device", u"/dev/zero, 102", "/dev/zero is a device, not a module file"},
      {"a folder", platform::FromUtf8(folder.string()) + u", 102", "is a folder, not a module file"},
      {"a relative path", u"OrvoDiagnosticOCX.so, 102", "not a full path: OrvoDiagnosticOCX.so"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto key = platform::registry::CRegKey::Open(platform::registry::Root::ClassesRoot, classKey,
                                                 platform::registry::Access::Write);
    ASSERT_TRUE(key);
    key->DeleteSubKeyTree(u"ToolboxBitmap32");
    if (c.value) {
      auto picture = platform::registry::CRegKey::Create(platform::registry::Root::ClassesRoot,
                                                         classKey + u"\\ToolboxBitmap32");
      ASSERT_TRUE(picture);
      picture->SetString(u"", *c.value);
    }
    const auto refused = LoadToolboxPicture(CEmbeddedControl::kProgId);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.Error().find(c.reason), std::string::npos) << refused.Error();
  }
  EXPECT_EQ(module.unregisterServer(), S_OK);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvo::host
