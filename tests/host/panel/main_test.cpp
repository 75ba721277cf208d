// The orvo-panel program as people run it, on the test's settings root.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

// What one run of the program left behind. An exit code of -1 stands for a run that crashed or did
// not end, so it cannot be taken for the 0, 1 or 2 that the tests expect.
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
    // The program runs as a separate process, so its exit status and its two output channels are
    // checked as a shell would see them.
    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.path());
    // A normal run says nothing on standard error, also where Qt finds no runtime folder.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Applied after the defaults above, so a test can override those as well.
    change(environment);
    panel.setProcessEnvironment(environment);
    panel.start(QString::fromStdString((orvo::test::BinFolder() / "orvo-panel").string()), arguments);
    // The limit is 60 seconds. It also returns false when the program could not be started; the
    // failure is then recorded here, and the empty result lets the caller's own checks fail
    // instead of using half a run.
    if (!panel.waitForFinished(60000)) {
      panel.kill();
      ADD_FAILURE() << "orvo-panel did not end";
      return {};
    }
    // QProcess has a valid exit code only after a normal exit, so a crash is turned into -1.
    return {panel.exitStatus() == QProcess::NormalExit ? panel.exitCode() : -1,
            QString::fromUtf8(panel.readAllStandardOutput()), QString::fromUtf8(panel.readAllStandardError())};
  }

  // A user's own settings store, in a data folder of the test's own, as the per-user set-up
  // leaves it: a copy of the test's registered store, or an empty one.
  QString UserDataFolder(bool registered) {
    // The path below the data folder is the one the program derives from XDG_DATA_HOME; the test
    // of the unregistered control expects it in the message.
    const QString store = scratch.filePath(QStringLiteral("data/orvo/settings"));
    // EXPECT and not ASSERT, because a function that returns a value cannot use the ASSERT macros.
    EXPECT_TRUE(QDir().mkpath(store));
    if (registered) {
      const QDir registry(QString::fromLocal8Bit(qgetenv("ORVO_SETTINGS_ROOT")));
      for (const QString& file : registry.entryList({QStringLiteral("*.reg")}, QDir::Files))
        EXPECT_TRUE(QFile::copy(registry.filePath(file), QDir(store).filePath(file))) << file.toStdString();
    }
    // The data folder and not the store inside it, since callers pass this as XDG_DATA_HOME.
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
    // QImage is null when the file is missing or cannot be decoded, so this checks for a real
    // picture and not just for a file.
    EXPECT_FALSE(QImage(picture).isNull()) << language.toStdString();
  }
}

TEST_F(PanelProgramTest, AnUnusableFileIsReportedAndTheStatusSaysSo) {
  const QString picture = scratch.filePath(QStringLiteral("missing.png"));
  const PanelRun run = Run({scratch.filePath(QStringLiteral("missing.json")), QStringLiteral("--screenshot"), picture});
  // Status 1 is for a run that failed at its work; a command line that cannot be understood gives
  // 2.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("missing.json"))) << run.errors.toStdString();
  // The picture shows the panel as the user would find it.
  EXPECT_FALSE(QImage(picture).isNull());
}

TEST_F(PanelProgramTest, ABadCommandLineIsOneLineWithTheReasonAndAHint) {
  const PanelRun run = Run({QStringLiteral("--bogus")});
  EXPECT_EQ(run.exitCode, 2);
  // Compares all of standard error, so a usage text or a message from Qt beside this line would
  // fail too.
  EXPECT_EQ(run.errors, QStringLiteral("orvo-panel: unknown option --bogus; see orvo-panel --help\n"));
}

TEST_F(PanelProgramTest, HelpNeedsNoDisplayAndListsEveryOptionOfTheDocs) {
  // QT_QPA_PLATFORM goes as well, because a platform plugin chosen there could start without a
  // display and hide that the help needs one.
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
  // Only the option's name is captured: a row beginning with `--screenshot FILE` gives
  // --screenshot.
  QStringList documented;
  for (auto match = row.globalMatch(text); match.hasNext();) documented.push_back(match.next().captured(1));
  // Guards the loop below, which would pass without checking anything if the table's layout
  // changed and no row matched.
  EXPECT_GE(documented.size(), 5) << "the options table of docs/panel.md";
  for (const QString& option : documented)
    EXPECT_TRUE(run.output.contains(QRegularExpression(QStringLiteral("\\s") + QRegularExpression::escape(option) +
                                                       QStringLiteral("[\\s,]"))))
        << option.toStdString();
}

