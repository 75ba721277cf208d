// What the panel has as a log viewer: find, copy, export, saved logs, a watched file, a
// remembered window, and its own texts in the control's language.
#include <cstdlib>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QSaveFile>
#include <QStatusBar>
#include <QTest>

#include "host/panel/find_bar.h"
#include "tests/host/panel/panel_fixture.h"
#include "tests/host/panel/panel_viewer_fixture.h"

namespace orvo::panel::testing {
namespace {

using platform::ui::ToQString;
using platform::ui::ToU16;

// A file that cannot be opened reads as an empty array, just like an empty file. The callers also
// compare with known text or a known row count, so an export that was never written shows up
// there.
QByteArray FileBytes(const QString& file) {
  QFile input(file);
  return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

// What orvo-diag prints for the arguments, through its headless window system.
QByteArray DiagOutput(const QStringList& arguments) {
  // The process inherits this test's environment, which is how a TZ set by a test reaches
  // orvo-diag.
  QProcess diag;
  diag.start(QString::fromStdString((orvo::test::BinFolder() / "orvo-diag").string()), arguments);
  // The limit is in milliseconds, so one minute. waitForFinished is also false when the program
  // could not be started. The exit status is checked before the exit code because the code means
  // nothing after a crash.
  if (!diag.waitForFinished(60000) || diag.exitStatus() != QProcess::NormalExit || diag.exitCode() != 0) {
    // ADD_FAILURE and not an ASSERT macro, since a fatal assertion can only return from a void
    // function. The test goes on with empty output, and its comparison with the exported bytes
    // then fails as well.
    ADD_FAILURE() << "orvo-diag " << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                  << diag.readAllStandardError().toStdString();
    return {};
  }
  // Standard output alone is returned, so anything written to standard error does not mix with the
  // bytes compared.
  return diag.readAllStandardOutput();
}

// The search starts after the marked row, ignores case and wraps at either end. "Pump P1 started"
// stands in rows 1 and 3 of five, so both directions alternate between those two.
TEST_F(PanelViewerTest, FindGoesToTheNextAndPreviousRowRoundBothEnds) {
  OpenModule();
  EXPECT_EQ(Position(), QStringLiteral("1 of 5"));
  // Row 1 is marked and holds the text: the next one is row 3, then round to row 1 again.
  Search(QStringLiteral("pUMp"));
  EXPECT_EQ(Position(), QStringLiteral("3 of 5"));
  // The result text stays empty after a hit, even one that had to wrap; it is filled when nothing
  // matches.
  EXPECT_EQ(Bar().Result(), QString());
  Key(Qt::Key_F3);
  EXPECT_EQ(Position(), QStringLiteral("1 of 5"));
  // Backwards from row 1 the search wraps to row 5, passes rows 5 and 4, and stops at row 3.
  Key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Position(), QStringLiteral("3 of 5"));
  Key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Position(), QStringLiteral("1 of 5"));
  // Selected as a click selects: the list marks the row, and its details are shown.
  EXPECT_EQ(List()->SelectionMark(), 0);
  EXPECT_TRUE(TextOf(kDetailBox).startsWith(QStringLiteral("Pump P1 started\r\n")));
}

// The search works on the texts as displayed, not as stored: the file has 21:00:00 and 2021-06-02,
// while the queries that match are 09:00:00 and 06/02/21.
TEST_F(PanelViewerTest, FindMatchesTheTimeTheDateAndTheEventIdAndSaysWhenNothingDoes) {
  OpenModule();
  const struct {
    const char* text;
    const char* position;
  } cases[] = {
      {"09:00:00", "3 of 5"},  // the time, 9 pm
      {"06/02/21", "4 of 5"},  // the date
      {"16# 2b10", "2 of 5"},  // the event ID, in any case
      {"operator", "5 of 5"},
  };
  // The cases share one window, so each search starts where the last one ended: from row 1 to 3,
  // to 4, round the end to 2, then to 5. Reordering them keeps the expected rows, because each
  // text matches a single row.
  for (const auto& c : cases) {
    Bar().SetText(QString::fromLatin1(c.text));
    EXPECT_TRUE(window->Find(SearchDirection::Next)) << c.text;
    EXPECT_EQ(Position(), QString::fromLatin1(c.position)) << c.text;
  }
  Search(QStringLiteral("no such event"));
  EXPECT_EQ(Bar().Result(), QStringLiteral("Not found"));
  // A search without a match leaves the mark where the previous one put it, on row 5.
  EXPECT_EQ(Position(), QStringLiteral("5 of 5"));
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Bar().isVisible());
}

