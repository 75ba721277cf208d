/*
 * Puts message boxes and save-file questions either to the user through Qt's dialogs or to a
 * prepared list of answers. Both ways take the same request structures and give the same kinds of
 * result, so callers need not know which is in place. The Qt way first translates the platform's
 * style bits, flags and filter list into Qt's settings and then runs a modal dialog; the scripted
 * way records the request and returns at once.
 */
#include "platform/ui/qt/qt_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/qt_window.h"

namespace platform::ui {
namespace {

// The icon is a number held in these four bits, not a set of flags: 0x30 contains the bits of both
// 0x10 and 0x20. The style is therefore masked and compared whole, so 0x31 gives 0x30, a warning.
constexpr std::uint32_t kIconMask = 0xF0;

QMessageBox::Icon IconOf(std::uint32_t style) {
  switch (style & kIconMask) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Goes up to the top-level window, so that the dialog belongs to it and not to a child control. An
// owner that is null, of another kind or without its widget falls back to the active window.
QWidget* OwnerWidget(IWindow* owner) {
  const auto* window = dynamic_cast<CQtWindow*>(owner);
  if (window && window->Widget()) return window->Widget()->window();
  return QApplication::activeWindow();
}

// The display name without a pattern list of its own at its end.
QString DisplayNameOf(QString name) {
  // "Text Files (*.txt)" becomes "Text Files", and "(*.txt)" alone becomes empty. Parentheses that
  // do not close the name are kept.
  name = name.trimmed();
  const qsizetype open = name.lastIndexOf(QLatin1Char('('));
  if (name.endsWith(QLatin1Char(')')) && open >= 0) name = name.left(open).trimmed();
  return name;
}

}  // namespace

int CQtPrompts::MessageBox(const MessageBoxRequest& request) {
  QMessageBox box(OwnerWidget(request.owner));
  box.setIcon(IconOf(request.style));
  box.setWindowTitle(ToQString(request.caption));
  // Left to itself, Qt guesses the format and would render a text that looks like markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(request.text));
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  if ((request.style & MB_TOPMOST) != 0) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
  return IDOK;
}

std::optional<std::u16string> CQtPrompts::GetSaveFileName(const SaveFileRequest& request) {
  QFileDialog dialog(OwnerWidget(request.owner));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(request.filter));
  dialog.setDefaultSuffix(ToQString(request.defaultExtension));
  // Qt's option is the reverse of the platform's flag: it switches the question off, so it is set
  // when the flag is missing.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & OFN_OVERWRITEPROMPT) == 0);
  dialog.setDirectory(QDir::currentPath());
  // Comes after the directory is set, so that a name without a path is taken in that folder.
  if (!request.initialName.empty()) dialog.selectFile(ToQString(request.initialName));
  // The dialog itself accepts a typed name in a folder that does not exist; with
  // OFN_PATHMUSTEXIST such a name is refused and the user asked again, whichever dialog Qt shows.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const QString folder = QFileInfo(files.first()).absolutePath();
    if ((request.flags & OFN_PATHMUSTEXIST) == 0 || QFileInfo(folder).isDir()) {
      return ToU16(QDir::toNativeSeparators(files.first()));
    }
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         QDir::toNativeSeparators(folder) +
                             QStringLiteral("\nThe folder does not exist. Check the path and try again."));
  }
}

int CScriptedPrompts::MessageBox(const MessageBoxRequest& request) {
  messageBoxes.push_back(request);
  if (echo) {
    // "caption: text", or the text alone when the box has no caption, as the headless backend writes it.
    const QString caption = ToQString(request.caption);
    const QString text = ToQString(request.text);
    const QByteArray line = (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text).toUtf8();
    std::fputs(line.constData(), echo);
    std::fputc('\n', echo);
    // Flushed for each box, so that a reader of the stream sees the line without waiting for the
    // buffer to fill.
    std::fflush(echo);
  }
  return IDOK;
}

std::optional<std::u16string> CScriptedPrompts::GetSaveFileName(const SaveFileRequest& request) {
  saveRequests.push_back(request);
  // The standing answer is copied and serves again, while a queued one is used up. A queued empty
  // answer cancels just its own dialog.
  if (saveAnswers.empty()) return standingSaveAnswer;
  std::optional<std::u16string> answer = std::move(saveAnswers.front());
  saveAnswers.pop_front();
  return answer;
}

QStringList QtNameFilters(std::u16string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Takes the parts in pairs, and a last part without a partner is ignored. "All Files|*.*||"
  // splits into "All Files", "*.*" and two empty parts; the second pair is empty and ends the
  // list.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty() || parts[i + 1].isEmpty()) break;
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
      if (!pattern.trimmed().isEmpty()) patterns.push_back(pattern.trimmed());
    }
    if (patterns.isEmpty()) continue;
    const QString name = DisplayNameOf(parts[i]);
    const QString list = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    // The patterns "*.htm; *.html" under the name "Web" give "Web (*.htm *.html)"; with an empty
    // name the parenthesised list stands alone.
    filters.push_back(name.isEmpty() ? list : name + QLatin1Char(' ') + list);
  }
  return filters;
}

}  // namespace platform::ui
