// The panel's preferences file against Qt's own reader and writer of settings files: what either
// writes, the other reads as it was.
#include "host/panel/preferences_ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/panel/panel_preferences.h"

namespace orvo::panel {
namespace {

// Reads the raw bytes, so a comparison sees line ends and escapes exactly as they lie on disk. A
// file that cannot be opened gives an empty string, not an error.
std::string Contents(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends, and the text is on disk before the caller opens the file again.
void Write(const QString& file, std::string_view text) {
  std::ofstream(file.toStdString(), std::ios::binary) << text;
}

// One text to carry through the file. The first field is printed when a comparison fails, because
// a mismatch in blanks or control characters is hard to recognise from the values alone.
struct TextCase {
  const char* what;
  QString text;
};

// Texts that need Qt's escapes: separators, quotes, spaces at the ends, control characters, a
// leading "@", and characters beyond ASCII and beyond the basic plane.
const TextCase kTexts[] = {
    {"plain", QStringLiteral("/home/op/line 4/module-data.json")},
    {"empty", QString()},
    {"comma", QStringLiteral("pumps, valves")},
    {"semicolon and equals", QStringLiteral("a;b=c")},
    {"quotes and backslashes", QStringLiteral("say \"hi\" C:\\data\\")},
    {"spaces at the ends", QStringLiteral("  padded  ")},
    {"control characters", QStringLiteral("line\nnext\ttab\r")},
    {"a NUL before a digit", QString(QChar(u'\0')) + QStringLiteral("7f")},
    {"a leading at sign", QStringLiteral("@ByteArray(not bytes)")},
    {"accents and CJK", QStringLiteral("Défaut pompe 泵故障")},
    {"beyond the basic plane", QStringLiteral("alarm \U0001F6A8")},
};

// Each test gets its own temporary folder, which is removed with the fixture. The preferences file
// does not exist there until the test or a save creates it.
class PreferencesIniTest : public ::testing::Test {
 protected:
  QString File() const { return folder.filePath(QStringLiteral("panel.conf")); }
  // Builds a new object from the file on each call, so nothing a test reads this way comes from an
  // object that wrote it earlier.
  CPanelPreferences Read() const { return CPanelPreferences(File().toStdString()); }

  QTemporaryDir folder;
};

TEST_F(PreferencesIniTest, TextsQtWritesReadAsTheyWere) {
  {
    // QSettings holds its changes back and writes them at the latest in its destructor. The block
    // has to close before Read(), or the panel could find no file yet.
    QSettings qt(File(), QSettings::IniFormat);
    // The index ties a case to its key, so the eleven texts lie under texts/0 to texts/10 and the
    // reading loop finds each again. The "empty" case is a null QString, which compares equal to
    // an empty one.
    for (std::size_t index = 0; index < std::size(kTexts); ++index)
      qt.setValue(QStringLiteral("texts/%1").arg(index), kTexts[index].text);
  }
  const CPanelPreferences preferences = Read();
  for (std::size_t index = 0; index < std::size(kTexts); ++index)
    EXPECT_EQ(preferences.Text(QStringLiteral("texts/%1").arg(index)), kTexts[index].text) << kTexts[index].what;
}

TEST_F(PreferencesIniTest, TextsThePanelWritesQtReadsAsTheyWere) {
  {
    CPanelPreferences preferences = Read();
    for (std::size_t index = 0; index < std::size(kTexts); ++index)
      preferences.SetText(QStringLiteral("texts/%1").arg(index), kTexts[index].text);
    preferences.Save();
    // Stops the test here if the save failed. Otherwise every comparison below would report a
    // mismatch and hide the cause.
    ASSERT_EQ(preferences.SaveFailure(), "");
  }
  QSettings qt(File(), QSettings::IniFormat);
  for (std::size_t index = 0; index < std::size(kTexts); ++index)
    EXPECT_EQ(qt.value(QStringLiteral("texts/%1").arg(index)).toString(), kTexts[index].text) << kTexts[index].what;
}

TEST_F(PreferencesIniTest, ListsFlagsAndBytesGoBothWays) {
  // The three lengths differ in the file: one entry has no separator and looks like a plain text,
  // and no entries at all must still read as an empty list. The entries of the longest list carry
  // a comma, blanks at the ends and a leading "@", so each needs protection of its own.
  const QStringList none;
  const QStringList one{QStringLiteral("/data/a.json")};
  const QStringList several{QStringLiteral("/data/a, b.json"), QStringLiteral(" x "), QStringLiteral("@y")};
  QByteArray everyByte;
  // Covers NUL, quotes, backslashes, line ends and the bytes above 127. The counter is an int
  // because an eight-bit one would wrap before reaching 256 and never end the loop.
  for (int value = 0; value < 256; ++value) everyByte += static_cast<char>(value);
  {
    QSettings qt(File(), QSettings::IniFormat);
    qt.setValue(QStringLiteral("none"), none);
    qt.setValue(QStringLiteral("one"), one);
    qt.setValue(QStringLiteral("several"), several);
    qt.setValue(QStringLiteral("flags/on"), true);
    qt.setValue(QStringLiteral("flags/off"), false);
    qt.setValue(QStringLiteral("window/geometry"), everyByte);
  }
  {
    CPanelPreferences preferences = Read();
    EXPECT_EQ(preferences.Texts(QStringLiteral("none")), none);
    EXPECT_EQ(preferences.Texts(QStringLiteral("one")), one);
    EXPECT_EQ(preferences.Texts(QStringLiteral("several")), several);
    // The fallback passed is the opposite of the stored value, so a flag that was not found or not
    // understood fails the check. The missing flag below shows the fallback itself coming back.
    EXPECT_TRUE(preferences.Flag(QStringLiteral("flags/on"), false));
    EXPECT_FALSE(preferences.Flag(QStringLiteral("flags/off"), true));
    EXPECT_TRUE(preferences.Flag(QStringLiteral("flags/missing"), true));
    EXPECT_EQ(preferences.Bytes(QStringLiteral("window/geometry")), everyByte);

    // Written back by the panel, each in its own form.
    preferences.SetTexts(QStringLiteral("none"), none);
    preferences.SetTexts(QStringLiteral("one"), one);
    preferences.SetTexts(QStringLiteral("several"), several);
    // Both flags are turned round, so Qt reading the earlier contents would fail the last checks.
    preferences.SetFlag(QStringLiteral("flags/on"), false);
    preferences.SetFlag(QStringLiteral("flags/off"), true);
    preferences.SetBytes(QStringLiteral("window/geometry"), everyByte);
    // Qt keeps the files it parsed and parses one again only when its size or time changed: the
    // flags swapped alone leave the size as it was, within the same millisecond.
    preferences.SetText(QStringLiteral("rewritten"), QStringLiteral("by the panel"));
    preferences.Save();
  }
  QSettings qt(File(), QSettings::IniFormat);
  EXPECT_EQ(qt.value(QStringLiteral("none")).toStringList(), none);
  EXPECT_EQ(qt.value(QStringLiteral("one")).toStringList(), one);
  EXPECT_EQ(qt.value(QStringLiteral("several")).toStringList(), several);
  EXPECT_FALSE(qt.value(QStringLiteral("flags/on")).toBool());
  EXPECT_TRUE(qt.value(QStringLiteral("flags/off")).toBool());
  EXPECT_EQ(qt.value(QStringLiteral("window/geometry")).toByteArray(), everyByte);
}

TEST_F(PreferencesIniTest, TheTextIsQtsSectionsAndEscapes) {
  // There is no file yet, so the preferences start out empty and the text below consists of these
  // entries alone.
  CPanelPreferences preferences = Read();
  preferences.SetText(QStringLiteral("lastFolder"), QStringLiteral("/data/line, 4"));
  // Two plain entries are joined with a comma and a blank and need no quotes. The single text
  // above has a comma of its own and must be quoted, or it would read back as two entries.
  preferences.SetTexts(QStringLiteral("recentFiles"), {QStringLiteral("/a.json"), QStringLiteral("/b.json")});
  preferences.SetFlag(QStringLiteral("views/showRates"), false);
  // The first slash ends the section name and later ones become backslashes: savedViews/1/name is
  // the key 1\name in [savedViews].
  preferences.SetText(QStringLiteral("savedViews/1/name"), QStringLiteral("Pumps"));
  preferences.SetText(QStringLiteral("savedViews/size"), QStringLiteral("1"));
  // The literal is split because "\x009" would be read as one escape. The explicit length 4 keeps
  // the NUL and the 9 after it.
  preferences.SetBytes(QStringLiteral("window/geometry"), QByteArray("\x01\xff\x00" "9", 4));
  preferences.Save();
  // Keys without a slash go under [General], which comes first. The other sections follow by name,
  // not in the order of the calls: views was set before savedViews but stands after it. In the
  // bytes, the digit 9 follows an escape and is written as \x39, since a bare 9 could be taken for
  // part of that escape.
  EXPECT_EQ(Contents(File()),
            "[General]\n"
            "lastFolder=\"/data/line, 4\"\n"
            "recentFiles=/a.json, /b.json\n"
            "\n"
            "[savedViews]\n"
            "1\\name=Pumps\n"
            "size=1\n"
            "\n"
            "[views]\n"
            "showRates=false\n"
            "\n"
            "[window]\n"
            "geometry=@ByteArray(\\x1\\xff\\0\\x39)\n");
}

TEST_F(PreferencesIniTest, WhatThePanelDoesNotKnowPassesThroughARewrite) {
  // Holds a value of a Qt type, a key with an escaped blank and a quoted text with blanks at its
  // ends. The panel code below asks for none of these, yet Qt must find them unchanged after the
  // save.
  Write(File(),
        "; kept by an older panel\n"
        "[General]\n"
        "watchFile=false\n"
        "\n"
        "[window]\n"
        "state=@Rect(1 2 3 4)\n"
        "odd%20key=\"  spaced  \"\n");
  {
    CPanelPreferences preferences = Read();
    EXPECT_FALSE(preferences.Flag(QStringLiteral("watchFile"), true));
    // A new key makes the saved file differ from the one read, so the old entries have to be
    // written out again beside it.
    preferences.SetText(QStringLiteral("lastFolder"), QStringLiteral("/data"));
    preferences.Save();
  }
  QSettings qt(File(), QSettings::IniFormat);
  EXPECT_EQ(qt.value(QStringLiteral("window/state")).toRect(), QRect(1, 2, 3, 4));
  EXPECT_EQ(qt.value(QStringLiteral("window/odd key")).toString(), QStringLiteral("  spaced  "));
  // The file stores no type with a value, so a flag comes back from Qt as the text "false".
  EXPECT_EQ(qt.value(QStringLiteral("watchFile")).toString(), QStringLiteral("false"));
  EXPECT_EQ(qt.value(QStringLiteral("lastFolder")).toString(), QStringLiteral("/data"));
}

TEST_F(PreferencesIniTest, AFileThatCannotBeReadGivesTheDefaultsAndSaysWhy) {
  // A folder in the file's place cannot be read as a file, whatever rights the test runs with.
  // Were it not made, the path would merely be missing, which counts as no failure, and the test
  // would check the wrong case.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("panel.conf")));
  const CPanelPreferences preferences = Read();
  EXPECT_FALSE(preferences.Contains(QStringLiteral("recentFiles")));
  EXPECT_NE(preferences.ReadFailure(), "");
  // A missing file is no failure: the panel has not saved anything yet.
  EXPECT_EQ(CPanelPreferences(folder.filePath(QStringLiteral("none.conf")).toStdString()).ReadFailure(), "");
}

TEST_F(PreferencesIniTest, AMissingFolderIsMadeOnTheFirstSave) {
  // Two levels are missing here, config and Orvo inside it, so making just the last folder would
  // not be enough.
  const QString file = folder.filePath(QStringLiteral("config/Orvo/orvo-panel.conf"));
  CPanelPreferences preferences(file.toStdString());
  preferences.SetText(QStringLiteral("lastFolder"), QStringLiteral("/data"));
  preferences.Save();
  EXPECT_EQ(preferences.SaveFailure(), "");
  EXPECT_EQ(Contents(file), "[General]\nlastFolder=/data\n");
}

TEST_F(PreferencesIniTest, TheDefaultFileIsWhereQtKeepsTheApplicationsSettings) {
  // The environment and the application's names belong to the whole process, so the earlier values
  // are kept and put back before the checks. Other tests would otherwise look for settings in a
  // folder that is gone.
  const QByteArray earlierHome = qgetenv("XDG_CONFIG_HOME");
  const QString earlierOrganisation = QCoreApplication::organizationName();
  const QString earlierApplication = QCoreApplication::applicationName();
  qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
  QCoreApplication::setOrganizationName(QStringLiteral("Orvo"));
  QCoreApplication::setApplicationName(QStringLiteral("orvo-panel"));
  // Both paths must be taken while the changed names and environment are in force.
  const std::filesystem::path file = CPanelPreferences::DefaultFile();
  const QString qtFile = QSettings().fileName();
  QCoreApplication::setOrganizationName(earlierOrganisation);
  QCoreApplication::setApplicationName(earlierApplication);
  // A null value means that the variable was not set, which differs from set but empty. Writing it
  // back in that case would leave an empty variable behind.
  if (earlierHome.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", earlierHome);
  // The path is compared with one spelled out here and with Qt's own answer, so a change on either
  // side shows.
  EXPECT_EQ(file, std::filesystem::path(folder.path().toStdString()) / "Orvo" / "orvo-panel.conf");
  EXPECT_EQ(QString::fromStdString(file.string()), qtFile);
}

}  // namespace
}  // namespace orvo::panel
