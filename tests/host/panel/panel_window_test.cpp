/*
 * Runs the whole panel window on module data and checks what the hosted control shows, what it
 * writes to disk and what the feature host records. A test usually opens the panel, acts through
 * buttons, menu actions or keys, calls Pump, and then reads the control's child windows, the
 * scripted prompts or the session's call log. Answers to prompts must be queued before the action
 * that asks for them. Settings outlast a window within a test, which lets a second window stand
 * for the next run. Saved logs are compared with those that orvo-diag writes for the same file.
 */
#include "host/panel/panel_window.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

#include "host/panel/control_container.h"
#include "host/panel/feature_placeholder.h"
#include "host/panel/help_window.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

using platform::ui::ToQString;

// The number of entries in the sample file. The texts "3 of 40" and "Event 40 of 40" below spell
// it out again and have to change with it.
constexpr int kSampleEntries = 40;

// Empty for a file that cannot be opened as well as for an empty one.
QByteArray FileBytes(const QString& file) {
  QFile input(file);
  if (!input.open(QIODevice::ReadOnly)) return {};
  return input.readAll();
}

// Reads the bytes as UTF-16, two to a unit, so the length is half the byte count.
QString Utf16Text(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The event log as orvo-diag writes it for the same file, through the headless window system.
QByteArray DiagExport(const QString& moduleData, const QString& output) {
  QProcess diag;
  // This form of export writes to the output path, so the result is read from that file and not
  // from the process's standard output.
  diag.start(QString::fromStdString((orvo::test::BinFolder() / "orvo-diag").string()),
             {QStringLiteral("export"), moduleData, output});
  // False after a minute, and also when the program cannot be started. The failure is recorded
  // without ending the test, since this function returns a value.
  if (!diag.waitForFinished(60000) || diag.exitCode() != 0) {
    ADD_FAILURE() << "orvo-diag export failed: " << diag.readAllStandardError().toStdString();
    return {};
  }
  return FileBytes(output);
}

// Counts the recorded calls of one operation on one data object. Names are compared whole, so
// "Diagnostic" does not also count "Diagnostic_Ex"; the tests on extended access depend on that.
std::size_t CallsOf(const host::CFeatureHost& host, host::HostOperation operation, std::u16string_view object) {
  std::size_t count = 0;
  for (const host::HostCall& call : host.Calls()) {
    if (call.operation == operation && call.dataObject == object) ++count;
  }
  return count;
}

TEST_F(PanelTest, ShowsTheSampleRowsAndTheDetailsOfTheClickedRow) {
  OpenPanel();
  ASSERT_TRUE(window->IsShowingControl());
  const auto rows = Rows();
  // Fatal, because the rows are indexed right after it.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSampleEntries));
  EXPECT_EQ(rows[0][0], QStringLiteral("1"));
  EXPECT_EQ(rows[0][3], QStringLiteral("Power restored, retentive data kept"));
  EXPECT_EQ(rows[2][3], QStringLiteral("Program cycle watchdog armed"));
  EXPECT_EQ(rows[2][2], QStringLiteral("03/02/09"));

  // ClickRow counts from 0 while the position box counts from 1, so row 2 shows as "3 of 40".
  ClickRow(2);
  EXPECT_EQ(TextOf(kPositionBox), QStringLiteral("3 of 40"));
  EXPECT_EQ(TextOf(kEventIdBox), QStringLiteral("16# 4302"));
  EXPECT_TRUE(TextOf(kDetailBox).startsWith(QStringLiteral("Program cycle watchdog armed\r\n")));
  EXPECT_TRUE(TextOf(kDetailBox).endsWith(QStringLiteral("Incoming event")));

  EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Orvo CX-240")));
  EXPECT_EQ(window->Session()->Host().RegistrationCount(), 1u);
  // The control's toolbox picture, read from the registered module, is the window's icon.
  const QImage icon = window->windowIcon().pixmap(16, 16).toImage();
  // Guards the two pixel reads below, which need a picture of at least that size.
  ASSERT_EQ(icon.size(), QSize(16, 16));
  // qRgb gives a fully opaque colour and the comparison includes alpha, so a transparent pixel
  // would fail here too.
  EXPECT_EQ(icon.pixel(0, 0), qRgb(192, 192, 192));
  EXPECT_EQ(icon.pixel(3, 5), qRgb(255, 0, 0));
}

TEST_F(PanelTest, SaveWritesTheEventLogThatOrvoDiagExportsForTheSameFile) {
  OpenPanel();
  const QString saved = scratch.filePath(QStringLiteral("panel.txt"));
  // Queued first, because the click on Save asks for the file name.
  prompts.QueueSaveAnswer(platform::ui::ToU16(saved));
  ClickButton(kSaveButton);
  ASSERT_EQ(prompts.SaveRequests().size(), 1u);
  EXPECT_TRUE(prompts.MessageBoxes().empty());

  const QByteArray bytes = FileBytes(saved);
  const QString text = Utf16Text(bytes);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Diagnostic buffer of module Orvo CX-240\r\n")));
  // The line break in the pattern makes it count entry headings at the start of a line, not the
  // "Event ID" further along in them. One heading per entry gives 40.
  EXPECT_EQ(text.count(QStringLiteral("\r\nEvent ")), kSampleEntries);
  EXPECT_TRUE(text.contains(QStringLiteral("Event 40 of 40: Event ID 16# ")));
  // Compared as bytes and not as text, so encoding, byte order and line ends have to agree as
  // well.
  EXPECT_EQ(bytes, DiagExport(SampleFile(), scratch.filePath(QStringLiteral("diag.txt"))));
}

TEST_F(PanelTest, HelpOnEventShowsTheEventsContextAndF1TheGeneralTopic) {
  OpenPanel();
  // No ClickRow follows, so the event help relies on RowOfEvent leaving the row that it finds
  // marked. A negative result means that no row has the event.
  const int row = RowOfEvent(QStringLiteral("4302"));
  ASSERT_GE(row, 0);
  ClickButton(kEventHelpButton);
  // Kept as a reference: the same help window is reused for the later requests, and the checks
  // below read its new content through it.
  CHelpWindow& help = window->HelpWindow();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.Context(), 216386);
  EXPECT_TRUE(help.Heading().startsWith(QStringLiteral("Help context 216386: help on event 16# 4302")));
  // The sample's help folder has the page of that number.
  EXPECT_TRUE(help.PageText().contains(QStringLiteral("Event 16# 4302: Program cycle watchdog armed")));

  // F1 with the focus in the list is the control's own request for the general topic.
  ListWidget()->setFocus();
  QTest::keyClick(ListWidget(), Qt::Key_F1);
  Pump();
  EXPECT_EQ(help.Context(), kGeneralHelpContext);
  EXPECT_TRUE(help.Heading().contains(QStringLiteral("general help")));
  EXPECT_TRUE(help.PageText().contains(QStringLiteral("Diagnostic buffer")));

  // The Help menu asks the control for its help, which is the general topic too.
  window->Menus().HelpAction()->trigger();
  Pump();
  // After F1 the window already shows the general topic, so its content could not tell whether the
  // menu did anything. The third entry in the recorded requests does.
  EXPECT_EQ(window->Session()->HelpService().RequestedContexts(),
            (std::vector<std::int32_t>{216386, kGeneralHelpContext, kGeneralHelpContext}));
}