TEST_F(PanelProgramTest, WithNothingSetTheUsersOwnStoreIsUsed) {
  const QString data = UserDataFolder(true);
  const QString picture = scratch.filePath(QStringLiteral("user.png"));
  // ORVO_SETTINGS_ROOT has to go, or the run would keep using the test's store; a clean exit then
  // shows that the control was created from the copy under XDG_DATA_HOME.
  const PanelRun run = Run({QStringLiteral("--screenshot"), picture}, [&](QProcessEnvironment& environment) {
    environment.remove(QStringLiteral("ORVO_SETTINGS_ROOT"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
  });
  EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(run.errors, QString());
}

TEST_F(PanelProgramTest, AControlThatCannotBeCreatedNamesTheStoreItLookedIn) {
  // The store's folder exists but holds no registration, so the control cannot be created although
  // the store is found.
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

// The picture goes to the file through the safe save: a link stays and leads to the new picture,
// and a file in a folder that takes no new files is written in place, keeping its permissions.
TEST_F(PanelProgramTest, AScreenshotFollowsALinkAndKeepsAnEarlierFilesPermissions) {
  const std::filesystem::path folder = scratch.path().toStdString();
  std::filesystem::create_directory(folder / "pictures");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // program runs. Its text is no picture, so an image that loads afterwards must be new.
  std::ofstream(folder / "pictures" / "panel.png") << "earlier";
  // The target is relative to the link's own folder, and the link must still hold this same text
  // after the run.
  std::filesystem::create_symlink("pictures/panel.png", folder / "latest.png");
  const PanelRun linked = Run({QStringLiteral("--screenshot"), scratch.filePath(QStringLiteral("latest.png"))});
  EXPECT_EQ(linked.exitCode, 0) << linked.errors.toStdString();
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.png"));
  EXPECT_EQ(std::filesystem::read_symlink(folder / "latest.png"), "pictures/panel.png");
  EXPECT_FALSE(QImage(scratch.filePath(QStringLiteral("pictures/panel.png"))).isNull());

  const std::filesystem::path shut = folder / "shut";
  std::filesystem::create_directory(shut);
  std::ofstream(shut / "panel.png") << "earlier";
  std::filesystem::permissions(shut / "panel.png", std::filesystem::perms(0640));
  // 0555 takes away the right to create or rename files in the folder, while the owner may still
  // write to panel.png itself through its 0640.
  std::filesystem::permissions(shut, std::filesystem::perms(0555));
  const PanelRun inPlace = Run({QStringLiteral("--screenshot"), QString::fromStdString((shut / "panel.png").string())});
  // Restored right after the run, so that the temporary folder can delete its contents at the end.
  std::filesystem::permissions(shut, std::filesystem::perms(0755));
  EXPECT_EQ(inPlace.exitCode, 0) << inPlace.errors.toStdString();
  EXPECT_FALSE(QImage(QString::fromStdString((shut / "panel.png").string())).isNull());
  EXPECT_EQ(std::filesystem::status(shut / "panel.png").permissions(), std::filesystem::perms(0640));
}

// A picture that cannot be written says why, leaves what was there, and the status says so.
TEST_F(PanelProgramTest, AScreenshotThatCannotBeWrittenSaysWhyAndLeavesTheEarlierFile) {
  const std::filesystem::path folder = scratch.path().toStdString();
  std::ofstream(folder / "kept.png") << "earlier picture";
  // The folder stays writable, so a new file could be renamed over this one; the expected refusal
  // shows that the file's own read-only mode counts. Permission bits bind ordinary users, not
  // root.
  std::filesystem::permissions(folder / "kept.png", std::filesystem::perms(0444));
  struct Case {
    const char* file;
    const char* reason;
  };
  for (const Case& failing : {Case{"missing/panel.png", "No such file or directory"},
                              Case{"kept.png", "Permission denied"}}) {
    const QString picture = scratch.filePath(QString::fromLatin1(failing.file));
    const PanelRun run = Run({QStringLiteral("--screenshot"), picture});
    EXPECT_EQ(run.exitCode, 1) << failing.file;
    // The whole of standard error is one line: the program, the path as it was given and the
    // system's reason.
    EXPECT_EQ(run.errors, QStringLiteral("orvo-panel: cannot write ") + picture + QStringLiteral(": ") +
                              QString::fromLatin1(failing.reason) + QLatin1Char('\n'));
  }
  // The failed save must not have created the missing folder on its way.
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  std::ifstream kept(folder / "kept.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "earlier picture");
}

}  // namespace
}  // namespace orvo::panel::testing
