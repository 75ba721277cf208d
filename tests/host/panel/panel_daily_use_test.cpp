// The panel in daily use: File > Reload reads the file, a broken file leaves its last reading
// marked as stale, the find bar keeps the keyboard and says when it went round, Copy takes the
// event ID along; in English and in German.
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QStatusBar>
#include <QTest>

#include "host/panel/control_container.h"
#include "host/panel/control_smallest_size.h"
#include "host/panel/feature_placeholder.h"
#include "host/panel/panel_options.h"
#include "host/panel/recent_files.h"
#include "tests/host/panel/panel_viewer_fixture.h"

namespace orvo::panel::testing {
namespace {

using platform::ui::ToQString;
using PanelDailyUseTest = PanelViewerTest;

QLabel* StaleLabel(const CPanelWindow& window) { return window.findChild<QLabel*>(QStringLiteral("staleLabel")); }

TEST_F(PanelDailyUseTest, ReloadReadsTheFileAgainAndABrokenFileKeepsItsLastReadingMarkedStale) {
  const struct {
    const char* language;
    const char* stale;
    const char* cannotRead;
  } cases[] = {
      {"ENGLISH", "Stale", "The file cannot be read again; the list shows its last reading. "},
      {"GERMAN", "Veraltet", "Die Datei kann nicht erneut gelesen werden; die Liste zeigt ihren letzten Stand. "},
  };
  for (const auto& c : cases) {
    OpenModule();
    window->SelectLanguage(QString::fromLatin1(c.language));
    // With the watch off only File > Reload reads the rewritten file.
    if (window->IsWatchingFile()) window->Menus().WatchFileAction()->trigger();
    ASSERT_FALSE(window->IsWatchingFile());
    std::vector<Entry> grown{{"2021-06-03T07:00:00.000", "5E40", "5E40FE01C40100000A3B0000", "Door D1 open"}};
    grown.insert(grown.end(), std::begin(kEntries), std::end(kEntries));
    ASSERT_TRUE(WriteFile(module, ModuleJson(grown)));
    window->Menus().ReloadAction()->trigger();
    Pump();
    ASSERT_EQ(List()->ItemCount(), 6) << c.language;
    EXPECT_EQ(Rows()[0][3], QStringLiteral("Door D1 open"));
    EXPECT_FALSE(window->IsStale());
    EXPECT_FALSE(StaleLabel(*window)->isVisible());

    // Half a document, as a writer killed half-way leaves it: the rows stay, marked as stale.
    const QByteArray whole = ModuleJson({std::begin(kEntries), std::end(kEntries)});
    ASSERT_TRUE(WriteFile(module, whole.left(whole.size() / 2)));
    window->Menus().ReloadAction()->trigger();
    Pump();
    EXPECT_EQ(List()->ItemCount(), 6) << c.language;
    EXPECT_EQ(Rows()[0][3], QStringLiteral("Door D1 open"));
    EXPECT_TRUE(window->IsStale());
    EXPECT_TRUE(StaleLabel(*window)->isVisible());
    EXPECT_EQ(StaleLabel(*window)->text(), QString::fromUtf8(c.stale));
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(QString::fromUtf8(c.cannotRead)))
        << window->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("cx200.json")));

    // Mended, the file is read again and the mark goes.
    ASSERT_TRUE(WriteFile(module, whole));
    window->Menus().ReloadAction()->trigger();
    Pump();
    EXPECT_EQ(List()->ItemCount(), 5) << c.language;
    EXPECT_FALSE(window->IsStale());
    EXPECT_FALSE(StaleLabel(*window)->isVisible());
    EXPECT_TRUE(prompts.MessageBoxes().empty());
    window.reset();
  }
}

