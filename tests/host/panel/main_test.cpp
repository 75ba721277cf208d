// The orvo-panel program as people run it, on the test's settings root.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

struct PanelRun {
  int exitCode = -1;
  QString output;
  QString errors;
};

class PanelProgramTest : public ::testing::Test {
 protected:
  // The environment of the test, with the recent files of the run kept out of the user's
  // settings; `change` adds or removes variables.
  PanelRun Run(const QStringList& arguments,
               const std::function<void(QProcessEnvironment&)>& change = [](QProcessEnvironment&) {}) {
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());
    // A normal run says nothing on standard error, also where Qt finds no runtime folder.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    change(environment);
    panel.setProcessEnvironment(environment);
    panel.start(QString::fromStdString((orvo::test::BinFolder() / "orvo-panel").string()), arguments);
    if (!panel.waitForFinished(60000)) {
      panel.kill();
      ADD_FAILURE() << "orvo-panel did not end";
      return {};
    }
    return {panel.exitStatus() == QProcess::NormalExit ? panel.exitCode() : -1,
            QString::fromUtf8(panel.readAllStandardOutput()), QString::fromUtf8(panel.readAllStandardError())};
  }

  // A user's own settings store, in a data folder of the test's own, as the per-user set-up
  // leaves it: a copy of the test's registered store, or an empty one.
  QString UserDataFolder(bool registered) {
    const QString store = scratch.filePath(QStringLiteral("data/orvo/settings"));
    EXPECT_TRUE(QDir().mkpath(store));
    if (registered) {
      const QDir registry(QString::fromLocal8Bit(qgetenv("ORVO_SETTINGS_ROOT")));
      for (const QString& file : registry.entryList({QStringLiteral("*.reg")}, QDir::Files))
        EXPECT_TRUE(QFile::copy(registry.filePath(file), QDir(store).filePath(file))) << file.toStdString();
    }
    return scratch.filePath(QStringLiteral("data"));
  }

  QTemporaryDir scratch;
};

TEST_F(PanelProgramTest, ScreenshotOfTheSampleInEachLanguageOfTheDocs) {
  for (const QString& language : {QStringLiteral("ENGLISH"), QStringLiteral("GERMAN"), QStringLiteral("JAPANESE")}) {
    const QString picture = scratch.filePath(language + QStringLiteral(".png"));
    const PanelRun run = Run({QStringLiteral("--language"), language, QStringLiteral("--screenshot"), picture});
    EXPECT_EQ(run.exitCode, 0) << language.toStdString() << ": " << run.errors.toStdString();
    EXPECT_EQ(run.errors, QString()) << language.toStdString();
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

TEST_F(PanelProgramTest, ABadCommandLineIsOneLineWithTheReasonAndAHint) {
  const PanelRun run = Run({QStringLiteral("--bogus")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.errors, QStringLiteral("orvo-panel: unknown option --bogus; see orvo-panel --help\n"));
}

TEST_F(PanelProgramTest, HelpNeedsNoDisplayAndListsEveryOptionOfTheDocs) {
  const PanelRun run = Run({QStringLiteral("--help")}, [](QProcessEnvironment& environment) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  });
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.errors, QString());
  EXPECT_TRUE(run.output.startsWith(QStringLiteral("usage: orvo-panel [FILE]"))) << run.output.toStdString();

  QFile docs(QStringLiteral(ORVO_DOCS_DIR "/panel.md"));
  ASSERT_TRUE(docs.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(docs.readAll());
  // The rows of the table of arguments: | `--option VALUE` | meaning |
  const QRegularExpression row(QStringLiteral("^\\| `(--?[a-z-]+)[^`]*` \\|"), QRegularExpression::MultilineOption);
  QStringList documented;
  for (auto match = row.globalMatch(text); match.hasNext();) documented.push_back(match.next().captured(1));
  EXPECT_GE(documented.size(), 5) << "the options table of docs/panel.md";
  for (const QString& option : documented)
    EXPECT_TRUE(run.output.contains(QRegularExpression(QStringLiteral("\\s") + QRegularExpression::escape(option) +
                                                       QStringLiteral("[\\s,]"))))
        << option.toStdString();
}

TEST_F(PanelProgramTest, WithNothingSetTheUsersOwnStoreIsUsed) {
  const QString data = UserDataFolder(true);
  const QString picture = scratch.filePath(QStringLiteral("user.png"));
  const PanelRun run = Run({QStringLiteral("--screenshot"), picture}, [&](QProcessEnvironment& environment) {
    environment.remove(QStringLiteral("ORVO_SETTINGS_ROOT"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
  });
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.errors, QString());
}

TEST_F(PanelProgramTest, AControlThatCannotBeCreatedNamesTheStoreItLookedIn) {
  const QString data = UserDataFolder(false);
  const PanelRun run =
      Run({QStringLiteral("--screenshot"), scratch.filePath(QStringLiteral("unregistered.png"))},
          [&](QProcessEnvironment& environment) {
            environment.remove(QStringLiteral("ORVO_SETTINGS_ROOT"));
            environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
          });
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("The diagnostic control cannot be created")))
      << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains(QStringLiteral("registered in the settings store ") + data +
                                  QStringLiteral("/orvo/settings (orvo-regsvr)?")))
      << run.errors.toStdString();
}

}  // namespace
}  // namespace orvo::panel::testing