TEST_F(PanelViewerTest, FindScrollsTheRowIntoView) {
  std::vector<Entry> many;
  // Rows alternate between the first two sample entries; the login event follows as number 301, so
  // "operator" has one match, far below the rows first in view.
  for (int i = 0; i < 300; ++i) many.push_back(kEntries[i % 2]);
  many.push_back(kEntries[4]);
  const QString file = scratch.filePath(QStringLiteral("many.json"));
  ASSERT_TRUE(WriteFile(file, ModuleJson(many)));
  PanelOptions options;
  options.file = file;
  OpenPanel(options);
  ASSERT_EQ(Rows().size(), 301u);
  Bar().SetText(QStringLiteral("operator"));
  ASSERT_TRUE(window->Find(SearchDirection::Next));
  EXPECT_EQ(Position(), QStringLiteral("301 of 301"));
  // Item indexes count from 0, so 300 is row 301. A top of at least 0 and a bottom within the
  // client height mean that the row is wholly visible, not just partly scrolled in.
  const platform::ui::Rect row = *List()->ItemRect(300);
  EXPECT_GE(row.top, 0);
  EXPECT_LE(row.bottom, List()->ClientSize().cy);
}

// Copy takes the marked event with its details as labelled lines, while Copy All takes the columns
// of the list, tab-separated under a header, whichever row is marked.
TEST_F(PanelViewerTest, CopyPutsTheMarkedEventAndCopyAllTheList) {
  OpenModule();
  ClickRow(1);
  // Ctrl+C in the list, where the user's click left the focus.
  QApplication::clipboard()->clear();
  // Key sends to the application's focus widget, so the window must be active before the list can
  // receive Ctrl+C.
  window->activateWindow();
  ASSERT_TRUE(ListWidget()->hasFocus());
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("No.: 2\nTime: 08:05:00.000 am\nDate: 06/01/21\nEvent: Valve V3 fault\n"
                           "Event ID: 16# 2B10\n\n"
                           "Valve V3 fault\nSee the plant manual.\nExternal error, Incoming event\n"));
  window->Menus().CopyAllAction()->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("No.\tTime\tDate\tEvent\n"
                                                              "1\t08:00:00.000 am\t06/01/21\tPump P1 started\n"
                                                              "2\t08:05:00.000 am\t06/01/21\tValve V3 fault\n"
                                                              "3\t09:00:00.000 pm\t06/01/21\tPump P1 started\n"
                                                              "4\t10:00:00.000 am\t06/02/21\tTank T2 level low\n"
                                                              "5\t11:30:00.000 am\t06/02/21\tOperator login\n"));
}