TEST_F(PanelTest, AHelpContextWithoutAPageShowsTheNumberAndWhatItMeans) {
  PanelOptions options;
  // The scratch folder is empty, so no page exists for any context and the help window has to
  // compose its own text.
  options.helpFolder = scratch.path();
  OpenPanel(options);
  ASSERT_GE(RowOfEvent(QStringLiteral("4302")), 0);
  ClickButton(kEventHelpButton);
  const CHelpWindow& help = window->HelpWindow();
  EXPECT_EQ(help.Context(), 216386);
  // The substitute page names both the context number and the event, so the user can still tell
  // what was asked for.
  EXPECT_TRUE(help.PageText().contains(QStringLiteral("Help context 216386")));
  EXPECT_TRUE(help.PageText().contains(QStringLiteral("16# 4302 Program cycle watchdog armed")));
}

TEST_F(PanelTest, TheLanguageMenuSwitchesTheControlToGerman) {
  OpenPanel();
  QAction* german = window->Menus().LanguageAction(QStringLiteral("GERMAN"));
  // Fatal, since the action is used through the pointer on the next line.
  ASSERT_NE(german, nullptr);
  german->trigger();
  Pump();
  EXPECT_EQ(window->LanguageName(), QStringLiteral("GERMAN"));
  EXPECT_TRUE(german->isChecked());
  EXPECT_EQ(TextOf(kSaveButton), QStringLiteral("Speichern"));
  EXPECT_EQ(TextOf(kUpdateButton), QStringLiteral("Aktualisieren"));
  EXPECT_EQ(TextOf(kHelpButton), QStringLiteral("Hilfe"));
  // The column captions belong to the list and not to a button, so they are checked separately.
  EXPECT_EQ(ToQString(List()->Column(0).caption), QStringLiteral("Nr."));
  // The buffer was read again in the new language.
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSampleEntries));
  EXPECT_EQ(rows[0][3], QStringLiteral("Spannung wiederhergestellt, remanente Daten erhalten"));
  // The date format follows the language as well: day first with dots, where English puts the
  // month first with slashes.
  EXPECT_EQ(rows[0][2], QStringLiteral("02.03.09"));
}