TEST_F(PanelDailyUseTest, TheFindBarKeepsTheKeyboardAndSaysWhenItWentRound) {
  const struct {
    const char* language;
    const char* fromTop;
    const char* fromBottom;
  } cases[] = {
      {"ENGLISH", "Continued from the top", "Continued from the bottom"},
      {"GERMAN", "Von oben fortgesetzt", "Von unten fortgesetzt"},
  };
  for (const auto& c : cases) {
    OpenModule();
    window->SelectLanguage(QString::fromLatin1(c.language));
    Pump();
    // Row 1 is marked: the first hit is row 3, found on the way down.
    Search(QStringLiteral("pump"));
    EXPECT_EQ(List()->SelectionMark(), 2) << c.language;
    EXPECT_EQ(Bar().Result(), QString());
    EXPECT_TRUE(Bar().Edit()->hasFocus()) << c.language;
    // Enter goes on, round the end of the list to row 1.
    Key(Qt::Key_Return);
    EXPECT_EQ(List()->SelectionMark(), 0) << c.language;
    EXPECT_EQ(Bar().Result(), QString::fromUtf8(c.fromTop));
    EXPECT_TRUE(Bar().Edit()->hasFocus());
    // The Previous button goes back past the start, and the keys still go to the bar.
    QTest::mouseClick(Bar().findChildren<QPushButton*>()[1], Qt::LeftButton);
    Pump();
    EXPECT_EQ(List()->SelectionMark(), 2) << c.language;
    EXPECT_EQ(Bar().Result(), QString::fromUtf8(c.fromBottom));
    EXPECT_TRUE(Bar().Edit()->hasFocus());
    // Typing stays in the bar and takes the word away; Escape closes the bar.
    Key(Qt::Key_End);
    Key(Qt::Key_S);
    EXPECT_EQ(Bar().Text(), QStringLiteral("pumps"));
    EXPECT_EQ(Bar().Result(), QString());
    EXPECT_EQ(List()->SelectionMark(), 2);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Bar().isVisible()) << c.language;
    window.reset();
  }
}

TEST_F(PanelDailyUseTest, CopyTakesTheEventIdAlongInTheControlsLanguage) {
  OpenModule();
  window->SelectLanguage(QStringLiteral("GERMAN"));
  Pump();
  ClickRow(3);
  QApplication::clipboard()->clear();
  window->Menus().CopyAction()->trigger();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith(QStringLiteral("Nr.: 4\n"))) << copied.toStdString();
  EXPECT_TRUE(copied.contains(QStringLiteral("\nEreignis-ID: 16# 3C20\n\n"))) << copied.toStdString();
}

// One line of a megabyte in the first entry's long text: the panel opens on it, the detail box
// shows its start, and Copy and Export take it whole.
TEST_F(PanelDailyUseTest, AVeryLongLineIsShownInPartAndCopiedAndExportedWhole) {
  QByteArray line;
  while (line.size() < 1'000'000) line += "Pump ";
  const QString file = scratch.filePath(QStringLiteral("long.json"));
  ASSERT_TRUE(WriteFile(file, R"({"languages": ["ENGLISH"], "entries": [{"timestamp": "2021-06-01T08:00:00.000", )"
                              R"("eventId": "1A01", "hex": "1A01FE01C40100000A3B0000", "texts": {"ENGLISH": )"
                              R"({"short": "Pump P1 started", "long": ")" +
                                  line + R"("}}}]})"));
  PanelOptions options;
  options.file = file;
  OpenPanel(options);
  ASSERT_EQ(List()->ItemCount(), 1);
  const QString details = TextOf(kDetailBox);
  EXPECT_TRUE(details.startsWith(QString::fromLatin1(line) + QStringLiteral("\r\n")));
  auto* box = static_cast<QPlainTextEdit*>(platform::ui::CQtBackend::WidgetOf(Child(kDetailBox)));
  EXPECT_LT(box->document()->characterCount(), 5000);

  QApplication::clipboard()->clear();
  window->Menus().CopyAction()->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\n\n") + QString::fromLatin1(line) +
                                                         QStringLiteral("\n")));
  const QString json = scratch.filePath(QStringLiteral("long-list.json"));
  ASSERT_TRUE(window->ExportTo(ExportFormat::Json, json));
  QFile exported(json);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QJsonArray rows = QJsonDocument::fromJson(exported.readAll()).array();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].toObject().value(QStringLiteral("details")).toString().startsWith(QString::fromLatin1(line) +
                                                                                        QStringLiteral("\r\n")));
}

// However narrow the user makes the window, the control's children stand clear of each other, in
// the language with the widest captions as in English.
TEST_F(PanelDailyUseTest, TheWindowIsKeptAtLeastTheControlsSmallestSize) {
  OpenPanel();
  for (const char* language : {"GERMAN", "ENGLISH"}) {
    window->SelectLanguage(QString::fromLatin1(language));
    window->resize(200, 150);
    Pump();
    EXPECT_FALSE(ChildrenOverlap(*Dialog())) << language;
    const platform::ui::Rect control = Dialog()->WindowRect();
    EXPECT_GE(control.Width(), 360) << language;
    EXPECT_GE(control.Height(), 200) << language;
    EXPECT_GE(window->Container().width(), control.Width()) << language;
  }
  // German needs more room than the control's own limit of 360 pixels.
  window->SelectLanguage(QStringLiteral("GERMAN"));
  EXPECT_GT(window->Container().minimumWidth(), 360);
}

