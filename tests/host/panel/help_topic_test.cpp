/*
 * Looks up help contexts with FindHelpTopic and checks the two things it finds: a meaning in words
 * and the path of a page. The meaning of an event topic is built from the sample module's event
 * texts, the page is sought in the help folder, and both follow the language passed in. The tests
 * take away one input at a time, the page, the folder, the matching event or the module, to show
 * what the result still holds.
 */
#include "host/panel/help_topic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "host/module_data_file.h"
#include "tests/host/panel/panel_fixture.h"
#include "tests/support/read_module_data.h"

namespace orvo::panel::testing {
namespace {

class HelpTopicTest : public ::testing::Test {
 protected:
  host::ModuleData sample = test::Succeeded(host::LoadModuleDataFile(SampleFile().toStdString()));
  // Optional because FindHelpTopic also takes std::nullopt, for a caller that has no help folder
  // at all.
  std::optional<QString> pages = SamplesFolder() + QStringLiteral("/help");
};

TEST_F(HelpTopicTest, TheGeneralTopicHasItsPage) {
  const HelpTopic topic = FindHelpTopic(kGeneralHelpContext, pages, &sample, QStringLiteral("ENGLISH"));
  EXPECT_EQ(topic.context, kGeneralHelpContext);
  EXPECT_EQ(topic.meaning, QStringLiteral("general help on the diagnostic buffer"));
  // The file name is the context number with .html added; only the name is compared, so the folder
  // does not matter here.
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
  // The folder exists but holds no page, while the std::nullopt further down stands for no folder;
  // both must give an empty page.
  QTemporaryDir empty;
  const HelpTopic topic = FindHelpTopic(216386, empty.path(), &sample, QStringLiteral("ENGLISH"));
  EXPECT_TRUE(topic.page.isEmpty());
  EXPECT_TRUE(topic.meaning.contains(QStringLiteral("16# 4302")));
  EXPECT_TRUE(FindHelpTopic(216386, std::nullopt, &sample, QStringLiteral("ENGLISH")).page.isEmpty());
  EXPECT_EQ(FindHelpTopic(1379648, pages, &sample, QStringLiteral("ENGLISH")).meaning,
            QStringLiteral("help on an event that this module's buffer does not hold"));
  // Without a module there is nothing to search, which reads the same as a module without a
  // matching event.
  EXPECT_EQ(FindHelpTopic(216386, pages, nullptr, QStringLiteral("ENGLISH")).meaning,
            QStringLiteral("help on an event that this module's buffer does not hold"));
}

// Every page of the bundled help comes in the seven languages; the control's language chooses
// it, and any other language gets the English one.
TEST_F(HelpTopicTest, ThePageFollowsTheControlsLanguage) {
  // Each folder brings its own trailing slash, because the expected path is plainly joined: pages
  // + "/" + "de/" + "131174.html".
  const struct {
    const char* language;
    const char* folder;
    const char* title;
  } cases[] = {
      {"ENGLISH", "", "<title>Diagnostic buffer</title>"},
      {"GERMAN", "de/", "<title>Diagnosepuffer</title>"},
      {"FRENCH", "fr/", "<title>Tampon de diagnostic</title>"},
      {"SPANISH", "es/", "<title>Búfer de diagnóstico</title>"},
      {"ITALIAN", "it/", "<title>Buffer di diagnostica</title>"},
      {"JAPANESE", "ja/", "<title>診断バッファ</title>"},
      {"CHINESE", "zh/", "<title>诊断缓冲区</title>"},
      {"KOREAN", "", "<title>Diagnostic buffer</title>"},
  };
  // entryList does not descend into subfolders, so the translated pages are not counted among the
  // English ones.
  const QStringList englishPages = QDir(*pages).entryList({QStringLiteral("*.html")}, QDir::Files);
  // Ends the test on a wrong folder, where the inner loop would have no names to check and would
  // pass.
  ASSERT_EQ(englishPages.size(), 6);
  for (const auto& c : cases) {
    const HelpTopic topic = FindHelpTopic(kGeneralHelpContext, pages, &sample, QString::fromLatin1(c.language));
    EXPECT_EQ(topic.page, *pages + QLatin1Char('/') + QString::fromLatin1(c.folder) + QStringLiteral("131174.html"))
        << c.language;
    QFile page(topic.page);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << c.language;
    // The title shows that the page itself is translated, which the path alone would not.
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QString::fromUtf8(c.title))) << c.language;
    // Each English page has its translation.
    for (const QString& name : englishPages)
      EXPECT_TRUE(QFileInfo::exists(*pages + QLatin1Char('/') + QString::fromLatin1(c.folder) + name))
          << c.language << " " << name.toStdString();
  }
  // A page missing in the language is shown in English.
  QTemporaryDir folder;
  // The language's folder exists but is empty, so the choice of the English page has to be made
  // for each file, not for each folder.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("de")));
  QFile english(folder.filePath(QStringLiteral("216386.html")));
  ASSERT_TRUE(english.open(QIODevice::WriteOnly));
  english.close();
  EXPECT_EQ(FindHelpTopic(216386, folder.path(), &sample, QStringLiteral("GERMAN")).page,
            folder.filePath(QStringLiteral("216386.html")));
}

}  // namespace
}  // namespace orvo::panel::testing
