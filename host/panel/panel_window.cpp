#include "host/panel/panel_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>

#include "host/container/embedded_control.h"
#include "host/container/toolbox_picture.h"
#include "host/module_data_file.h"
#include "host/panel/control_container.h"
#include "host/panel/feature_placeholder.h"
#include "host/panel/help_topic.h"
#include "host/panel/help_window.h"
#include "platform/ui/backend.h"
#include "platform/ui/qt/qt_image.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToQString;
using platform::ui::ToU16;

const QString kTitle = QStringLiteral("Orvo Panel");

// Rounds of event handling that let the control's posted messages and the repaints run.
constexpr int kSettleRounds = 4;

std::filesystem::path FilePath(const QString& file) { return std::filesystem::path(file.toStdString()); }

// The window shows the control's toolbox picture as its icon; without one it keeps Qt's own.
void ShowControlIcon(QWidget& window) {
  std::string error;
  auto picture = host::LoadToolboxPicture(host::CEmbeddedControl::kProgId, error);
  if (!picture) return;
  window.setWindowIcon(
      QIcon(platform::ui::ToQPixmap(platform::ui::Image{picture->width, picture->height, std::move(picture->pixels)})));
}

}  // namespace

CPanelWindow::CPanelWindow(platform::ui::CQtBackend& windowBackend, const PanelOptions& options,
                           std::unique_ptr<QSettings> settings)
    : backend(windowBackend),
      helpFolderOption(options.helpFolder),
      applicationFolder(QCoreApplication::applicationDirPath()),
      recentFiles(std::move(settings)) {
  setObjectName(QStringLiteral("panelWindow"));
  setWindowTitle(kTitle);
  ShowControlIcon(*this);
  featureSettings.extended = options.extended;
  if (options.language) featureSettings.language = ToU16(*options.language);

  pages = new QStackedWidget(this);
  container = new CControlContainer(pages);
  container->SetResizeHandler([this](QSize size) {
    if (session) session->Place(size);
  });
  placeholder = new CFeaturePlaceholder(pages);
  placeholder->SetActionHandler([this](CFeaturePlaceholder::Reason reason) {
    if (reason == CFeaturePlaceholder::Reason::FeatureClosed)
      ReopenFeature();
    else
      OpenModuleData();
  });
  pages->addWidget(container);
  pages->addWidget(placeholder);
  setCentralWidget(pages);
  helpWindow = new CHelpWindow(this);

  menus = std::make_unique<CPanelMenus>(*menuBar(), *this);
  menus->ShowAccess(featureSettings.extended);
  menus->ShowResizable(featureSettings.resizable);
  menus->ShowRecentFiles(recentFiles.Files());
  BuildStatusBar();
  resize(900, 640);

  backend.RegisterHostWindow(this, this);
  OpenFile(options.file.value_or(DefaultModuleDataFile(applicationFolder)));
}

CPanelWindow::~CPanelWindow() {
  // The control goes before the widgets it lives in.
  session.reset();
  backend.RegisterHostWindow(this, nullptr);
}

bool CPanelWindow::OpenFile(const QString& file) {
  std::shared_ptr<const host::ModuleData> data;
  try {
    data = std::make_shared<const host::ModuleData>(host::LoadModuleDataFile(FilePath(file)));
  } catch (const host::CModuleDataError& error) {
    Report(QString::fromUtf8(error.what()));
    if (!session) openFailure = QString::fromUtf8(error.what());
    ShowFeatureState();
    return false;
  }

  // The old feature ends before the new control moves into the container.
  session.reset();
  pages->setCurrentWidget(container);
  FeatureSettings settings = featureSettings;
  settings.backColour = AmbientColour();
  SessionHandlers handlers;
  handlers.showHelp = [this](std::int32_t context) { ShowHelpTopic(context); };
  handlers.showStatus = [this](const QString& text) { statusBar()->showMessage(text, 10000); };
  try {
    session = std::make_unique<CFeatureSession>(QFileInfo(file).absoluteFilePath(), std::move(data), backend,
                                                *container, settings, std::move(handlers));
  } catch (const CPanelError& error) {
    openFailure = QString::fromUtf8(error.what());
    ShowFeatureState();
    Report(openFailure);
    return false;
  }
  openFailure.clear();
  recentFiles.Add(file);
  menus->ShowRecentFiles(recentFiles.Files());
  ShowFeatureState();
  return true;
}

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
    ShowFeatureState();
    Report(QString::fromUtf8(error.what()));
    return;
  }
  ShowFeatureState();
}

bool CPanelWindow::IsShowingControl() const { return pages->currentWidget() == container; }

QString CPanelWindow::LanguageName() const {
  if (session) return ToQString(session->Language());
  return featureSettings.language.empty() ? QStringLiteral("ENGLISH") : ToQString(featureSettings.language);
}

std::optional<QString> CPanelWindow::HelpFolder() const {
  if (helpFolderOption) return helpFolderOption;
  return DefaultHelpFolder(session ? session->File() : QString(), applicationFolder);
}

QImage CPanelWindow::Screenshot() {
  if (!isVisible()) show();
  for (int round = 0; round < kSettleRounds; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  return grab().toImage();
}

bool CPanelWindow::SaveScreenshot(const QString& file) { return Screenshot().save(file, "PNG"); }

void CPanelWindow::OpenModuleData() {
  const QString folder = session ? QFileInfo(session->File()).absolutePath() : QDir::currentPath();
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open module data"), folder,
                                                    QStringLiteral("Module data (*.json);;All files (*)"));
  if (!file.isEmpty()) OpenFile(file);
}

