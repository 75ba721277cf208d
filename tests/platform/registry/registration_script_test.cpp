/*
 * Checks that a registration script turns into a tree of roots, keys and values, or into no result
 * at all when any part of it is malformed. Parsing covers key modes, quoted names and data, and
 * replacement of %NAME% placeholders from the map passed in. No store is involved: the tests look
 * only at the returned tree.
 */
#include "platform/registry/registration_script.h"

#include <gtest/gtest.h>

namespace platform::registry {
namespace {

// The path holds quotes and a percent sign on purpose. Inserted text must be taken literally: if
// it were scanned again, its quote would end the string early and its percent sign would start
// another placeholder.
const std::map<std::u16string, std::u16string> kModule{{u"MODULE", u"/opt/orvo/lib/Orvo 'OCX'%.so"}};

TEST(RegistrationScript, ParsesKeysModesValuesAndReplacements) {
  // The script mixes spellings to pin the syntax down: %Module% finds the entry MODULE,
  // forceremove works in lower case, a key name may be quoted, and a block may stand on one line.
  const auto roots = ParseRegistrationScript(
      u"HKCR\n"
      u"{\n"
      u"\tNoRemove CLSID\n"
      u"\t{\n"
      u"\t\tForceRemove {11111111-2222-3333-4444-555555555555} = s 'Orvo ''Control'' Class'\n"
      u"\t\t{\n"
      u"\t\t\tInprocServer32 = s '%Module%'\n"
      u"\t\t\t{\n"
      u"\t\t\t\tval ThreadingModel = s 'Apartment'\n"
      u"\t\t\t}\n"
      u"\t\t\tforceremove Programmable\n"
      u"\t\t\t'ToolboxBitmap32' = s '%MODULE%, 102'\n"
      u"\t\t\tRatio = s '100%%'\n"
      u"\t\t}\n"
      u"\t}\n"
      u"}\n"
      u"HKEY_LOCAL_MACHINE { SOFTWARE }\n",
      kModule);
  ASSERT_TRUE(roots.has_value());
  // The sizes are asserted before indexing, since a short vector would make the accesses below
  // undefined.
  ASSERT_EQ(roots->size(), 2u);
  EXPECT_EQ((*roots)[0].root, Root::ClassesRoot);
  EXPECT_EQ((*roots)[1].root, Root::LocalMachine);
  ASSERT_EQ((*roots)[1].keys.size(), 1u);
  EXPECT_EQ((*roots)[1].keys[0].name, u"SOFTWARE");

  ASSERT_EQ((*roots)[0].keys.size(), 1u);
  const ScriptKey& clsid = (*roots)[0].keys[0];
  EXPECT_EQ(clsid.mode, ScriptKeyMode::NoRemove);
  EXPECT_EQ(clsid.name, u"CLSID");
  // A key without an = part has no default value, which is distinct from an empty one.
  EXPECT_FALSE(clsid.defaultValue.has_value());
  ASSERT_EQ(clsid.subKeys.size(), 1u);

  const ScriptKey& control = clsid.subKeys[0];
  EXPECT_EQ(control.mode, ScriptKeyMode::ForceRemove);
  EXPECT_EQ(control.name, u"{11111111-2222-3333-4444-555555555555}");
  // A doubled quote inside a quoted string stands for one quote.
  EXPECT_EQ(control.defaultValue, u"Orvo 'Control' Class");
  ASSERT_EQ(control.subKeys.size(), 4u);

  const ScriptKey& inproc = control.subKeys[0];
  EXPECT_EQ(inproc.mode, ScriptKeyMode::Plain);
  // The replacement arrives unchanged, with its single quotes and percent sign intact.
  EXPECT_EQ(inproc.defaultValue, u"/opt/orvo/lib/Orvo 'OCX'%.so");
  ASSERT_EQ(inproc.values.size(), 1u);
  EXPECT_EQ(inproc.values[0].name, u"ThreadingModel");
  EXPECT_EQ(inproc.values[0].data, u"Apartment");

  EXPECT_EQ(control.subKeys[1].mode, ScriptKeyMode::ForceRemove);
  EXPECT_EQ(control.subKeys[1].name, u"Programmable");
  EXPECT_FALSE(control.subKeys[1].defaultValue.has_value());
  EXPECT_EQ(control.subKeys[2].name, u"ToolboxBitmap32");
  EXPECT_EQ(control.subKeys[2].defaultValue, u"/opt/orvo/lib/Orvo 'OCX'%.so, 102");
  // A doubled percent sign gives one literal sign, so 100%% becomes 100%.
  EXPECT_EQ(control.subKeys[3].defaultValue, u"100%");
}

TEST(RegistrationScript, RefusesBrokenScripts) {
  // Each script has one fault, such as an unknown root, an open block, a type other than s, a
  // placeholder that is unknown or unclosed, a mode without a key name, or a backslash inside a
  // name.
  const char16_t* const kBroken[] = {
      u"HKXX { A }",
      u"HKCR { A ",
      u"HKCR { A = s 'unterminated }",
      u"HKCR { A = d '1' }",
      u"HKCR { A = s unquoted }",
      u"HKCR { A = s '%UNKNOWN%' }",
      u"HKCR { A = s '%MODULE' }",
      u"HKCR { NoRemove }",
      u"HKCR { A { val = s 'a value needs a name' } }",
      u"HKCR { 'bad\\name' }",
      u"HKCR A",
  };
  for (std::size_t i = 0; i < std::size(kBroken); ++i) {
    EXPECT_FALSE(ParseRegistrationScript(kBroken[i], kModule).has_value()) << "script " << i;
  }
  // An empty script is valid and simply has nothing to register, so it must not be confused with a
  // failed parse.
  EXPECT_TRUE(ParseRegistrationScript(u"", kModule).has_value());
}

}  // namespace
}  // namespace platform::registry
