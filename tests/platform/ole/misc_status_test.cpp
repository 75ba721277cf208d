/*
 * Checks how a class's OLE status bits are looked up in the registry for a given drawing aspect.
 * The tests write keys into a sandboxed registry, adding more specific ones step by step, and see
 * which value wins.
 */
#include "platform/ole/misc_status.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/registry/reg_key.h"
#include "tests/support/settings_sandbox.h"

namespace platform::ole {
namespace {

using platform::registry::CRegKey;
using platform::registry::Root;

constexpr CLSID kClass = platform::MakeGuid("3C5A0B21-7E44-4D19-9A62-0B8F1C2D3E4F");
// The same identifier as kClass in registry form; the two must be changed together.
constexpr char16_t kClassKey[] = u"CLSID\\{3C5A0B21-7E44-4D19-9A62-0B8F1C2D3E4F}";

// A failed ASSERT in here leaves this helper, not the calling test, which runs on with the failure
// recorded.
void SetDefault(const std::u16string& path, std::u16string_view value) {
  auto key = CRegKey::Create(Root::ClassesRoot, path);
  ASSERT_TRUE(key);
  ASSERT_TRUE(key->SetString(u"", value));
}

class MiscStatusTest : public testing::Test {
 protected:
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
};

TEST_F(MiscStatusTest, AnUnregisteredClassHasNoStatus) {
  // Starting from 7 shows that the failing call itself sets the status to zero.
  DWORD status = 7;
  EXPECT_EQ(OleRegGetMiscStatus(kClass, DVASPECT_CONTENT, &status), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(OleRegGetMiscStatus(kClass, DVASPECT_CONTENT, nullptr), E_POINTER);
}

TEST_F(MiscStatusTest, TheAspectsOwnKeyComesFirstThenTheMiscStatusValueThenZero) {
  SetDefault(kClassKey, u"A control");
  DWORD status = 7;
  ASSERT_EQ(OleRegGetMiscStatus(kClass, DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 0u) << "no MiscStatus key";

  SetDefault(std::u16string(kClassKey) + u"\\MiscStatus", u"16");
  ASSERT_EQ(OleRegGetMiscStatus(kClass, DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 16u);

  // The subkey is named by the aspect's number, and DVASPECT_CONTENT is 1.
  SetDefault(std::u16string(kClassKey) + u"\\MiscStatus\\1", u"131473");
  ASSERT_EQ(OleRegGetMiscStatus(kClass, DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 131473u);
  // Aspect 4 has no subkey of its own, so the 16 written above is found.
  ASSERT_EQ(OleRegGetMiscStatus(kClass, 4, &status), S_OK);
  EXPECT_EQ(status, 16u) << "another aspect falls back to the MiscStatus value";
}

}  // namespace
}  // namespace platform::ole
