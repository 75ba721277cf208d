/*
 * Runs the panel's main window: it loads a module-data file or event log, starts a feature session
 * that places the control in the container, and keeps the menus, status bar, find bar, buffer
 * views and help in step with it. Much of the code turns on the state of `session`: null when
 * nothing could be started, closed when the data is still held, or open. Opening, closing and
 * reopening run through ShowFeatureState, which chooses the page and refreshes what depends on
 * that state. Menu commands arrive through the IPanelCommands methods, and file changes through
 * the file watch.
 */
#include "host/panel/panel_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTranslator>
#include <QVBoxLayout>

#include "host/container/embedded_control.h"
#include "host/container/toolbox_picture.h"
#include "host/events/language_log_labels.h"
#include "host/events/viewable_data.h"
#include "host/panel/buffer_views.h"
#include "host/panel/control_container.h"
#include "host/panel/event_clipboard.h"
#include "host/panel/event_list.h"
#include "host/panel/feature_placeholder.h"
#include "host/panel/file_reload_watch.h"
#include "host/panel/find_bar.h"
#include "host/panel/help_topic.h"
#include "host/panel/help_window.h"
#include "host/panel/panel_translations.h"
#include "host/panel/save_folder.h"
#include "interfaces/data_objects.h"
#include "interfaces/list_columns.h"
#include "platform/file/safe_save.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_image.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToQString;
using platform::ui::ToU16;

const QString kTitle = QStringLiteral("Orvo Panel");
// These are the keys in the user's preferences file; under a changed key the value already stored
// would no longer be found.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kLastFolderKey = QStringLiteral("lastFolder");
const QString kWatchFileKey = QStringLiteral("watchFile");

// Rounds of event handling that let the control's posted messages and the repaints run.
constexpr int kSettleRounds = 4;
constexpr int kStatusMilliseconds = 10000;

std::filesystem::path FilePath(const QString& file) { return std::filesystem::path(file.toStdString()); }

// The window shows the control's toolbox picture as its icon; without one it keeps Qt's own.
void ShowControlIcon(QWidget& window) {
  auto picture = host::LoadToolboxPicture(host::CEmbeddedControl::kProgId);
  if (!picture) return;
  window.setWindowIcon(
      QIcon(platform::ui::ToQPixmap(platform::ui::Image{picture->width, picture->height, std::move(picture->pixels)})));
}

// What a module-data file or a saved event log serves, as orvo-diag reads either; a file that is
// neither is told in the control's language.
platform::CExpected<host::ModuleData> LoadFeatureData(const QString& file, const QString& language) {
  return events::LoadViewableData(FilePath(file), events::LoadEventLogLabels(events::SharedModuleFolder()),
                                  ToU16(language));
}

// An event as the user tells it apart from the others after the file changed.
struct EventKey {
  // Together these find the event again after a reading. A row number would not do, since new
  // events shift the rows.
  QString time;
  QString date;
  std::u16string eventId;
};

}  // namespace

