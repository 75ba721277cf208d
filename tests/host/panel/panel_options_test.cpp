/*
 * Checks how command-line arguments turn into PanelOptions or a refusal, and where the sample and
 * its help pages are looked for. The parsing tests hand argument lists to ParsePanelOptions,
 * mostly through Parse, which reports a refusal as a test failure. The folder tests pass a program
 * folder to DefaultModuleDataFile and DefaultHelpFolder, using the build's bin folder or temporary
 * trees laid out like an installation. No panel window is opened, so the tests share no state and
 * can run in any order.
 */
#include "host/panel/panel_options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

PanelOptions Parse(const QStringList& arguments) {
  const platform::CExpected<PanelOptions> parsed = ParsePanelOptions(arguments);
  EXPECT_TRUE(parsed) << parsed.Error();
  // A refusal has already been recorded as a failure above; default options let the caller's
  // checks run on instead of dereferencing an empty result.
  return parsed ? *parsed : PanelOptions{};
}

TEST(PanelOptionsTest, ReadsTheFileAndEveryOption) {
  const PanelOptions options =
      Parse({QStringLiteral("data.json"), QStringLiteral("--language"), QStringLiteral("GERMAN"),
             QStringLiteral("--extended"), QStringLiteral("--screenshot"), QStringLiteral("out.png"),
             QStringLiteral("--help-folder"), QStringLiteral("pages"), QStringLiteral("--view"),
             QStringLiteral("Line 2 alarms"), QStringLiteral("--show"), QStringLiteral("rates, figures")});
  EXPECT_EQ(options.file, QStringLiteral("data.json"));
  EXPECT_EQ(options.language, QStringLiteral("GERMAN"));
  EXPECT_TRUE(options.extended);
  EXPECT_EQ(options.screenshot, QStringLiteral("out.png"));
  EXPECT_EQ(options.helpFolder, QStringLiteral("pages"));
  EXPECT_EQ(options.view, QStringLiteral("Line 2 alarms"));
  // The one argument "rates, figures" is split at the comma and the space after it is dropped,
  // giving two names.
  EXPECT_EQ(options.show, (QStringList{QStringLiteral("rates"), QStringLiteral("figures")}));
  EXPECT_FALSE(options.showUsage);
}

TEST(PanelOptionsTest, NothingGivenOpensTheSampleInTheControlsOwnLanguage) {
  const PanelOptions options = Parse({});
  // Options left out stay empty rather than holding a default, so code such as OpenPanel can tell
  // that no file was named and put the sample in.
  EXPECT_FALSE(options.file);
  EXPECT_FALSE(options.language);
  EXPECT_FALSE(options.extended);
  EXPECT_FALSE(options.screenshot);
  EXPECT_TRUE(Parse({QStringLiteral("--help")}).showUsage);
  // A language name is taken as written; the control compares it exactly.
  EXPECT_EQ(Parse({QStringLiteral("--language"), QStringLiteral("german")}).language, QStringLiteral("german"));
}

// Each row pairs an argument list with the full message expected, so rewording a message means
// changing it here too. The message names the offending part alone: in "rates,charts" the first
// name is accepted and only charts is reported.
TEST(PanelOptionsTest, RefusesWhatItCannotFollow) {
  const struct {
    QStringList arguments;
    std::string reason;
  } refused[] = {
      {{QStringLiteral("--language")}, "--language needs a value"},
      {{QStringLiteral("data.json"), QStringLiteral("--screenshot")}, "--screenshot needs a value"},
      {{QStringLiteral("--help-folder")}, "--help-folder needs a value"},
      {{QStringLiteral("--bogus")}, "unknown option --bogus"},
      {{QStringLiteral("--view")}, "--view needs a value"},
      {{QStringLiteral("--show")}, "--show needs a value"},
      {{QStringLiteral("--show"), QStringLiteral("rates,charts")}, "--show takes rates,conditions,figures, not charts"},
      {{QStringLiteral("one.json"), QStringLiteral("two.json")}, "one file at a time, not also two.json"},
  };
  for (const auto& c : refused)
    EXPECT_EQ(ParsePanelOptions(c.arguments).Error(), c.reason) << c.arguments.join(QLatin1Char(' ')).toStdString();
}

QString BuildBinFolder() { return QString::fromStdString(orvo::test::BinFolder().string()); }

TEST(PanelOptionsTest, TheSampleIsFoundInTheShareFolderBesideTheProgram) {
  // The build tree's program finds the source tree's sample through the build's share folder.
  EXPECT_EQ(QFileInfo(DefaultModuleDataFile(BuildBinFolder())).canonicalFilePath(),
            QFileInfo(SampleFile()).canonicalFilePath());

  // An installed program finds the sample in its own share folder.
  QTemporaryDir prefix;
  ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
  // mkpath also creates the missing parents, so this makes the samples folder that the copy below
  // needs.
  ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/orvo/samples/help")));
  const QString installed = prefix.filePath(QStringLiteral("share/orvo/samples/module-data.json"));
  ASSERT_TRUE(QFile::copy(SampleFile(), installed));
  const QString bin = prefix.filePath(QStringLiteral("bin"));
  EXPECT_EQ(QFileInfo(DefaultModuleDataFile(bin)).canonicalFilePath(), QFileInfo(installed).canonicalFilePath());
  // Here the help folder is both beside the file and in the program's share folder, so either rule
  // leads to it; the next test settles which goes first.
  EXPECT_EQ(QFileInfo(*DefaultHelpFolder(installed, bin)).canonicalFilePath(),
            QFileInfo(prefix.filePath(QStringLiteral("share/orvo/samples/help"))).canonicalFilePath());

  // A program with nothing beside it looks nowhere else: not in the tree it was built from.
  QTemporaryDir bare;
  const QString bareBin = bare.filePath(QStringLiteral("bin"));
  // The paths are compared as plain text because canonicalFilePath returns an empty string for a
  // file that does not exist. The answer is a path even when nothing is there, while the help
  // folder below comes back empty.
  EXPECT_EQ(DefaultModuleDataFile(bareBin), bare.filePath(QStringLiteral("share/orvo/samples/module-data.json")));
  EXPECT_FALSE(DefaultHelpFolder(bare.filePath(QStringLiteral("data/module.json")), bareBin));
}

TEST(PanelOptionsTest, TheHelpFolderBesideTheFileComesFirst) {
  QTemporaryDir data;
  // The file itself is never created; its path alone decides where a help folder is looked for.
  const QString file = data.filePath(QStringLiteral("module.json"));
  // Without a help folder of its own, a file gets the bundled pages.
  EXPECT_EQ(QFileInfo(*DefaultHelpFolder(file, BuildBinFolder())).canonicalFilePath(),
            QFileInfo(SamplesFolder() + QStringLiteral("/help")).canonicalFilePath());
  // From here the same call with the same arguments must give another answer, so the result has to
  // follow what is on disk at each call.
  ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("help")));
  EXPECT_EQ(QFileInfo(*DefaultHelpFolder(file, BuildBinFolder())).canonicalFilePath(),
            QFileInfo(data.filePath(QStringLiteral("help"))).canonicalFilePath());
}

}  // namespace
}  // namespace orvo::panel::testing