// The panel's exports are checked twice: against literal values, and byte for byte against
// orvo-diag, so a change to either program's format has to be made in both.
TEST_F(PanelViewerTest, ExportWritesCsvJsonAndTheEventLogAsUtf8Text) {
  // The timestamp column places each moment in the local zone; orvo-diag below inherits it.
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  OpenModule();
  // Row 4 is marked on purpose: exporting moves the mark while it collects details, and a mark
  // away from the first and last row shows that it was put back.
  ClickRow(3);
  const QString csv = scratch.filePath(QStringLiteral("list.csv"));
  // The answer has to be queued before the action is triggered, because the save prompt is asked
  // during the export.
  prompts.QueueSaveAnswer(ToU16(csv));
  window->Menus().ExportAction(ExportFormat::Csv)->trigger();
  Pump();
  ASSERT_EQ(prompts.SaveRequests().size(), 1u);
  EXPECT_TRUE(prompts.MessageBoxes().empty());
  // The state column contains commas and is therefore quoted. The three flags repeat its words:
  // row 2, "External error, Incoming event", gives true,false,true. Row 3 is displayed as 09:00
  // pm, but its timestamp keeps 21:00 and the zone's offset.
  EXPECT_EQ(
      FileBytes(csv),
      QByteArray(
          "no,time,date,event,event_id,state,incoming,internal_error,external_error,timestamp\r\n"
          "1,08:00:00.000 am,06/01/21,Pump P1 started,1A01,\"External error, Outgoing event\",false,false,true,"
          "2021-06-01T08:00:00.000+00:00\r\n"
          "2,08:05:00.000 am,06/01/21,Valve V3 fault,2B10,\"External error, Incoming event\",true,false,true,"
          "2021-06-01T08:05:00.000+00:00\r\n"
          "3,09:00:00.000 pm,06/01/21,Pump P1 started,1A01,\"External error, Outgoing event\",false,false,true,"
          "2021-06-01T21:00:00.000+00:00\r\n"
          "4,10:00:00.000 am,06/02/21,Tank T2 level low,3C20,\"External error, Internal error, Outgoing "
          "event\",false,true,true,2021-06-02T10:00:00.000+00:00\r\n"
          "5,11:30:00.000 am,06/02/21,Operator login,4D30,\"External error, Internal error, Incoming "
          "event\",true,true,true,2021-06-02T11:30:00.000+00:00\r\n"));
  // The same bytes as orvo-diag's, from the same library and the rows read the same way.
  EXPECT_EQ(FileBytes(csv),
            DiagOutput({QStringLiteral("list"), module, QStringLiteral("--format"), QStringLiteral("csv")}));
  // Collecting the details clicked every row; the user's row is marked again.
  EXPECT_EQ(Position(), QStringLiteral("4 of 5"));

  const QString json = scratch.filePath(QStringLiteral("list.json"));
  // ExportTo is given the path, so no save answer is queued for it.
  EXPECT_TRUE(window->ExportTo(ExportFormat::Json, json));
  const QJsonArray rows = QJsonDocument::fromJson(FileBytes(json)).array();
  // Bytes that are not valid JSON parse to an empty array, so this stops the test before rows[1]
  // is read.
  ASSERT_EQ(rows.size(), 5);
  const QJsonObject second = rows[1].toObject();
  EXPECT_EQ(second.value(QStringLiteral("no")).toInt(), 2);
  // The count is the total number of rows, repeated beside the row's own number.
  EXPECT_EQ(second.value(QStringLiteral("count")).toInt(), 5);
  EXPECT_EQ(second.value(QStringLiteral("eventId")).toString(), QStringLiteral("2B10"));
  EXPECT_EQ(second.value(QStringLiteral("details")).toString(),
            QStringLiteral("Valve V3 fault\r\nSee the plant manual.\r\nExternal error, Incoming event"));
  EXPECT_EQ(second.value(QStringLiteral("hex")).toString(), QStringLiteral("2B10FE0DC40100000A3B0000"));
  EXPECT_EQ(FileBytes(json),
            DiagOutput({QStringLiteral("list"), module, QStringLiteral("--format"), QStringLiteral("json")}));

  // The UTF-8 text is the event log that Save writes, in UTF-8.
  const QString saved = scratch.filePath(QStringLiteral("saved.txt"));
  prompts.QueueSaveAnswer(ToU16(saved));
  ClickButton(kSaveButton);
  const QByteArray utf16 = FileBytes(saved);
  // Save writes two bytes for each UTF-16 unit, hence half the byte count.
  const QString log = QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
  const QString text = scratch.filePath(QStringLiteral("log.txt"));
  EXPECT_TRUE(window->ExportTo(ExportFormat::Utf8Text, text));
  // A byte-order mark that survives the conversion is not part of the text and is dropped before
  // comparing.
  EXPECT_EQ(QString::fromUtf8(FileBytes(text)), log.startsWith(QChar(0xFEFF)) ? log.mid(1) : log);
  // Matching from the first byte also shows that the UTF-8 file has no byte-order mark.
  EXPECT_TRUE(FileBytes(text).startsWith("Diagnostic buffer of module Orvo CX-200 controller\r\n"));
  EXPECT_EQ(FileBytes(text),
            DiagOutput({QStringLiteral("export"), module, QStringLiteral("-"), QStringLiteral("--utf8")}));
  EXPECT_TRUE(prompts.MessageBoxes().empty());
  EXPECT_EQ(window->LastFolder(), scratch.path());
}

// A saved log is plain text, not module data, yet it opens through the same OpenFile. Numbers,
// times, dates and texts must equal the rows shown before saving, and the module's name and event
// IDs must come back too.
TEST_F(PanelViewerTest, OpenReadsASavedEventLogBack) {
  OpenModule();
  const auto shown = Rows();
  const QString saved = scratch.filePath(QStringLiteral("EventLog.txt"));
  prompts.QueueSaveAnswer(ToU16(saved));
  ClickButton(kSaveButton);
  ASSERT_TRUE(QFileInfo::exists(saved));

  ASSERT_TRUE(window->OpenFile(saved));
  Pump();
  EXPECT_TRUE(window->IsShowingControl());
  EXPECT_EQ(Rows(), shown);
  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Orvo CX-200 controller (EventLog.txt)")));
  ClickRow(1);
  EXPECT_EQ(TextOf(kEventIdBox), QStringLiteral("16# 2B10"));
  EXPECT_TRUE(prompts.MessageBoxes().empty());
}