TEST_F(PanelDailyUseTest, AboutNamesTheVersion) {
  OpenPanel();
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    box->accept();
  });
  window->Menus().AboutAction()->trigger();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("<p>Version [0-9]+\\.[0-9]+\\.[0-9]+</p>")).match(shown).hasMatch())
      << shown.toStdString();
}

TEST_F(PanelDailyUseTest, AScreenshotRunLeavesTheRecentFilesAndTheFolderAsTheyWere) {
  ASSERT_TRUE(WriteFile(scratch.filePath(QStringLiteral("cx200.json")), ModuleJson({std::begin(kEntries), std::end(kEntries)})));
  PanelOptions options;
  options.file = scratch.filePath(QStringLiteral("cx200.json"));
  options.screenshot = scratch.filePath(QStringLiteral("shot.png"));
  OpenPanel(options);
  ASSERT_TRUE(window->IsShowingControl());
  window.reset();
  EXPECT_TRUE(CRecentFiles(*Preferences()).Files().isEmpty());
  EXPECT_FALSE(Preferences()->Contains(QStringLiteral("lastFolder")));
}

// Export and the control's own Save start in one folder: never the bundled samples, which a
// build links into the source tree; the folder of the file opened otherwise.
TEST_F(PanelDailyUseTest, ExportAndSaveStartInOneFolderAndNeverInTheBundledSamples) {
  const auto startFolders = [&] {
    prompts.QueueSaveAnswer(std::nullopt);
    ClickButton(kSaveButton);
    prompts.QueueSaveAnswer(std::nullopt);
    window->Menus().ExportAction(ExportFormat::Csv)->trigger();
    Pump();
    const auto& requests = prompts.SaveRequests();
    EXPECT_GE(requests.size(), 2u);
    if (requests.size() < 2) return std::pair<QString, QString>();
    return std::pair{QFileInfo(ToQString(requests[requests.size() - 2].initialName)).absolutePath(),
                     QFileInfo(ToQString(requests.back().initialName)).absolutePath()};
  };
  // The sample, opened through the build's link into the source tree.
  PanelOptions options;
  options.file = QDir(BundledSamplesFolder(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("module-data.json"));
  ASSERT_TRUE(QFileInfo::exists(*options.file)) << options.file->toStdString();
  OpenPanel(options);
  const auto [save, exported] = startFolders();
  EXPECT_EQ(save, exported);
  const QString samples = QFileInfo(SamplesFolder()).canonicalFilePath();
  EXPECT_FALSE(QFileInfo(save).canonicalFilePath().startsWith(samples)) << save.toStdString();
  EXPECT_FALSE(QFileInfo(save).canonicalFilePath().startsWith(
      QFileInfo(BundledSamplesFolder(QCoreApplication::applicationDirPath())).canonicalFilePath()));

  const QString module = scratch.filePath(QStringLiteral("cx200.json"));
  ASSERT_TRUE(WriteFile(module, ModuleJson({std::begin(kEntries), std::end(kEntries)})));
  ASSERT_TRUE(window->OpenFile(module));
  Pump();
  const auto [saveThere, exportedThere] = startFolders();
  EXPECT_EQ(saveThere, scratch.path());
  EXPECT_EQ(exportedThere, scratch.path());
}

// Qt's own dialogs and the page of a closed feature speak the control's language too.
TEST_F(PanelDailyUseTest, QtsOwnTextsAndTheClosedFeaturesNameAreTranslated) {
  OpenPanel();
  const struct {
    const char* language;
    const char* cancel;
    const char* closed;
  } cases[] = {
      {"GERMAN", "Abbrechen", "Die Funktion „Diagnosepuffer“ ist geschlossen."},
      {"FRENCH", "Annuler", "La fonction « Tampon de diagnostic » est fermée."},
      {"ENGLISH", "Cancel", "The feature \"Diagnostic Buffer\" is closed."},
  };
  for (const auto& c : cases) {
    window->SelectLanguage(QString::fromLatin1(c.language));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QString::fromUtf8(c.cancel))
        << c.language;
    window->CloseFeature();
    Pump();
    EXPECT_TRUE(window->Placeholder().Message().startsWith(QString::fromUtf8(c.closed)))
        << window->Placeholder().Message().toStdString();
    window->ReopenFeature();
    Pump();
  }
}

