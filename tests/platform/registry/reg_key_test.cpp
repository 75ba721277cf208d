/*
 * Checks registry keys that are kept in settings files: opening, creating, reading, writing and
 * deleting them. Each test gets its own sandbox folder, and several look at the files there as
 * well as at the keys, to show that a refused or read-only operation leaves the disk alone. Names
 * are matched without regard to case, and a handle works on the current state of the key, not on a
 * copy taken when it was opened.
 */
#include "platform/registry/reg_key.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "tests/support/settings_sandbox.h"

namespace platform::registry {
namespace {

namespace fs = std::filesystem;

class RegKeyTest : public ::testing::Test {
 protected:
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
};

// Write access does not imply creation either; even the settings folder must not appear.
TEST_F(RegKeyTest, OpeningAMissingKeyCreatesNothing) {
  EXPECT_FALSE(CRegKey::Open(Root::LocalMachine, u"SOFTWARE\\HARVELL\\OBRIX\\Global", Access::Read).has_value());
  EXPECT_FALSE(CRegKey::Open(Root::LocalMachine, u"SOFTWARE\\HARVELL\\OBRIX\\Global", Access::Write).has_value());
  EXPECT_FALSE(fs::exists(settings.Folder()));
}

TEST_F(RegKeyTest, ReadAccessChangesNothing) {
  ASSERT_TRUE(CRegKey::Create(Root::LocalMachine, u"SOFTWARE\\Orvo")->SetString(u"Kept", u"yes"));
  // The file's time is taken after the setup write, so the comparison at the end covers just the
  // read-only handle's use.
  const auto before = fs::last_write_time(settings.Folder() / "local_machine.reg");
  auto key = CRegKey::Open(Root::LocalMachine, u"software\\orvo", Access::Read);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->QueryString(u"KEPT"), u"yes");
  EXPECT_FALSE(key->SetString(u"Kept", u"no"));
  EXPECT_FALSE(key->DeleteValue(u"Kept"));
  EXPECT_EQ(key->QueryString(u"Kept"), u"yes");
  EXPECT_EQ(fs::last_write_time(settings.Folder() / "local_machine.reg"), before);
}

TEST_F(RegKeyTest, OddValuesSurviveTheFile) {
  // These stress escaping and encoding: a trailing backslash, a quote with control characters, an
  // embedded NUL, a valid surrogate pair followed by two unpaired halves, and non-ASCII text. The
  // explicit length 3 keeps the NUL from ending the string.
  const std::u16string kOdd[] = {u"C:\\Shared\\", u"quote\"tab\t\r\n", std::u16string(u"a\0b", 3),
                                 u"\xD83D\xDE00 \xD800 \xDC00", u"Größe 日本"};
  {
    auto key = CRegKey::Create(Root::LocalMachine, u"SOFTWARE\\Odd Name [1]");
    ASSERT_TRUE(key.has_value());
    for (std::size_t i = 0; i < std::size(kOdd); ++i) {
      ASSERT_TRUE(key->SetString(u"v" + std::u16string(1, static_cast<char16_t>(u'0' + i)), kOdd[i]));
    }
    ASSERT_TRUE(key->SetString(u"", u"default"));
  }
  // The writing handle is gone by now, and the values are read through a fresh one.
  const auto key = CRegKey::Open(Root::LocalMachine, u"SOFTWARE\\Odd Name [1]", Access::Read);
  ASSERT_TRUE(key.has_value());
  for (std::size_t i = 0; i < std::size(kOdd); ++i) {
    EXPECT_EQ(key->QueryString(u"v" + std::u16string(1, static_cast<char16_t>(u'0' + i))), kOdd[i]) << i;
  }
  EXPECT_EQ(key->QueryString(u""), u"default");
  // v2 is the string with the embedded NUL: 3 units plus the terminator make 4, or 8 bytes.
  EXPECT_EQ(key->QueryValueSize(u"v2"), 4u * sizeof(char16_t));
  EXPECT_FALSE(key->QueryValueSize(u"missing").has_value());
}

TEST_F(RegKeyTest, QueryIntoABufferNeverWritesPastIt) {
  auto key = CRegKey::Create(Root::LocalMachine, u"K");
  ASSERT_TRUE(key->SetString(u"Fits", u"abc"));
  ASSERT_TRUE(key->SetString(u"TooLong", u"abcd"));

  // The buffer handed over covers 4 of the 6 units, and the two behind it serve as a guard that
  // shows any overrun.
  std::array<char16_t, 6> storage;
  storage.fill(u'#');
  const std::span<char16_t> buffer(storage.data(), 4);
  std::size_t bytes = 99;
  EXPECT_EQ(key->QueryStringInto(u"Fits", buffer, bytes), ValueQuery::Found);
  // Sizes are in bytes and include the terminator: 3 + 1 units fill the buffer exactly.
  EXPECT_EQ(bytes, 8u);
  EXPECT_EQ(std::u16string(storage.data()), u"abc");

  storage.fill(u'#');
  EXPECT_EQ(key->QueryStringInto(u"TooLong", buffer, bytes), ValueQuery::MoreData);
  // The size needed is reported, (4 + 1) * 2 bytes, so a caller can retry with enough room, while
  // the buffer keeps its filling.
  EXPECT_EQ(bytes, 10u);
  EXPECT_EQ(std::u16string_view(storage.data(), storage.size()), u"######");

  EXPECT_EQ(key->QueryStringInto(u"Missing", buffer, bytes), ValueQuery::Missing);
  EXPECT_EQ(bytes, 0u);
}

TEST_F(RegKeyTest, KeysAndTreesComeAndGo) {
  auto root = CRegKey::Create(Root::ClassesRoot, u"CLSID");
  ASSERT_TRUE(root.has_value());
  ASSERT_TRUE(CRegKey::Create(Root::ClassesRoot, u"CLSID\\{A}\\InprocServer32").has_value());
  ASSERT_TRUE(CRegKey::Create(Root::ClassesRoot, u"CLSID\\{B}").has_value());
  EXPECT_EQ(root->SubKeys(), (std::vector<std::u16string>{u"{A}", u"{B}"}));
  // A path of several levels is accepted, and in another case than it was created with.
  EXPECT_TRUE(root->HasSubKey(u"{a}\\inprocserver32"));
  EXPECT_FALSE(root->HasSubKey(u""));

  // A key held open sees what another handle changes.
  auto inproc = CRegKey::Open(Root::ClassesRoot, u"CLSID\\{A}\\InprocServer32", Access::Write);
  ASSERT_TRUE(inproc.has_value());
  EXPECT_TRUE(root->DeleteSubKeyTree(u"{A}"));
  EXPECT_FALSE(root->HasSubKey(u"{A}"));
  // The write must fail instead of bringing the deleted key back.
  EXPECT_FALSE(inproc->SetString(u"", u"gone"));
  EXPECT_FALSE(root->DeleteSubKeyTree(u"{A}"));
  EXPECT_EQ(root->SubKeys(), (std::vector<std::u16string>{u"{B}"}));
}

// Empty path parts, a line break and an unpaired surrogate are refused in key names, though values
// may hold the last two.
TEST_F(RegKeyTest, RefusesPathsAndNamesTheFileCannotHold) {
  EXPECT_FALSE(CRegKey::Create(Root::LocalMachine, u"A\\\\B").has_value());
  EXPECT_FALSE(CRegKey::Create(Root::LocalMachine, u"\\A").has_value());
  EXPECT_FALSE(CRegKey::Create(Root::LocalMachine, u"A\\new\nline").has_value());
  EXPECT_FALSE(CRegKey::Create(Root::LocalMachine, u"A\\lone \xD800").has_value());
  EXPECT_FALSE(fs::exists(settings.Folder() / "local_machine.reg"));
}

}  // namespace
}  // namespace platform::registry