// The order of the body matters: settings and preferences are read first, then the widgets and
// menus that show them are built, and OpenFile comes after these because it uses the menus, views,
// labels and watch.
CPanelWindow::CPanelWindow(platform::ui::CQtBackend& windowBackend, const PanelOptions& options,
                           std::unique_ptr<CPanelPreferences> panelPreferences)
    : backend(windowBackend),
      helpFolderOption(options.helpFolder),
      applicationFolder(QCoreApplication::applicationDirPath()),
      preferences(std::move(panelPreferences)),
      recentFiles(std::make_unique<CRecentFiles>(*preferences)),
      translator(std::make_unique<QTranslator>()),
      qtTranslator(std::make_unique<QTranslator>()) {
  setObjectName(QStringLiteral("panelWindow"));
  setWindowTitle(kTitle);
  ShowControlIcon(*this);
  featureSettings.extended = options.extended;
  // Without the option the language stays as FeatureSettings has it; LanguageName reads an empty
  // one as ENGLISH.
  if (options.language) featureSettings.language = ToU16(*options.language);
  lastFolder = preferences->Text(kLastFolderKey, QDir::currentPath());
  watchFile = preferences->Flag(kWatchFileKey, true);
  // A screenshot is no use of the files it shows: they stay out of the recent files and folder.
  rememberFiles = !options.screenshot;
  backend.SetSaveFolder(SaveFolder(lastFolder, applicationFolder));

  auto* centre = new QWidget(this);
  pages = new QStackedWidget(centre);
  container = new CControlContainer(pages);
  // The container can be resized before the first session exists, hence the test. ShowFeatureState
  // later places the control at the size reached by then.
  container->SetResizeHandler([this](QSize size) {
    if (session) session->Place(size);
  });
  placeholder = new CFeaturePlaceholder(pages);
  // The placeholder's action depends on its reason: a closed feature starts again on the data
  // still held, otherwise the user is asked for a file.
  placeholder->SetActionHandler([this](CFeaturePlaceholder::Reason reason) {
    if (reason == CFeaturePlaceholder::Reason::FeatureClosed)
      ReopenFeature();
    else
      OpenModuleData();
  });
  pages->addWidget(container);
  pages->addWidget(placeholder);
  findBar = new CFindBar(centre);
  findBar->SetFindHandler([this](SearchDirection direction) { Find(direction); });
  findBar->SetShownHandler([this](bool shown) { MakeRoomForFindBar(shown); });
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The stretch gives the pages the spare height, while the find bar keeps its own.
  layout->addWidget(pages, 1);
  layout->addWidget(findBar);
  setCentralWidget(centre);
  helpWindow = new CHelpWindow(this);

  fileWatch = new CFileReloadWatch(this);
  // The choice is tested again here, so a change reported after the user has switched watching off
  // does nothing.
  fileWatch->SetChangeHandler([this] {
    if (watchFile) ReloadFile();
  });

  // The menus show what they are told, so they get the present choices right after they are built.
  // Their texts follow in ApplyLanguage.
  menus = std::make_unique<CPanelMenus>(*menuBar(), *this);
  menus->ShowAccess(featureSettings.extended);
  menus->ShowResizable(featureSettings.resizable);
  menus->ShowWatchFile(watchFile);
  menus->ShowRecentFiles(recentFiles->Files());
  BuildStatusBar();
  // Set before OpenFile, whose RememberFolder already saves, so that a failure of that first save
  // is shown.
  preferences->SetSaveFailureHandler([this](const std::string& reason) {
    statusBar()->showMessage(tr("The preferences cannot be saved in %1: %2")
                                 .arg(QDir::toNativeSeparators(QString::fromStdString(preferences->File().string())),
                                      QString::fromStdString(reason)),
                             kStatusMilliseconds);
  });
  // The views get a way to ask for the session, not a pointer to it, because OpenFile replaces the
  // session object.
  views = std::make_unique<CBufferViews>(
      CBufferViews::Places{this, centre, layout, 0, statusBar(), menus->EditMenu(), menus->ViewMenu()},
      *preferences, [this] { return session.get(); });
  // This size holds on a first start: restoreGeometry leaves the window alone when given empty
  // bytes.
  resize(900, 640);
  restoreGeometry(preferences->Bytes(kGeometryKey));

  backend.RegisterHostWindow(this, this);
  // Comes before OpenFile, so that a failure there already appears in the chosen language.
  ApplyLanguage();
  OpenFile(options.file.value_or(DefaultModuleDataFile(applicationFolder)));
  // A picture of the docks beside the control needs more room than the window's first size.
  if (options.screenshot && (options.show.contains(QStringLiteral("conditions")) || options.show.contains(QStringLiteral("figures"))))
    resize(1280, 960);
  // Both options come after the file is open. --view is applied last, on top of what --show has
  // chosen.
  if (!options.show.isEmpty()) views->ShowOnly(options.show);
  if (options.view && !views->ApplyView(*options.view)) Report(CBufferViews::tr("There is no saved view named %1.").arg(*options.view));
}

