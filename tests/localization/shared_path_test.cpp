/*
 * Checks ReadSharedPath against a settings sandbox: the tests write values under the global key
 * and compare what the function reads back. The sandbox starts without a shared path, so a test
 * sees only what it wrote itself. A missing, overlong or empty value reads as an empty string.
 */
#include "localization/shared_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "interfaces/language_modules.h"
#include "platform/registry/reg_key.h"
#include "tests/support/settings_sandbox.h"

namespace orvo {
namespace {

using platform::registry::CRegKey;
using platform::registry::Root;

class SharedPathTest : public ::testing::Test {
 protected:
  static void SetValue(std::u16string_view name, std::u16string_view value) {
    auto key = CRegKey::Create(Root::LocalMachine, kGlobalSettingsKey);
    ASSERT_TRUE(key.has_value());
    ASSERT_TRUE(key->SetString(name, value));
  }

  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
};

TEST_F(SharedPathTest, ReadsTheValueOfTheGlobalKey) {
  SetValue(kSharedPathValue, u"/opt/harvell/shared");
  EXPECT_EQ(ReadSharedPath(), u"/opt/harvell/shared");
  SetValue(kSharedPathValue, u"/srv/Größe 日本/");
  EXPECT_EQ(ReadSharedPath(), u"/srv/Größe 日本/");
}

TEST_F(SharedPathTest, MissingKeyOrValueReadsEmptyAndCreatesNothing) {
  EXPECT_EQ(ReadSharedPath(), u"");
  // The sandbox folder comes into being with the first write, so its absence shows that the read
  // created no key.
  EXPECT_FALSE(std::filesystem::exists(settings.Folder()));

  SetValue(u"Other", u"/elsewhere");
  const auto written = std::filesystem::last_write_time(settings.Folder() / "local_machine.reg");
  EXPECT_EQ(ReadSharedPath(), u"");
  EXPECT_EQ(std::filesystem::last_write_time(settings.Folder() / "local_machine.reg"), written);
  // The key lives under the local-machine root only.
  ASSERT_TRUE(CRegKey::Create(Root::CurrentUser, kGlobalSettingsKey)->SetString(kSharedPathValue, u"/user"));
  EXPECT_EQ(ReadSharedPath(), u"");
}

TEST_F(SharedPathTest, AValueLongerThanTheBufferIsRefusedWhole) {
  // One slash and 510 letters make 511 characters, the longest value accepted; a 512th gives an
  // empty string, not a shortened path.
  const std::u16string longest = u"/" + std::u16string(510, u'x');
  SetValue(kSharedPathValue, longest);
  EXPECT_EQ(ReadSharedPath(), longest);
  SetValue(kSharedPathValue, longest + u"y");
  EXPECT_EQ(ReadSharedPath(), u"");
  SetValue(kSharedPathValue, std::u16string(4000, u'z'));
  EXPECT_EQ(ReadSharedPath(), u"");
}

TEST_F(SharedPathTest, TheValueIsTakenAsAZeroTerminatedText) {
  // The explicit length of 13 (6 + 1 + 6) keeps the inner zero and the text behind it, which a
  // plain literal would drop.
  SetValue(kSharedPathValue, std::u16string(u"/opt/a\0/opt/b", 13));
  EXPECT_EQ(ReadSharedPath(), u"/opt/a");
  SetValue(kSharedPathValue, u"");
  EXPECT_EQ(ReadSharedPath(), u"");
}

}  // namespace
}  // namespace orvo