TEST_F(PanelViewerTest, ARewrittenFileIsReadAgainAndTheMarkedEventStaysMarked) {
  OpenModule();
  ASSERT_TRUE(window->IsWatchingFile());
  ClickRow(3);
  ASSERT_EQ(TextOf(kEventIdBox), QStringLiteral("16# 3C20"));
  // A new event comes first: the marked one moves down a row.
  std::vector<Entry> grown{{"2021-06-03T07:00:00.000", "5E40", "5E40FE01C40100000A3B0000", "Door D1 open"}};
  grown.insert(grown.end(), std::begin(kEntries), std::end(kEntries));
  ASSERT_TRUE(WriteFile(module, ModuleJson(grown)));
  // The change is noticed asynchronously, so the wait runs the event loop until six rows are
  // there, for at most five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 6; }, 5000));
  Pump();
  EXPECT_EQ(Rows()[0][3], QStringLiteral("Door D1 open"));
  // The mark follows the event, not the row number: 3C20 was row 4 of 5 and is now row 5 of 6.
  EXPECT_EQ(TextOf(kEventIdBox), QStringLiteral("16# 3C20"));
  EXPECT_EQ(Position(), QStringLiteral("5 of 6"));

  // Watched again after the rename; and not at all once the user turns it off.
  ASSERT_TRUE(WriteFile(module, ModuleJson({std::begin(kEntries), std::end(kEntries)})));
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 5; }, 5000));
  window->Menus().WatchFileAction()->trigger();
  EXPECT_FALSE(window->IsWatchingFile());
  ASSERT_TRUE(WriteFile(module, ModuleJson(grown)));
  // Nothing signals that a reload did not happen, so a fixed wait stands in. The file now has six
  // entries; a list still at five was not read again.
  QTest::qWait(600);
  EXPECT_EQ(List()->ItemCount(), 5);
}

TEST_F(PanelViewerTest, TheWindowAndTheLastFolderAreRememberedBetweenRuns) {
  OpenModule();
  window->resize(1010, 700);
  Pump();
  // The size is read back after the resize, so the later comparison uses what the window really
  // got.
  const QSize size = window->size();
  window->Menus().WatchFileAction()->trigger();
  // Closed and then destroyed, so what the next window shows can only come from stored settings.
  window->close();
  window.reset();
  // The next run starts on a file that cannot be opened, so nothing changes the folder.
  PanelOptions options;
  options.file = QStringLiteral("/nonexistent/cx200.json");
  OpenPanel(options);
  EXPECT_EQ(window->size(), size);
  EXPECT_EQ(window->LastFolder(), scratch.path());
  EXPECT_FALSE(window->IsWatchingFile());
  EXPECT_FALSE(window->Menus().WatchFileAction()->isChecked());
}

// The panel's own menus, find bar, status bar and help window speak the control's language.
TEST_F(PanelViewerTest, ThePanelsOwnTextsFollowTheControlsLanguage) {
  OpenModule();
  const struct {
    const char* language;
    const char* file;
    const char* notFound;
    const char* access;
  } cases[] = {
      {"GERMAN", "&Datei", "Nicht gefunden", "Standardzugriff"},
      {"FRENCH", "&Fichier", "Introuvable", "Accès standard"},
      {"SPANISH", "&Archivo", "No encontrado", "Acceso estándar"},
      {"ITALIAN", "&File", "Non trovato", "Accesso standard"},
      {"JAPANESE", "ファイル(&F)", "見つかりません", "標準アクセス"},
      {"CHINESE", "文件(&F)", "未找到", "标准访问"},
      {"KOREAN", "&File", "Not found", "Standard access"},
      {"ENGLISH", "&File", "Not found", "Standard access"},
  };
  // KOREAN expects the English texts, and ITALIAN shares "&File" with English, so there the other
  // two texts tell the languages apart.
  for (const auto& c : cases) {
    window->SelectLanguage(QString::fromUtf8(c.language));
    Pump();
    EXPECT_EQ(window->menuBar()->actions().first()->text(), QString::fromUtf8(c.file)) << c.language;
    Bar().SetText(QStringLiteral("no such event"));
    // The search is run again after each switch, so that its message is produced in the new
    // language.
    window->Find(SearchDirection::Next);
    EXPECT_EQ(Bar().Result(), QString::fromUtf8(c.notFound)) << c.language;
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("accessLabel"))->text(), QString::fromUtf8(c.access))
        << c.language;
  }
}

}  // namespace
}  // namespace orvo::panel::testing