TEST_F(PanelTest, ALanguageOfTheUsersOwnIsCheckedAsOther) {
  OpenPanel();
  // KOREAN is selected directly because it has no menu entry of its own; the Other entry is
  // checked for it and carries its name.
  window->SelectLanguage(QStringLiteral("KOREAN"));
  Pump();
  EXPECT_EQ(window->LanguageName(), QStringLiteral("KOREAN"));
  EXPECT_TRUE(window->Menus().OtherLanguageAction()->isChecked());
  EXPECT_EQ(window->Menus().OtherLanguageAction()->text(), QStringLiteral("&Other (KOREAN)..."));
  // KOREAN has the English module.
  EXPECT_EQ(TextOf(kSaveButton), QStringLiteral("Save"));
  // Falling back to the English module is normal here and reports nothing, unlike a language
  // module that is missing.
  EXPECT_TRUE(prompts.MessageBoxes().empty());
}

// The Hex lines are written with tabs after their labels; the detail box's tab stops put the
// values of all five lines in one column, in each language's labels and font.
TEST_F(PanelTest, TheHexLinesLineUpInEveryLanguage) {
  OpenPanel();
  for (const QString& language : CPanelMenus::LanguageNames()) {
    window->SelectLanguage(language);
    Pump();
    // The Hex view and the row are chosen anew for each language, so the check does not depend on
    // either surviving the switch.
    ClickButton(kHexRadio);
    ClickRow(0);
    platform::ui::IEdit* box = Child(kDetailBox)->AsEdit();
    const std::u16string details = Child(kDetailBox)->Text();
    std::vector<int> columns;
    std::vector<int> lines;
    std::size_t lineStart = 0;
    for (int line = 0; line < 5; ++line) {
      // Finds the value's place in the line. In "ab\t12\r\n" the break is at 5 and the last tab
      // before it at 2, so the value starts at 3 and the next line at 7. If the last line has no
      // break, end is npos and rfind searches from the end of the text.
      const std::size_t end = details.find(u"\r\n", lineStart);
      const std::size_t value = details.rfind(u'\t', end);
      // A line without a tab would make rfind return one from an earlier line; the comparison with
      // lineStart catches that.
      ASSERT_TRUE(value != std::u16string::npos && value >= lineStart) << language.toStdString() << " line " << line;
      // The position of the first character after the tab, as the edit box lays it out. This is
      // what shows whether the tab stop is wide enough for the longest label.
      const auto position = box->CharacterPosition(static_cast<int>(value + 1));
      ASSERT_TRUE(position);
      columns.push_back(position->x);
      lines.push_back(position->y);
      lineStart = end + 2;
    }
    // The first line is the reference: the others must have the same x. Their y must grow from
    // line to line, so equal columns cannot come from reading one line twice.
    for (int line = 1; line < 5; ++line) {
      EXPECT_EQ(columns[line], columns[0]) << language.toStdString() << " line " << line << ": "
                                           << QString::fromStdU16String(details).toStdString();
      EXPECT_GT(lines[line], lines[line - 1]);
    }
  }
}