// A file that is neither module data nor a saved log is told in the control's language, with the
// place where it goes wrong; an object without a buffer is refused as well.
TEST_F(PanelDailyUseTest, AFileThatIsNeitherIsToldInTheControlsLanguage) {
  OpenPanel();
  const QString words = scratch.filePath(QStringLiteral("words.json"));
  const QString empty = scratch.filePath(QStringLiteral("empty.json"));
  ASSERT_TRUE(WriteFile(words, "no module data here"));
  ASSERT_TRUE(WriteFile(empty, "{}"));
  const struct {
    const char* language;
    const char* notJson;
    const char* noBuffer;
  } cases[] = {
      {"ENGLISH",
       ":1:2: neither module data nor an event log the control saved: its text is not JSON: syntax error while "
       "parsing value - invalid literal; last read: 'no'",
       ":1:1: neither module data nor an event log the control saved: its JSON object holds no diagnostic buffer "
       "(neither \"entries\" nor a \"Diagnostic\" or \"Diagnostic_Ex\" data object)"},
      {"JAPANESE",
       ":1:2: モジュール データでも、コントロールが保存したイベント ログでもありません: テキストが JSON ではありません",
       ":1:1: モジュール データでも、コントロールが保存したイベント ログでもありません: JSON オブジェクトに診断バッファ"
       "がありません (\"entries\" も、データ オブジェクト \"Diagnostic\" または \"Diagnostic_Ex\" もありません)"},
  };
  for (const auto& c : cases) {
    window->SelectLanguage(QString::fromLatin1(c.language));
    const std::size_t before = prompts.MessageBoxes().size();
    EXPECT_FALSE(window->OpenFile(words));
    EXPECT_FALSE(window->OpenFile(empty));
    ASSERT_EQ(prompts.MessageBoxes().size(), before + 2) << c.language;
    EXPECT_EQ(ToQString(prompts.MessageBoxes()[before].text), words + QString::fromUtf8(c.notJson));
    EXPECT_EQ(ToQString(prompts.MessageBoxes()[before + 1].text), empty + QString::fromUtf8(c.noBuffer));
    // The feature shown before stays.
    EXPECT_TRUE(window->IsShowingControl());
    EXPECT_EQ(List()->ItemCount(), 40);
  }
}

// The find bar takes its room from the window: the control keeps its size, so its detail box
// keeps the scroll bars it had.
TEST_F(PanelDailyUseTest, OpeningTheFindBarLeavesTheControlAsItWas) {
  OpenModule();
  window->resize(640, 420);
  Pump();
  ClickRow(1);
  const platform::ui::Rect control = Dialog()->WindowRect();
  const platform::ui::Rect details = Child(kDetailBox)->WindowRect();
  platform::ui::IEdit* box = Child(kDetailBox)->AsEdit();
  const platform::ui::ScrollBarState horizontal = box->ScrollBarOf(platform::ui::ScrollBar::Horizontal);
  const platform::ui::ScrollBarState vertical = box->ScrollBarOf(platform::ui::ScrollBar::Vertical);
  const int height = window->height();
  window->activateWindow();
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Bar().isVisible());
  EXPECT_EQ(Dialog()->WindowRect(), control);
  EXPECT_EQ(Child(kDetailBox)->WindowRect(), details);
  EXPECT_EQ(box->ScrollBarOf(platform::ui::ScrollBar::Horizontal), horizontal);
  EXPECT_EQ(box->ScrollBarOf(platform::ui::ScrollBar::Vertical), vertical);
  EXPECT_GT(window->height(), height);
  // Closed, the bar gives its room back; opened and closed again, the window does not creep.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Bar().isVisible());
  EXPECT_EQ(window->height(), height);
  Key(Qt::Key_F, Qt::ControlModifier);
  Key(Qt::Key_Escape);
  EXPECT_EQ(window->height(), height);
  EXPECT_EQ(Dialog()->WindowRect(), control);
}

}  // namespace
}  // namespace orvo::panel::testing