CPanelWindow::~CPanelWindow() {
  // The handler captures this window and writes to its status bar, so it is taken away before
  // anything is torn down.
  preferences->SetSaveFailureHandler(nullptr);
  // The control goes before the widgets it lives in.
  session.reset();
  // The views were given a reference to the preferences and a callback that reads `session`, so
  // they end here, while both members still exist.
  views.reset();
  backend.RegisterHostWindow(this, nullptr);
  backend.SetSaveFolder(QString());
  QCoreApplication::removeTranslator(translator.get());
  QCoreApplication::removeTranslator(qtTranslator.get());
}

// The file is read before the old session is touched, so one that cannot be read leaves the open
// feature running. A control that fails to start comes after the old session has ended, so that
// failure leaves no session at all. Returns true only when the new session was started.
bool CPanelWindow::OpenFile(const QString& file) {
  platform::CExpected<host::ModuleData> loaded = LoadFeatureData(file, LanguageName());
  if (!loaded) {
    const QString error = QString::fromStdString(loaded.Error());
    Report(error);
    // The placeholder shows this text only when there is no session. While one is loaded, the
    // message box alone tells of the failure.
    if (!session) openFailure = error;
    ShowFeatureState();
    return false;
  }
  auto data = std::make_shared<const host::ModuleData>(std::move(*loaded));
  // `data` is moved into the session below, so a second owner is kept for the views.
  const std::shared_ptr<const host::ModuleData> whole = data;

  // The old feature ends before the new control moves into the container.
  session.reset();
  // The placeholder may still be in front. If the control fails to start, ShowFeatureState turns
  // back to it.
  pages->setCurrentWidget(container);
  // Works on a copy, so that the colour of the moment does not become part of the lasting
  // settings; later changes of it reach the session through changeEvent.
  FeatureSettings settings = featureSettings;
  settings.backColour = AmbientColour();
  SessionHandlers handlers;
  handlers.showHelp = [this](std::int32_t context) { ShowHelpTopic(context); };
  handlers.showStatus = [this](const QString& text) { statusBar()->showMessage(text, kStatusMilliseconds); };
  try {
    // The path is made absolute because ReloadFile and WatchOpenFile use it later, when the
    // current folder may be another.
    session = std::make_unique<CFeatureSession>(QFileInfo(file).absoluteFilePath(), std::move(data), backend,
                                                *container, settings, std::move(handlers));
  } catch (const CPanelError& error) {
    openFailure = QString::fromUtf8(error.what());
    // The session is null here, so this ends the watch on the earlier file.
    WatchOpenFile();
    ShowFeatureState();
    Report(openFailure);
    return false;
  }
  openFailure.clear();
  views->Start(whole);
  ShowStale(QString());
  KeepControlWhole();
  if (rememberFiles) recentFiles->Add(file);
  // RememberFolder tests rememberFiles itself.
  RememberFolder(file);
  menus->ShowRecentFiles(recentFiles->Files());
  WatchOpenFile();
  ShowFeatureState();
  return true;
}

// Exports what the control's list shows, read from its dialog. The bytes are complete in memory
// before the file is written, so a failure while gathering them leaves an existing file as it was.
// Returns true only after the file is written.
bool CPanelWindow::ExportTo(ExportFormat format, const QString& file) {
  if (!session || !session->IsOpen()) return false;
  CEventList list(session->Dialog());
  std::string bytes;
  try {
    bytes = ExportBytes(format, list, *session, backend);
  } catch (const CPanelError& error) {
    Report(QString::fromUtf8(error.what()));
    return false;
  }
  const platform::CExpected<void> saved = platform::file::SaveWholeFile(FilePath(file), bytes);
  if (!saved) {
    Report(tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(file), QString::fromStdString(saved.Error())));
    return false;
  }
  RememberFolder(file);
  statusBar()->showMessage(tr("Exported to %1").arg(QDir::toNativeSeparators(file)), kStatusMilliseconds);
  return true;
}