TEST_F(PanelTest, StartsInTheLanguageAndAccessOfTheCommandLine) {
  PanelOptions options;
  options.language = QStringLiteral("JAPANESE");
  options.extended = true;
  OpenPanel(options);
  EXPECT_EQ(window->LanguageName(), QStringLiteral("JAPANESE"));
  EXPECT_TRUE(window->Menus().LanguageAction(QStringLiteral("JAPANESE"))->isChecked());
  EXPECT_TRUE(window->Menus().AccessAction(true)->isChecked());
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
  EXPECT_EQ(Rows()[0][3], QStringLiteral("電源復帰（保持データあり）"));
  // The ordinary object must never have been asked for: starting with extended access connects to
  // "Diagnostic_Ex" directly instead of connecting normally and switching afterwards.
  EXPECT_GT(CallsOf(window->Session()->Host(), host::HostOperation::GetDataObject, u"Diagnostic_Ex"), 0u);
  EXPECT_EQ(CallsOf(window->Session()->Host(), host::HostOperation::GetDataObject, u"Diagnostic"), 0u);
}

TEST_F(PanelTest, ExtendedAccessReconnectsAndReloadReadsTheBufferAgain) {
  OpenPanel();
  // The reference stays in use after the switch, since the session keeps its host and reconnects
  // through it.
  host::CFeatureHost& host = window->Session()->Host();
  window->Menus().AccessAction(true)->trigger();
  Pump();
  EXPECT_TRUE(window->Session()->IsExtended());
  // Exactly one request for the extended object after the switch; the reload below makes it two,
  // which proves that the buffer was fetched again and not just redrawn.
  EXPECT_EQ(CallsOf(host, host::HostOperation::GetDataObject, u"Diagnostic_Ex"), 1u);
  // Still one registration: the old connection's was ended when the new one was made.
  EXPECT_EQ(host.RegistrationCount(), 1u);
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
  // The help service survives the new connection.
  EXPECT_TRUE(Child(kHelpButton)->IsEnabled());
  ClickButton(kHelpButton);
  EXPECT_EQ(window->HelpWindow().Context(), kGeneralHelpContext);

  window->Menus().ReloadAction()->trigger();
  Pump();
  EXPECT_EQ(CallsOf(host, host::HostOperation::GetDataObject, u"Diagnostic_Ex"), 2u);
}

TEST_F(PanelTest, TheCloseButtonEndsTheFeatureAndItCanBeOpenedAgain) {
  OpenPanel();
  // Read again after the feature has closed and reopened. That works because closing ends the
  // feature and its dialog but keeps the session and its host.
  host::CFeatureHost& host = window->Session()->Host();
  // The user's click goes to the window the user works in.
  window->activateWindow();
  // Activation is asynchronous, so the click waits until the window really is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ClickButton(kCloseButton);

  EXPECT_FALSE(window->IsShowingControl());
  EXPECT_FALSE(window->Session()->IsOpen());
  // The dialog is gone once the feature is closed, so helpers that look up the control's children
  // must not be used until it is opened again.
  EXPECT_EQ(window->Session()->Dialog(), nullptr);
  EXPECT_FALSE(window->Session()->Control().IsActive());
  EXPECT_EQ(host.RegistrationCount(), 0u);
  // The host ended the registration itself; the control did not unregister.
  EXPECT_EQ(std::count_if(host.Calls().begin(), host.Calls().end(),
                          [](const host::HostCall& call) { return call.operation == host::HostOperation::UnregisterCallback; }),
            0);
  EXPECT_EQ(window->Placeholder().CurrentReason(), CFeaturePlaceholder::Reason::FeatureClosed);
  EXPECT_TRUE(window->Placeholder().Message().startsWith(QStringLiteral("The feature \"Diagnostic Buffer\" is closed.")));
  // With the feature closed there is no connection to read from, so Reload is disabled until the
  // reopening below.
  EXPECT_FALSE(window->Menus().ReloadAction()->isEnabled());

  // The placeholder's button opens the same feature again. One registration, the rows and an
  // enabled Help button show that the connection and the help service are both back.
  QTest::mouseClick(window->Placeholder().ActionButton(), Qt::LeftButton);
  Pump();
  EXPECT_TRUE(window->IsShowingControl());
  EXPECT_TRUE(window->Session()->IsOpen());
  EXPECT_EQ(host.RegistrationCount(), 1u);
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
  EXPECT_TRUE(Child(kHelpButton)->IsEnabled());
  EXPECT_TRUE(window->Menus().ReloadAction()->isEnabled());
}

