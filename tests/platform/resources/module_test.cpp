/*
 * Checks loading a module as running code: CModule::Load takes a full path to a regular file, and
 * the object owns one reference to the loaded module until it is moved from or destroyed. The
 * effects are observed from outside, through the mapped files of the process and the marker that a
 * module's constructor leaves. Because mapping is process-wide, a test that expects a module to be
 * unmapped relies on no other object holding it.
 */
#include "platform/resources/module.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/utf.h"
#include "tests/platform/resources/test_module_marker.h"

namespace platform::resources {
namespace {

namespace fs = std::filesystem;

const std::u16string kStringsModule = FromUtf8(ORVO_TEST_STRINGS_MODULE);
const std::u16string kPlainModule = FromUtf8(ORVO_TEST_PLAIN_MODULE);

// Whether the process has the file mapped: the loader's own view of what is loaded.
bool IsMapped(const std::u16string& path) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream content;
  content << maps.rdbuf();
  return content.str().find(fs::canonical(ToUtf8(path)).string()) != std::string::npos;
}

TEST(Module, LoadsAModuleByItsFullPathAndRunsIt) {
  // Must stand before the load: the module's constructor looks up the marker's path in the
  // environment while the module is being loaded.
  const orvo::test::CModuleMarker marker;
  auto module = CModule::Load(kPlainModule);
  ASSERT_TRUE(module) << module.Error();
  using Answer = int (*)();
  const auto answer = reinterpret_cast<Answer>(module->Symbol("OrvoPlainModuleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(module->Symbol("NoSuchSymbol"), nullptr);
  // Loading code runs it: the reason texts never come from a module loaded this way.
  EXPECT_TRUE(marker.Left());
}

TEST(Module, RefusesAnythingButAFullPath) {
  // The test's own search path and current folder would find these; neither must be asked.
  const fs::path module(ORVO_TEST_STRINGS_MODULE);
  const fs::path parent = module.parent_path();
  const fs::path previous = fs::current_path();
  // From here the relative path below names a file that exists, so its refusal comes from the form
  // of the path and not from a missing file.
  fs::current_path(parent.parent_path());
  const std::u16string relative = FromUtf8((parent.filename() / module.filename()).string());
  // The last path has a zero inside, which would end it early at /tmp/x in a C call. The explicit
  // lengths keep what follows the zero: 6 + 1 + 6 units make 13, and the 17 of the message's
  // opening bring it to 30.
  const struct {
    std::u16string path;
    std::string reason;
  } cases[] = {
      {FromUtf8(module.filename().string()), "not a full path: " + module.filename().string()},
      {relative, "not a full path: " + ToUtf8(relative)},
      {u"./" + relative, "not a full path: ./" + ToUtf8(relative)},
      {u"", "not a full path: "},
      {std::u16string(u"/tmp/x\0/y.dll", 13), std::string("not a full path: /tmp/x\0/y.dll", 30)},
  };
  for (const auto& c : cases) {
    const auto loaded = CModule::Load(c.path);
    EXPECT_FALSE(loaded) << ToUtf8(c.path);
    EXPECT_EQ(loaded.Error(), c.reason);
  }
  EXPECT_FALSE(IsMapped(kStringsModule));
  fs::current_path(previous);
}

TEST(Module, RefusesWhatIsNotARegularFileBeforeTheLoaderWaitsOnIt) {
  char pattern[] = "/tmp/orvo-module-test-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  ASSERT_EQ(::mkfifo((folder / "fifo.so").c_str(), 0600), 0);
  const std::pair<fs::path, std::string> kCases[] = {
      {folder / "fifo.so", "a FIFO"}, {"/dev/zero", "a device"}, {folder, "a folder"}};
  for (const auto& [path, kind] : kCases) {
    const auto loaded = CModule::Load(FromUtf8(path.string()));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.Error(), path.string() + " is " + kind + ", not a module file");
  }
  fs::remove_all(folder);
}

TEST(Module, ReportsTheLoadersReason) {
  const auto missing = CModule::Load(u"/nonexistent/folder/VELMIRAb.dll");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("VELMIRAb.dll"), std::string::npos) << missing.Error();

  char pattern[] = "/tmp/orvo-module-test-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  std::ofstream(folder / "NotAModule.dll") << "plain text, not a module\n";
  const auto text = CModule::Load(FromUtf8((folder / "NotAModule.dll").string()));
  EXPECT_FALSE(text);
  EXPECT_FALSE(text.Error().empty());
  fs::remove_all(folder);
}

TEST(Module, EachReferenceIsGivenUpByItsOwnObject) {
  ASSERT_FALSE(IsMapped(kStringsModule));
  auto first = CModule::Load(kStringsModule);
  auto second = CModule::Load(kStringsModule);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(IsMapped(kStringsModule));

  // The first reference now lives in moved, and the second ends with the block. The emptied first
  // and second must not release anything again, or the module would go too early.
  CModule moved = std::move(*first);
  { const CModule released = std::move(*second); }
  EXPECT_TRUE(IsMapped(kStringsModule));

  // Assigning over moved must give up the last reference to the strings module, while the
  // temporary it takes from must leave the plain module loaded.
  moved = std::move(*CModule::Load(kPlainModule));
  EXPECT_FALSE(IsMapped(kStringsModule));
  EXPECT_TRUE(IsMapped(kPlainModule));
}

}  // namespace
}  // namespace platform::resources
