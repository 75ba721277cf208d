#include "localization/language_module_path.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(LanguageModulePath, FolderOcxBaseNameCodeAndExtensionAsGiven) {
  EXPECT_EQ(LanguageModulePath(u"/opt/harvell/shared", kLanguageModuleBaseName, u"c"),
            u"/opt/harvell/shared/OCX/VELMIRAc.dll");
  // Nothing is normalised: a trailing slash doubles, dots and spaces stay.
  EXPECT_EQ(LanguageModulePath(u"/srv/tools/", u"VELMIRA", u"b"), u"/srv/tools//OCX/VELMIRAb.dll");
  EXPECT_EQ(LanguageModulePath(u"./a b/../c", u"VELMIRA", u"z"), u"./a b/../c/OCX/VELMIRAz.dll");
  EXPECT_EQ(LanguageModulePath(u"", u"VELMIRA", u"b"), u"/OCX/VELMIRAb.dll");
}

}  // namespace
}  // namespace orvo