TEST_F(PanelTest, TheControlFollowsTheWindowUnlessItIsNotResizable) {
  OpenPanel();
  QWidget* dialog = platform::ui::CQtBackend::WidgetOf(Dialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->size(), window->Container().size());

  window->resize(1100, 760);
  Pump();
  EXPECT_EQ(dialog->size(), window->Container().size());

  // The size from the 1100 by 760 window is the one to keep once following is turned off.
  const QSize kept = dialog->size();
  window->Menus().ResizableAction()->trigger();
  Pump();
  window->resize(800, 600);
  Pump();
  EXPECT_EQ(dialog->size(), kept);
  // Makes sure that the container did change with the 800 by 600 window; otherwise the check above
  // would pass without testing anything.
  EXPECT_NE(window->Container().size(), kept);

  // Turning the option on again fits the dialog to the container at once, with no further resize
  // of the window.
  window->Menus().ResizableAction()->trigger();
  Pump();
  EXPECT_EQ(dialog->size(), window->Container().size());
}

TEST_F(PanelTest, TheControlGetsTheWindowColourAsItsAmbientBackground) {
  OpenPanel();
  const QColor colour = window->palette().color(QPalette::Window);
  EXPECT_EQ(Dialog()->BackgroundColour(), platform::ui::Rgb(colour.red(), colour.green(), colour.blue()));

  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(200, 220, 240));
  // The new colour reaches the open dialog through the palette change alone, without reopening the
  // feature.
  window->setPalette(palette);
  Pump();
  EXPECT_EQ(Dialog()->BackgroundColour(), platform::ui::Rgb(200, 220, 240));
}

TEST_F(PanelTest, ABadModuleDataFileIsReportedAndThePanelKeepsItsFeature) {
  OpenPanel();
  const QString bad = scratch.filePath(QStringLiteral("bad.json"));
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The array is opened and never closed, so the file exists and can be read but is not valid
  // JSON.
  file.write("{ \"entries\": [ }");
  file.close();

  EXPECT_FALSE(window->OpenFile(bad));
  // Exactly one message, and fatal, because its element is read below.
  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_TRUE(ToQString(prompts.MessageBoxes()[0].text).contains(QStringLiteral("bad.json")));
  // The style may combine buttons and icon, so the icon's bits are masked out before comparing.
  EXPECT_EQ(prompts.MessageBoxes()[0].style & platform::ui::MB_ICONERROR, platform::ui::MB_ICONERROR);
  // The session still names the earlier file, by its absolute path, so a failed open replaces
  // nothing.
  EXPECT_EQ(window->Session()->File(), QFileInfo(SampleFile()).absoluteFilePath());
  EXPECT_TRUE(window->IsShowingControl());
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
}

TEST_F(PanelTest, TheStatusBarSaysWhyTheListIsEmptyOnlyWhileItIs) {
  OpenPanel();
  const QString noLanguages = scratch.filePath(QStringLiteral("no-languages.json"));
  QFile file(noLanguages);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Valid module data with one entry but neither a language list nor texts. It opens successfully,
  // and only the list stays empty.
  file.write(R"({"personality": {"Name": "CPU X"}, "entries": [{"timestamp": "2009-03-07T14:05:09.123",)"
             R"( "eventId": "4302", "hex": "4302FE01C40100000A3B0000"}]})");
  file.close();

  ASSERT_TRUE(window->OpenFile(noLanguages));
  Pump();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("the list stays empty")));

  ASSERT_TRUE(window->OpenFile(SampleFile()));
  Pump();
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
  // The explanation is removed as soon as there are rows again.
  EXPECT_EQ(window->statusBar()->currentMessage(), QString());
}

