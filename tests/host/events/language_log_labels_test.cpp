#include "host/events/language_log_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/utf.h"
#include "tests/support/settings_sandbox.h"

namespace orvo::events {
namespace {

using test::CSettingsSandbox;

// The build's shared folder written as a setting of exactly `units` code units: the same folder,
// lengthened by "./" steps after its first slash.
std::u16string SharedPathOfLength(std::size_t units) {
  const std::u16string folder = platform::FromUtf8(CSettingsSandbox::DefaultSharedFolder().string());
  std::u16string steps;
  while (folder.size() + steps.size() + 2 <= units) steps += u"./";
  std::u16string value = u"/" + steps + folder.substr(1);
  if (value.size() < units) value += u"/";
  return value;
}

TEST(LanguageLogLabels, EveryLanguageAndBothSetsLoadFromTheSharedFolder) {
  CSettingsSandbox sandbox;
  const std::vector<LanguageLogLabels> labels = LoadEventLogLabels(SharedModuleFolder());
  ASSERT_EQ(labels.size(), 14u);
  EXPECT_EQ(labels.front().language, u"ENGLISH");
  EXPECT_EQ(labels.front().set, EventLogLabelSet::LanguageOffered);
  EXPECT_EQ(labels.front().title, u"Diagnostic buffer of module");
  EXPECT_EQ(labels.front().firstHead + labels.front().secondHead + labels.front().thirdHead,
            u"Order No./ Description\t\tComponent\t\tVersion");
  EXPECT_EQ(labels.front().idLabel, u"Event ID:");
  EXPECT_EQ(labels[1].language, u"GERMAN");
  EXPECT_EQ(labels[7].set, EventLogLabelSet::LanguageNotOffered);
}

// The control takes the setting into a buffer of 1,024 bytes and finds no module when it does
// not fit; the saved-log reader takes the same setting by the same rule, so it reads no labels
// where the control would report its language module missing.
TEST(LanguageLogLabels, ASharedPathTooLongForTheControlNamesNoFolder) {
  CSettingsSandbox sandbox;
  const std::u16string fits = SharedPathOfLength(511);
  ASSERT_EQ(fits.size(), 511u);
  CSettingsSandbox::SetSharedPath(fits);
  EXPECT_EQ(LoadEventLogLabels(SharedModuleFolder()).size(), 14u);

  const std::u16string tooLong = SharedPathOfLength(512);
  ASSERT_EQ(tooLong.size(), 512u);
  CSettingsSandbox::SetSharedPath(tooLong);
  EXPECT_TRUE(SharedModuleFolder().empty());
  EXPECT_TRUE(LoadEventLogLabels(SharedModuleFolder()).empty());
}

}  // namespace
}  // namespace orvo::events