// Searches from the marked row, so that repeated calls move from hit to hit, because a hit becomes
// the marked row. Returns true when a row was found and selected.
bool CPanelWindow::Find(SearchDirection direction) {
  if (!session || !session->IsOpen()) return false;
  CEventList list(session->Dialog());
  const CEventSearch search(list, &session->Data());
  const std::optional<SearchHit> hit = search.Find(findBar->Text(), list.MarkedRow(), direction);
  if (!hit) {
    findBar->ShowResult(FindOutcome::NotFound);
    return false;
  }
  // Going Next from row 8 to a hit in row 2 means the search passed the end and went on from the
  // top, which the bar says; Previous wraps the other way, to the bottom.
  if (!hit->wrapped)
    findBar->ShowResult(FindOutcome::Found);
  else
    findBar->ShowResult(direction == SearchDirection::Next ? FindOutcome::WrappedToTop : FindOutcome::WrappedToBottom);
  // The row is clicked as the user clicks it, which takes the keyboard into the list; a search
  // from the bar goes on in the bar.
  const bool fromBar = findBar->HasKeyboard();
  // Whether the bar had the keyboard is asked before this click, since the click moves it.
  list.SelectRow(hit->row);
  if (fromBar) findBar->KeepKeyboard();
  return true;
}

// Reads the open file again within the same session and puts the mark back on the event it was on.
// Both the Reload command and the file watch end up here, and with a closed feature it does
// nothing.
void CPanelWindow::ReloadFile() {
  if (!session || !session->IsOpen()) return;
  platform::CExpected<host::ModuleData> loaded = LoadFeatureData(session->File(), LanguageName());
  // A file caught half written is read again at its next change; until then the rows shown are
  // those of the last good reading, and the user is told so.
  if (!loaded) {
    // Returning here leaves the session, its data and the file watch as they are, so a later
    // change gets another try.
    ShowStale(QString::fromStdString(loaded.Error()));
    return;
  }
  ShowStale(QString());
  CEventList list(session->Dialog());
  const int marked = list.MarkedRow();
  std::optional<EventKey> key;
  // EventIdText takes no row and speaks for the marked one. That is why the search below must
  // select a row before it can compare the ID.
  if (marked >= 0) key = EventKey{list.Cell(marked, list_columns::kTime), list.Cell(marked, list_columns::kDate), list.EventIdText()};
  // The views receive the new data before the session makes the control read again.
  views->Serve(std::make_shared<const host::ModuleData>(std::move(*loaded)));
  session->Reload();
  // Lets the messages posted during the reload run, so that the list is filled before its rows are
  // compared.
  QCoreApplication::sendPostedEvents();
  CEventList reread(session->Dialog());
  // Tells whether the loop moved the mark. Only then must the first row be selected again if the
  // event is not found.
  bool tried = false;
  bool kept = false;
  // Time and date sift the rows cheaply, and the ID settles it. If rows 3 and 4 share time and
  // date but the key's ID belongs to row 4, row 3 is selected and rejected, then row 4 is selected
  // and ends the loop. Without a key the loop does not run.
  for (int row = 0; key && !kept && row < reread.RowCount(); ++row) {
    if (reread.Cell(row, list_columns::kTime) != key->time || reread.Cell(row, list_columns::kDate) != key->date) continue;
    reread.SelectRow(row);
    tried = true;
    kept = reread.EventIdText() == key->eventId;
  }
  // An event that is gone leaves the first row marked, as the reading left it.
  if (tried && !kept) reread.SelectRow(0);
  WatchOpenFile();
  ShowFeatureState();
}

// Ends the control but keeps the session with its file and data, from which ReopenFeature starts
// again.
void CPanelWindow::CloseFeature() {
  if (!session || !session->IsOpen()) return;
  session->Close();
  ShowFeatureState();
}

void CPanelWindow::ReopenFeature() {
  if (!session || session->IsOpen()) return;
  pages->setCurrentWidget(container);
  try {
    session->Reopen();
  } catch (const CPanelError& error) {
    // The session is still closed after a failure, so this brings the placeholder back before the
    // message box appears.
    ShowFeatureState();
    Report(QString::fromUtf8(error.what()));
    return;
  }
  KeepControlWhole();
  ShowFeatureState();
}

bool CPanelWindow::IsShowingControl() const { return pages->currentWidget() == container; }