// A module-data file of one entry with texts in FRENCH and, as given, in ITALIAN only.
QString FrenchItalianModuleData(const QTemporaryDir& folder, const char* italianTexts) {
  const QString file = folder.filePath(QStringLiteral("french-italian.json"));
  QFile data(file);
  // A null string tells the caller that no file was written.
  if (!data.open(QIODevice::WriteOnly)) return QString();
  data.write(R"({"personality": {"Name": "Orvo CX-200 controller"}, "languages": ["FRENCH", "ITALIAN"],)"
             R"( "entries": [{"timestamp": "2021-06-01T08:00:00", "eventId": "1A01", "hex": "1A0101000000000000000000",)"
             R"( "texts": {"FRENCH": {"short": "Démarrage du contrôleur"}, "ITALIAN": )");
  // The argument is inserted as the value of "ITALIAN", so it has to be a complete JSON object.
  data.write(italianTexts);
  // Closes, in order, the texts, the entry, the list of entries and the whole document.
  data.write("}}]}");
  return file;
}

TEST_F(PanelTest, TheStatusBarSaysWhichLanguagesAFileOffersWhenNoneWillDo) {
  PanelOptions options;
  options.file = FrenchItalianModuleData(scratch, R"({"short": "Avvio del controllore"})");
  OpenPanel(options);
  // The control finds neither its own language nor a stand-in and reads nothing.
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(window->statusBar()->currentMessage(),
            QStringLiteral("No event texts in ENGLISH: the module data offers FRENCH, ITALIAN and no fallback "
                           "language; the list stays empty."));
  // The whole reason fits in the status bar of the panel's window, and is its tooltip.
  EXPECT_LE(window->statusBar()->fontMetrics().horizontalAdvance(window->statusBar()->currentMessage()),
            window->statusBar()->width() - 2 * window->statusBar()->style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
  // The language label is hidden while this message stands and comes back with the rows further
  // down.
  EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("languageLabel"))->isVisible());
  EXPECT_EQ(window->statusBar()->toolTip(), window->statusBar()->currentMessage());

  // The file is not opened again: choosing a language that it offers is enough to fill the list
  // and clear the message.
  window->Menus().LanguageAction(QStringLiteral("ITALIAN"))->trigger();
  Pump();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0][3], QStringLiteral("Avvio del controllore"));
  EXPECT_EQ(window->statusBar()->currentMessage(), QString());
  EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("languageLabel"))->isVisible());

  // GERMAN is not in the file either, so switching away from a working language empties the list
  // and brings the message back.
  window->Menus().LanguageAction(QStringLiteral("GERMAN"))->trigger();
  Pump();
  EXPECT_TRUE(Rows().empty());
  // In the control's language, as the panel's own texts are.
  EXPECT_EQ(window->statusBar()->currentMessage(),
            QStringLiteral("Keine Ereignistexte in GERMAN: Die Moduldaten bieten FRENCH, ITALIAN und keine "
                           "Ersatzsprache; die Liste bleibt leer."));
  // Measured again, because the German sentence has a width of its own.
  EXPECT_LE(window->statusBar()->fontMetrics().horizontalAdvance(window->statusBar()->currentMessage()),
            window->statusBar()->width() - 2 * window->statusBar()->style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
}

// A log saved in a language the control does not start in opens with its entries, in the log's
// language, without the user choosing it.
TEST_F(PanelTest, ASavedLogOpensInItsOwnLanguage) {
  PanelOptions options;
  options.file = FrenchItalianModuleData(
      scratch, R"({"short": "Avvio del controllore", "long": "Avvio del controllore\r\ndopo la manutenzione"})");
  OpenPanel(options);
  window->Menus().LanguageAction(QStringLiteral("ITALIAN"))->trigger();
  Pump();
  ASSERT_EQ(Rows().size(), 1u);
  const QString log = scratch.filePath(QStringLiteral("italian.txt"));
  // The log is written while the list shows Italian, so that is the language it carries.
  ASSERT_TRUE(window->ExportTo(ExportFormat::Utf8Text, log));
  window->Menus().LanguageAction(QStringLiteral("ENGLISH"))->trigger();
  Pump();
  // Shows that the panel is back in a language without texts. The row expected after opening the
  // log can then come neither from the old list nor from a language left selected.
  ASSERT_TRUE(Rows().empty());

  ASSERT_TRUE(window->OpenFile(log));
  Pump();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0][3], QStringLiteral("Avvio del controllore"));
  EXPECT_EQ(window->statusBar()->currentMessage(), QString());
}

