/*
 * Checks how FindHelpTopic turns a context number into a help page and a line of meaning. The page
 * comes from the folder passed in, and an event's wording from the module data in the requested
 * language, so the tests take away one source at a time and look at what is left.
 */
#include "host/panel/help_topic.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "host/module_data_file.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

class HelpTopicTest : public ::testing::Test {
 protected:
  host::ModuleData sample = host::LoadModuleDataFile(SampleFile().toStdString());
  // Optional because FindHelpTopic also accepts having no help folder at all, which a test below
  // passes as std::nullopt.
  std::optional<QString> pages = SamplesFolder() + QStringLiteral("/help");
};

TEST_F(HelpTopicTest, TheGeneralTopicHasItsPage) {
  const HelpTopic topic = FindHelpTopic(kGeneralHelpContext, pages, &sample, QStringLiteral("ENGLISH"));
  EXPECT_EQ(topic.context, kGeneralHelpContext);
  EXPECT_EQ(topic.meaning, QStringLiteral("general help on the diagnostic buffer"));
  // Only the file name is compared, so the check does not depend on where the samples folder lies.
  EXPECT_EQ(QFileInfo(topic.page).fileName(), QStringLiteral("131174.html"));
}

TEST_F(HelpTopicTest, AnEventTopicNamesTheModulesEventsOfThatNumber) {
  const HelpTopic topic = FindHelpTopic(216386, pages, &sample, QStringLiteral("ENGLISH"));
  EXPECT_EQ(topic.meaning, QStringLiteral("help on event 16# 4302 Program cycle watchdog armed"));
  EXPECT_EQ(QFileInfo(topic.page).fileName(), QStringLiteral("216386.html"));
  // The event texts follow the language, and the fallback language stands in for one the module lacks.
  EXPECT_EQ(FindHelpTopic(216386, pages, &sample, QStringLiteral("GERMAN")).meaning,
            QStringLiteral("help on event 16# 4302 Ablaufüberwachung aktiviert"));
  EXPECT_EQ(FindHelpTopic(216386, pages, &sample, QStringLiteral("KOREAN")).meaning,
            QStringLiteral("help on event 16# 4302 Program cycle watchdog armed"));
}

TEST_F(HelpTopicTest, WithoutAPageOrAMatchingEventTheNumberStillSaysWhatItIs) {
  // This folder exists but holds no pages, so the page stays empty while the meaning still comes
  // from the sample.
  QTemporaryDir empty;
  const HelpTopic topic = FindHelpTopic(216386, empty.path(), &sample, QStringLiteral("ENGLISH"));
  EXPECT_TRUE(topic.page.isEmpty());
  EXPECT_TRUE(topic.meaning.contains(QStringLiteral("16# 4302")));
  EXPECT_TRUE(FindHelpTopic(216386, std::nullopt, &sample, QStringLiteral("ENGLISH")).page.isEmpty());
  // Here the pages are available but the buffer lacks the event. A null module below must give the
  // same wording.
  EXPECT_EQ(FindHelpTopic(1379648, pages, &sample, QStringLiteral("ENGLISH")).meaning,
            QStringLiteral("help on an event that this module's buffer does not hold"));
  EXPECT_EQ(FindHelpTopic(216386, pages, nullptr, QStringLiteral("ENGLISH")).meaning,
            QStringLiteral("help on an event that this module's buffer does not hold"));
}

}  // namespace
}  // namespace orvo::panel::testing