void CPanelWindow::OpenRecentFile(const QString& file) {
  if (OpenFile(file) || QFileInfo::exists(file)) return;
  recentFiles.Remove(file);
  menus->ShowRecentFiles(recentFiles.Files());
}

void CPanelWindow::ClearRecentFiles() {
  recentFiles.Clear();
  menus->ShowRecentFiles(recentFiles.Files());
}

void CPanelWindow::Reload() {
  if (session && session->IsOpen()) session->Reload();
}

void CPanelWindow::Quit() { close(); }

void CPanelWindow::SelectLanguage(const QString& language) {
  featureSettings.language = ToU16(language);
  if (session) session->SetLanguage(featureSettings.language);
  ShowFeatureState();
}

void CPanelWindow::AskLanguage() {
  bool confirmed = false;
  const QString language =
      QInputDialog::getText(this, QStringLiteral("Language"),
                            QStringLiteral("Language name (the control compares it exactly, e.g. KOREAN):"),
                            QLineEdit::Normal, LanguageName(), &confirmed);
  if (confirmed && !language.isEmpty()) {
    SelectLanguage(language);
    return;
  }
  menus->ShowLanguage(LanguageName());
}

void CPanelWindow::SelectAccess(bool extended) {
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
}

void CPanelWindow::ShowHelp() {
  if (session && session->IsOpen()) session->ShowFeatureHelp();
}

void CPanelWindow::ShowAbout() {
  QMessageBox::about(this, QStringLiteral("About Orvo Panel"),
                     QStringLiteral("<p><b>Orvo Panel</b></p>"
                                    "<p>The reference host panel of the Orvo diagnostic buffer viewer. It embeds the "
                                    "diagnostic control, serves a controller module's data from a module-data file, "
                                    "and gives the control its help service.</p>"));
}

std::optional<platform::ui::LResult> CPanelWindow::HandleMessage(const platform::ui::Message& message) {
  if (message.code != platform::ui::WM_COMMAND || platform::ui::LoWord(message.wParam) != kCloseCommand)
    return std::nullopt;
  CloseFeature();
  return 0;
}

void CPanelWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && session) session->SetBackColour(AmbientColour());
}

void CPanelWindow::BuildStatusBar() {
  moduleLabel = new QLabel(this);
  moduleLabel->setObjectName(QStringLiteral("moduleLabel"));
  accessLabel = new QLabel(this);
  accessLabel->setObjectName(QStringLiteral("accessLabel"));
  languageLabel = new QLabel(this);
  languageLabel->setObjectName(QStringLiteral("languageLabel"));
  for (QLabel* label : {moduleLabel, accessLabel, languageLabel}) {
    label->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(label);
  }
}

void CPanelWindow::ShowHelpTopic(std::int32_t context) {
  helpWindow->ShowTopic(FindHelpTopic(context, HelpFolder(), session ? &session->Data() : nullptr, LanguageName()));
}

void CPanelWindow::ShowFeatureState() {
  const bool open = session && session->IsOpen();
  if (open) {
    pages->setCurrentWidget(container);
    session->Place(container->size());
  } else if (session) {
    placeholder->SetReason(CFeaturePlaceholder::Reason::FeatureClosed,
                           QStringLiteral("The module data stays loaded: ") + QDir::toNativeSeparators(session->File()));
    pages->setCurrentWidget(placeholder);
  } else {
    placeholder->SetReason(CFeaturePlaceholder::Reason::NoModuleData, openFailure);
    pages->setCurrentWidget(placeholder);
  }
  menus->ShowFeatureOpen(open);
  menus->ShowLanguage(LanguageName());
  menus->ShowAccess(featureSettings.extended);

  if (session) {
    const QString module = ToQString(session->Data().personality.name);
    const QString fileName = QFileInfo(session->File()).fileName();
    setWindowTitle(module.isEmpty() ? kTitle + QStringLiteral(" - ") + fileName
                                    : kTitle + QStringLiteral(" - ") + module + QStringLiteral(" (") + fileName +
                                          QLatin1Char(')'));
    moduleLabel->setText(module.isEmpty() ? fileName : module);
  } else {
    setWindowTitle(kTitle);
    moduleLabel->setText(QString());
  }
  accessLabel->setText(featureSettings.extended ? QStringLiteral("Extended access") : QStringLiteral("Standard access"));
  languageLabel->setText(LanguageName());

  // Why the list stays empty is said while it is so, and no longer once a feature is offered.
  const QString notOffered = open ? EmptyListReason() : QString();
  if (!notOffered.isEmpty()) {
    statusBar()->showMessage(notOffered);
  } else if (!notOfferedMessage.isEmpty() && statusBar()->currentMessage() == notOfferedMessage) {
    statusBar()->clearMessage();
  }
  notOfferedMessage = notOffered;
}

QString CPanelWindow::EmptyListReason() const {
  if (!session->IsOffered())
    return QStringLiteral("The module data offers no %1 data object with event-text languages; the list stays empty.")
        .arg(session->IsExtended() ? QStringLiteral("Diagnostic_Ex") : QStringLiteral("Diagnostic"));
  if (session->BufferRequested()) return QString();
  QStringList offered;
  for (const std::u16string& language : session->Data().languages) offered.push_back(ToQString(language));
  return QStringLiteral("No event texts in %1: the module data offers %2 and no fallback language; the list stays empty.")
      .arg(LanguageName(), offered.join(QStringLiteral(", ")));
}

void CPanelWindow::Report(const QString& text) {
  backend.MessageBox(backend.WrapWidget(this), ToU16(text), ToU16(kTitle),
                     platform::ui::MB_OK | platform::ui::MB_ICONERROR);
}

QColor CPanelWindow::AmbientColour() const { return palette().color(QPalette::Window); }

}  // namespace orvo::panel