// A session's own language goes before the setting, which counts only until a session exists.
QString CPanelWindow::LanguageName() const {
  if (session) return ToQString(session->Language());
  return featureSettings.language.empty() ? QStringLiteral("ENGLISH") : ToQString(featureSettings.language);
}

// The folder given on the command line is used unchecked. Otherwise it is looked up at each call,
// so it follows the file that is open at the time.
std::optional<QString> CPanelWindow::HelpFolder() const {
  if (helpFolderOption) return helpFolderOption;
  return DefaultHelpFolder(session ? session->File() : QString(), applicationFolder);
}

// A hidden window is shown first, as its layout is completed only then. Several rounds are needed
// because handling one message can post further ones.
QImage CPanelWindow::Screenshot() {
  if (!isVisible()) show();
  for (int round = 0; round < kSettleRounds; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  return grab().toImage();
}

platform::CExpected<void> CPanelWindow::SaveScreenshot(const QString& file) {
  // Encoded in memory first, so that only a complete picture goes to the file.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !Screenshot().save(&buffer, "PNG"))
    return platform::Failure{"the picture cannot be encoded as PNG"};
  return platform::file::SaveWholeFile(FilePath(file), std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

void CPanelWindow::OpenModuleData() {
  const QString file = QFileDialog::getOpenFileName(
      this, tr("Open module data or a saved event log"), lastFolder,
      tr("Module data and event logs (*.json *.txt);;Module data (*.json);;Saved event logs (*.txt);;All files (*)"));
  // A cancelled dialog gives an empty name and leaves everything as it was.
  if (!file.isEmpty()) OpenFile(file);
}

void CPanelWindow::OpenRecentFile(const QString& file) {
  // The entry is dropped only when the file is gone. One that exists but cannot be opened stays in
  // the menu for another try.
  if (OpenFile(file) || QFileInfo::exists(file)) return;
  recentFiles->Remove(file);
  menus->ShowRecentFiles(recentFiles->Files());
}

void CPanelWindow::ClearRecentFiles() {
  recentFiles->Clear();
  menus->ShowRecentFiles(recentFiles->Files());
}

void CPanelWindow::Reload() { ReloadFile(); }

// Closing goes through closeEvent, which saves the window's geometry.
void CPanelWindow::Quit() { close(); }

void CPanelWindow::SelectLanguage(const QString& language) {
  // Kept in the settings as well, so that the next session starts with it. The session is told
  // before ApplyLanguage runs, because LanguageName asks the session first.
  featureSettings.language = ToU16(language);
  if (session) session->SetLanguage(featureSettings.language);
  ApplyLanguage();
  // The control's texts are in another language now, so its smallest size is asked for again.
  KeepControlWhole();
  ShowFeatureState();
}

void CPanelWindow::AskLanguage() {
  bool confirmed = false;
  const QString language =
      QInputDialog::getText(this, tr("Language"), tr("Language name (the control compares it exactly, e.g. KOREAN):"),
                            QLineEdit::Normal, LanguageName(), &confirmed);
  if (confirmed && !language.isEmpty()) {
    SelectLanguage(language);
    return;
  }
  // After a cancelled or empty answer the language is unchanged, so the menu's mark is set back to
  // the one in force.
  menus->ShowLanguage(LanguageName());
}

void CPanelWindow::SelectAccess(bool extended) {
  // The choice is kept for later sessions even if the present one fails to take it.
  // ShowFeatureState runs in either case and shows whatever state the session is left in.
  featureSettings.extended = extended;
  if (session) {
    try {
      session->SetExtended(extended);
    } catch (const CPanelError& error) {
      Report(QString::fromUtf8(error.what()));
    }
  }
  ShowFeatureState();
}

void CPanelWindow::SelectResizable(bool resizable) {
  featureSettings.resizable = resizable;
  if (session) session->SetResizable(resizable);
  KeepControlWhole();
}

void CPanelWindow::ShowHelp() {
  if (session && session->IsOpen()) session->ShowFeatureHelp();
}

void CPanelWindow::ShowAbout() {
  // The box is given HTML, so the version and the translated description are escaped and a "<" or
  // "&" in them appears as written.
  QMessageBox::about(this, tr("About Orvo Panel"),
                     QStringLiteral("<p><b>Orvo Panel</b></p><p>") + AboutVersion().toHtmlEscaped() +
                         QStringLiteral("</p><p>") +
                         tr("The reference host panel of the Orvo diagnostic buffer viewer. It embeds the "
                            "diagnostic control, serves a controller module's data from a module-data file, "
                            "and gives the control its help service.")
                             .toHtmlEscaped() +
                         QStringLiteral("</p>"));
}

QString CPanelWindow::AboutVersion() { return tr("Version %1").arg(QStringLiteral(ORVO_VERSION)); }

void CPanelWindow::ExportList(ExportFormat format) {
  if (!session || !session->IsOpen()) return;
  platform::ui::SaveFileRequest request;
  request.owner = backend.WrapWidget(this);
  // A bar separates the description from its pattern and two bars end the list: the suffix "csv"
  // would give "...|*.csv||".
  request.filter = ToU16(ExportFilter(format) + QStringLiteral("|*.") + ExportSuffix(format) + QStringLiteral("||"));
  request.defaultExtension = ToU16(ExportSuffix(format));
  // The initial name carries its folder, so the dialog opens there with "EventLog" and the
  // format's suffix filled in.
  request.initialName = ToU16(QDir(SaveFolder(lastFolder, applicationFolder))
                                  .filePath(QStringLiteral("EventLog.") + ExportSuffix(format)));
  request.flags = platform::ui::OFN_OVERWRITEPROMPT;
  const std::optional<std::u16string> file = backend.GetSaveFileName(request);
  if (file) ExportTo(format, ToQString(*file));
}

void CPanelWindow::ShowFindBar() {
  if (session && session->IsOpen()) findBar->Open();
}

void CPanelWindow::MakeRoomForFindBar(bool shown) {
  // The bar takes its room from the window, not from the control: a control made lower would lay
  // its detail box out anew and could need scroll bars it did not need before.
  if (isMaximized() || isFullScreen()) {
    // Such a window keeps its size, so no room is added. Zero makes a later closing of the bar
    // take nothing away.
    findBarRoom = 0;
    return;
  }
  if (shown) {
    // The height added is remembered, so that closing removes exactly that much: with a hint of
    // 36, a window 640 high grows to 676 and returns to 640, even if the hint has changed
    // meanwhile.
    findBarRoom = findBar->sizeHint().height();
    resize(width(), height() + findBarRoom);
  } else if (findBarRoom > 0) {
    resize(width(), height() - findBarRoom);
    findBarRoom = 0;
  }
}

void CPanelWindow::FindAgain(SearchDirection direction) {
  // Without a text there is nothing to repeat, so the user is asked for one.
  if (findBar->Text().isEmpty()) {
    ShowFindBar();
    return;
  }
  Find(direction);
}

void CPanelWindow::CopyEvent() {
  if (!session || !session->IsOpen()) return;
  const QString text = MarkedEventText(CEventList(session->Dialog()));
  // An empty text leaves the clipboard's present content alone.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void CPanelWindow::CopyList() {
  if (!session || !session->IsOpen()) return;
  QApplication::clipboard()->setText(ListText(CEventList(session->Dialog())));
}

void CPanelWindow::SelectWatchFile(bool watch) {
  watchFile = watch;
  preferences->SetFlag(kWatchFileKey, watch);
  preferences->Save();
  WatchOpenFile();
}

std::optional<platform::ui::LResult> CPanelWindow::HandleMessage(const platform::ui::Message& message) {
  // WM_COMMAND carries the command in the low word of wParam; the high word can hold other bits
  // and is left out. No value means the message was not handled here, while 0 after closing means
  // it was.
  if (message.code != platform::ui::WM_COMMAND || platform::ui::LoWord(message.wParam) != kCloseCommand)
    return std::nullopt;
  CloseFeature();
  return 0;
}

void CPanelWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A palette change can arrive while there is no session; the next one picks up the colour in
  // OpenFile.
  if (event->type() == QEvent::PaletteChange && session) session->SetBackColour(AmbientColour());
}

void CPanelWindow::closeEvent(QCloseEvent* event) {
  // The geometry is stored on closing alone, so a window destroyed without being closed does not
  // keep it.
  preferences->SetBytes(kGeometryKey, saveGeometry());
  preferences->Save();
  QMainWindow::closeEvent(event);
}

// Swaps the translators only when the language has changed, but sets the texts at every call.
// LanguageName must already give the new language.
void CPanelWindow::ApplyLanguage() {
  const QString language = LanguageName();
  if (language != translatedLanguage) {
    translatedLanguage = language;
    // Taken out before loading, since load replaces a translator's content. The two are installed
    // independently, so one may be missing; for ENGLISH neither loads and the source texts show.
    QCoreApplication::removeTranslator(translator.get());
    QCoreApplication::removeTranslator(qtTranslator.get());
    if (LoadPanelTranslation(*translator, language, applicationFolder))
      QCoreApplication::installTranslator(translator.get());
    if (LoadQtTranslation(*qtTranslator, language)) QCoreApplication::installTranslator(qtTranslator.get());
  }
  menus->ApplyTexts();
  if (views) views->ApplyTexts();
  findBar->ApplyTexts();
  ApplyStaleTexts();
  helpWindow->ApplyTexts();
}

void CPanelWindow::WatchOpenFile() {
  // An empty name stands for no file to watch. The file of a closed feature is still watched, but
  // ReloadFile ignores its changes.
  fileWatch->Watch(watchFile && session ? session->File() : QString());
}

void CPanelWindow::RememberFolder(const QString& file) {
  if (!rememberFiles) return;
  lastFolder = QFileInfo(file).absolutePath();
  preferences->SetText(kLastFolderKey, lastFolder);
  preferences->Save();
  // The backend holds its own save folder, so it must be told whenever lastFolder changes.
  backend.SetSaveFolder(SaveFolder(lastFolder, applicationFolder));
}

void CPanelWindow::BuildStatusBar() {
  moduleLabel = new QLabel(this);
  moduleLabel->setObjectName(QStringLiteral("moduleLabel"));
  accessLabel = new QLabel(this);
  accessLabel->setObjectName(QStringLiteral("accessLabel"));
  languageLabel = new QLabel(this);
  languageLabel->setObjectName(QStringLiteral("languageLabel"));
  staleLabel = new QLabel(this);
  staleLabel->setObjectName(QStringLiteral("staleLabel"));
  // The order here is the order in the bar. Plain text is set because module, file and language
  // names come from outside and could otherwise be taken for markup.
  for (QLabel* label : {staleLabel, moduleLabel, accessLabel, languageLabel}) {
    label->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(label);
  }
  staleLabel->hide();
}

// An empty failure takes the mark away. Otherwise the label's tooltip keeps the reason after the
// message has been replaced.
void CPanelWindow::ShowStale(const QString& failure) {
  staleFailure = failure;
  staleLabel->setVisible(!failure.isEmpty());
  ApplyStaleTexts();
  if (failure.isEmpty()) return;
  // No time limit is given, so the message stays until another replaces it.
  statusBar()->showMessage(tr("The file cannot be read again; the list shows its last reading. %1").arg(failure));
}

// Separate from ShowStale so that ApplyLanguage can renew the label without changing the state.
// The reason itself stays in the language it was made in.
void CPanelWindow::ApplyStaleTexts() {
  staleLabel->setText(tr("Stale"));
  staleLabel->setToolTip(staleFailure);
}

void CPanelWindow::ShowHelpTopic(std::int32_t context) {
  helpWindow->ShowTopic(FindHelpTopic(context, HelpFolder(), session ? &session->Data() : nullptr, LanguageName()));
}

void CPanelWindow::KeepControlWhole() {
  if (!session) return;
  const std::optional<QSize> smallest = session->SmallestSize();
  // When the session gives no size, the container keeps its earlier minimum.
  if (smallest) container->setMinimumSize(*smallest);
}

// Works out what the window shows from the session, the settings and openFailure, so callers
// change those first and call this afterwards.
void CPanelWindow::ShowFeatureState() {
  const bool open = session && session->IsOpen();
  if (open) {
    pages->setCurrentWidget(container);
    // The resize handler runs only when the size changes, so a control that has just started is
    // given the present size here.
    session->Place(container->size());
  } else if (session) {
    placeholder->SetReason(CFeaturePlaceholder::Reason::FeatureClosed,
                           tr("The module data stays loaded: %1").arg(QDir::toNativeSeparators(session->File())));
    pages->setCurrentWidget(placeholder);
  } else {
    placeholder->SetReason(CFeaturePlaceholder::Reason::NoModuleData, openFailure);
    pages->setCurrentWidget(placeholder);
  }
  if (!open) findBar->Close();
  menus->ShowFeatureOpen(open);
  views->ShowFeatureOpen(open);
  menus->ShowLanguage(LanguageName());
  menus->ShowAccess(featureSettings.extended);

  if (session) {
    const QString module = ToQString(session->Data().personality.name);
    // The module "CPU 1" in "plant.json" gives "Orvo Panel - CPU 1 (plant.json)"; without a module
    // name the title is "Orvo Panel - plant.json".
    const QString fileName = QFileInfo(session->File()).fileName();
    setWindowTitle(module.isEmpty() ? kTitle + QStringLiteral(" - ") + fileName
                                    : kTitle + QStringLiteral(" - ") + module + QStringLiteral(" (") + fileName +
                                          QLatin1Char(')'));
    moduleLabel->setText(module.isEmpty() ? fileName : module);
  } else {
    setWindowTitle(kTitle);
    moduleLabel->setText(QString());
  }
  accessLabel->setText(featureSettings.extended ? tr("Extended access") : tr("Standard access"));
  languageLabel->setText(LanguageName());

  // Why the list stays empty is said while it is so, and no longer once a feature is offered.
  // The reason takes the whole width of the status bar while it is shown (the module and the
  // language are in the title and the message), and its whole text is the bar's tooltip where a
  // narrow window still cuts it.
  const QString notOffered = open ? EmptyListReason() : QString();
  for (QLabel* label : {moduleLabel, accessLabel, languageLabel}) label->setVisible(notOffered.isEmpty());
  statusBar()->setToolTip(notOffered);
  if (!notOffered.isEmpty()) {
    // Shown without a time limit, since the reason may last. It is cleared below only if the bar
    // still shows this very text, so that a newer message is not wiped out.
    statusBar()->showMessage(notOffered);
  } else if (!notOfferedMessage.isEmpty() && statusBar()->currentMessage() == notOfferedMessage) {
    statusBar()->clearMessage();
  }
  // The text itself is kept because a change of language gives the same reason other words, and
  // the comparison must use those that were shown.
  notOfferedMessage = notOffered;
}

QString CPanelWindow::EmptyListReason() const {
  // Needs a session; ShowFeatureState asks only while the feature is open. The missing data object
  // is checked first, since without it the languages do not matter.
  if (!session->IsOffered())
    return tr("The module data offers no %1 data object with event-text languages; the list stays empty.")
        .arg(ToQString(session->IsExtended() ? data_objects::kDiagnosticEx : data_objects::kDiagnostic));
  // Once the control has asked for the buffer there is nothing to explain, and the empty text says
  // so.
  if (session->BufferRequested()) return QString();
  QStringList offered;
  for (const std::u16string& language : session->Data().languages) offered.push_back(ToQString(language));
  return tr("No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.")
      .arg(LanguageName(), offered.join(QStringLiteral(", ")));
}

void CPanelWindow::Report(const QString& text) {
  // The window is passed as the owner, so that the box belongs to the panel.
  backend.MessageBox(backend.WrapWidget(this), ToU16(text), ToU16(kTitle),
                     platform::ui::MB_OK | platform::ui::MB_ICONERROR);
}

QColor CPanelWindow::AmbientColour() const { return palette().color(QPalette::Window); }

}  // namespace orvo::panel
