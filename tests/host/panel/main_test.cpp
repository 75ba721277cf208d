// The orvo-panel program as people run it, on the test's settings root.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

struct PanelRun {
  int exitCode = -1;
  QString errors;
};

class PanelProgramTest : public ::testing::Test {
 protected:
  PanelRun Run(const QStringList& arguments) {
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The recent files of the run stay out of the user's settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());
    panel.setProcessEnvironment(environment);
    panel.start(QString::fromStdString((orvo::test::BinFolder() / "orvo-panel").string()), arguments);
    if (!panel.waitForFinished(60000)) {
      panel.kill();
      ADD_FAILURE() << "orvo-panel did not end";
      return {};
    }
    return {panel.exitStatus() == QProcess::NormalExit ? panel.exitCode() : -1,
            QString::fromUtf8(panel.readAllStandardError())};
  }

  QTemporaryDir scratch;
};

TEST_F(PanelProgramTest, ScreenshotOfTheSampleInEachLanguageOfTheDocs) {
  for (const QString& language : {QStringLiteral("ENGLISH"), QStringLiteral("GERMAN"), QStringLiteral("JAPANESE")}) {
    const QString picture = scratch.filePath(language + QStringLiteral(".png"));
    const PanelRun run = Run({QStringLiteral("--language"), language, QStringLiteral("--screenshot"), picture});
    EXPECT_EQ(run.exitCode, 0) << language.toStdString() << ": " << run.errors.toStdString();
    EXPECT_FALSE(QImage(picture).isNull()) << language.toStdString();
  }
}

TEST_F(PanelProgramTest, AnUnusableFileIsReportedAndTheStatusSaysSo) {
  const QString picture = scratch.filePath(QStringLiteral("missing.png"));
  const PanelRun run = Run({scratch.filePath(QStringLiteral("missing.json")), QStringLiteral("--screenshot"), picture});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("missing.json"))) << run.errors.toStdString();
  // The picture shows the panel as the user would find it.
  EXPECT_FALSE(QImage(picture).isNull());
}

TEST_F(PanelProgramTest, ABadCommandLineShowsTheUsage) {
  const PanelRun run = Run({QStringLiteral("--bogus")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("unknown option --bogus")));
  EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: orvo-panel")));
}

}  // namespace
}  // namespace orvo::panel::testing