TEST_F(PanelTest, StartingOnAMissingFileReportsItAndOffersToOpenAnother) {
  PanelOptions options;
  options.file = scratch.filePath(QStringLiteral("missing.json"));
  OpenPanel(options);
  // One message from the start itself, with the missing file's name.
  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_TRUE(ToQString(prompts.MessageBoxes()[0].text).contains(QStringLiteral("missing.json")));
  // Without a file that opened there is no session at all, unlike a closed feature, which keeps
  // its session. Code that uses Session() has to allow for null in this state.
  EXPECT_EQ(window->Session(), nullptr);
  EXPECT_FALSE(window->IsShowingControl());
  EXPECT_EQ(window->Placeholder().CurrentReason(), CFeaturePlaceholder::Reason::NoModuleData);
  EXPECT_TRUE(window->Placeholder().Message().contains(QStringLiteral("missing.json")));

  // The same window creates its first session here, so a failed start does not require a new
  // window.
  EXPECT_TRUE(window->OpenFile(SampleFile()));
  Pump();
  EXPECT_TRUE(window->IsShowingControl());
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
}

TEST_F(PanelTest, AMissingLanguageModuleIsReportedAndThePanelKeepsRunning) {
  OpenPanel();
  // A shared folder without language modules.
  orvo::test::CSettingsSandbox::SetSharedPath(platform::ui::ToU16(scratch.path()));
  window->Menus().LanguageAction(QStringLiteral("FRENCH"))->trigger();
  Pump();
  // The shared path is a setting outside this window. It is put back before the first assertion,
  // since a fatal one would leave the test at once and the changed path would remain.
  orvo::test::CSettingsSandbox::SetSharedPath(
      platform::FromUtf8(orvo::test::CSettingsSandbox::DefaultSharedFolder().string()));

  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_EQ(ToQString(prompts.MessageBoxes()[0].caption), QStringLiteral("Language Resource DLL Error in module VELMIRA"));
  // The choice of French stands although its module is missing: the control's own texts come from
  // the module, the event texts from the module data.
  EXPECT_EQ(window->LanguageName(), QStringLiteral("FRENCH"));
  EXPECT_TRUE(window->IsShowingControl());
  // The texts stay English; the rows are read again in French.
  EXPECT_EQ(TextOf(kSaveButton), QStringLiteral("Save"));
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(kSampleEntries));
}

TEST_F(PanelTest, OpenedFilesAreRememberedAsRecentFiles) {
  OpenPanel();
  // The menu stores absolute paths, so the sample's path is made absolute before comparing.
  const QString sample = QFileInfo(SampleFile()).absoluteFilePath();
  QMenu* recent = window->Menus().RecentMenu();
  ASSERT_FALSE(recent->actions().isEmpty());
  EXPECT_EQ(recent->actions().first()->data().toString(), sample);
  // The first window is destroyed before the next one is opened, so the list can only come from
  // the settings.
  window.reset();

  // The next run finds the list in the same settings.
  OpenPanel();
  const QList<QAction*> entries = window->Menus().RecentMenu()->actions();
  EXPECT_EQ(entries.first()->data().toString(), sample);
  // The sample has now been opened twice. A single entry shows that opening a known file again
  // does not add a second one.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [&](QAction* action) { return action->data().toString() == sample; }),
            1);
}

TEST_F(PanelTest, TheScreenshotIsTheWindowAsShown) {
  OpenPanel();
  // A relative name, so the picture lands in the working directory and not in the scratch folder.
  const QString file = QStringLiteral("panel_window_screenshot.png");
  const platform::CExpected<void> saved = window->SaveScreenshot(file);
  ASSERT_TRUE(saved) << saved.Error();
  const QImage picture(file);
  ASSERT_FALSE(picture.isNull());
  // The window's size is in device-independent pixels and the picture's in real ones: at a ratio
  // of 2, a window 800 wide gives a picture 1600 wide.
  EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatio());
  // Not a blank picture: the list's text is drawn.
  const QRgb first = picture.pixel(0, 0);
  bool varied = false;
  // Compares every seventh pixel in both directions with the corner pixel and stops at the first
  // that differs. A picture of 800 by 600 needs at most 115 times 86 reads.
  for (int y = 0; y < picture.height() && !varied; y += 7) {
    for (int x = 0; x < picture.width() && !varied; x += 7) varied = picture.pixel(x, y) != first;
  }
  EXPECT_TRUE(varied);
}

}  // namespace
}  // namespace orvo::panel::testing
