#include "platform/resources/module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/utf.h"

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

TEST(Module, LoadsAModuleByItsFullPathAndFindsItsStrings) {
  std::string error = "stale";
  auto module = CModule::Load(kStringsModule, error);
  ASSERT_TRUE(module.has_value()) << error;
  EXPECT_TRUE(error.empty());
  ASSERT_NE(module->Strings(), nullptr);
  EXPECT_EQ(module->Symbol(kStringTableSymbol), module->Strings());
  EXPECT_EQ(FindString(module->Strings(), 100), u"Short");
  EXPECT_EQ(FindString(module->Strings(), 102), u"OB:\t\t\t");

  char16_t buffer[50];
  EXPECT_EQ(LoadStringW(module->Strings(), 101, buffer, 50), 49);
  EXPECT_EQ(std::u16string(buffer), u"A critical internal error occurs. The application");
  EXPECT_EQ(LoadStringW(module->Strings(), 103, buffer, 50), 0);
  EXPECT_EQ(module->Symbol("NoSuchSymbol"), nullptr);
}

TEST(Module, AModuleWithoutATableHasNoStrings) {
  std::string error;
  auto module = CModule::Load(kPlainModule, error);
  ASSERT_TRUE(module.has_value()) << error;
  EXPECT_EQ(module->Strings(), nullptr);
  EXPECT_NE(module->Symbol("OrvoPlainModuleAnswer"), nullptr);
  char16_t buffer[50];
  EXPECT_EQ(LoadStringW(module->Strings(), 100, buffer, 50), 0);
}

TEST(Module, RefusesAPathWithoutAFolder) {
  // The test's own search path would find the file by its bare name; it must not be asked.
  const std::u16string bareName = FromUtf8(fs::path(ORVO_TEST_STRINGS_MODULE).filename().string());
  std::string error;
  EXPECT_FALSE(CModule::Load(bareName, error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(CModule::Load(u"", error).has_value());
  EXPECT_FALSE(CModule::Load(std::u16string(u"/tmp/x\0/y.dll", 13), error).has_value());
}

TEST(Module, ReportsTheLoadersReason) {
  std::string error;
  EXPECT_FALSE(CModule::Load(u"/nonexistent/folder/VELMIRAb.dll", error).has_value());
  EXPECT_NE(error.find("VELMIRAb.dll"), std::string::npos) << error;

  char pattern[] = "/tmp/orvo-module-test-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  std::ofstream(folder / "NotAModule.dll") << "plain text, not a module\n";
  EXPECT_FALSE(CModule::Load(FromUtf8((folder / "NotAModule.dll").string()), error).has_value());
  EXPECT_FALSE(error.empty());
  fs::remove_all(folder);
}

TEST(Module, EachReferenceIsGivenUpByItsOwnObject) {
  std::string error;
  ASSERT_FALSE(IsMapped(kStringsModule));
  auto first = CModule::Load(kStringsModule, error);
  auto second = CModule::Load(kStringsModule, error);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(IsMapped(kStringsModule));

  CModule moved = std::move(*first);
  first.reset();
  EXPECT_NE(moved.Strings(), nullptr);
  second.reset();
  EXPECT_TRUE(IsMapped(kStringsModule));
  EXPECT_EQ(FindString(moved.Strings(), 100), u"Short");

  moved = std::move(*CModule::Load(kPlainModule, error));
  EXPECT_FALSE(IsMapped(kStringsModule));
  EXPECT_TRUE(IsMapped(kPlainModule));
}

}  // namespace
}  // namespace platform::resources
