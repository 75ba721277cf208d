/*
 * Checks the Qt prompts by driving real modal dialogs, and the scripted prompts by reading back
 * what they recorded. A modal prompt blocks its caller until it is closed, so each dialog test
 * first arms a timer callback and then opens the prompt. The callback runs inside the prompt's own
 * event loop, inspects the dialog and closes it, which lets the call return. What it saw goes into
 * locals of the test, to be compared afterwards.
 */
#include "platform/ui/qt/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

// Runs `answer` on the modal dialog once its event loop runs.
template <typename Dialog, typename Answer>
void AnswerNextModal(Answer answer) {
  // The callback is copied into the timer because this helper returns before it runs. The
  // assertion leaves only the lambda, so `answer` is never called on a null dialog.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

// Runs `answer` on the next modal dialog of that kind, waiting for it to open.
template <typename Dialog, typename Answer>
void AnswerWhenModal(Answer answer) {
  QTimer::singleShot(10, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // Null covers both no modal dialog yet and one of another kind on top. Either way a fresh
    // timer is armed, so the wait goes on without blocking the event loop.
    if (dialog == nullptr) {
      AnswerWhenModal<Dialog>(answer);
      return;
    }
    answer(*dialog);
  });
}

TEST(QtNameFilters, TranslatesThePlatformsFilterList) {
  const struct {
    std::u16string filter;
    QStringList expected;
  } cases[] = {
      {u"Text Files (*.txt)|*.txt||", {"Text Files (*.txt)"}},
      {u"Logs|*.log;*.txt|All Files (*.*)|*.*||", {"Logs (*.log *.txt)", "All Files (*.*)"}},
      {u"Text Files (*.txt)|*.txt", {"Text Files (*.txt)"}},
      {u"No pattern||Text|*.txt||", {}},
      {u"Named|  |Text|*.txt||", {"Text (*.txt)"}},
      {u"", {}},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(ToQString(entry.filter).toStdString());
    EXPECT_EQ(QtNameFilters(entry.filter), entry.expected);
  }
}

TEST(QtPrompts, TheMessageBoxIsModalAndShowsTheTextAsItIs) {
  QString shownText;
  QString shownTitle;
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
    shownText = box.text();
    shownTitle = box.windowTitle();
    shownIcon = box.icon();
    box.button(QMessageBox::Ok)->click();
  });
  CQtPrompts prompts;
  const int answer = prompts.MessageBox(MessageBoxRequest{nullptr, u"<b>A critical</b> %s error", u"Orvo Diagnostic Buffer",
                                                          MB_ICONERROR | MB_SYSTEMMODAL});
  EXPECT_EQ(answer, IDOK);
  // The tags and the %s must come through literally, neither rendered as markup nor treated as a
  // format.
  EXPECT_EQ(shownText, QStringLiteral("<b>A critical</b> %s error"));
  EXPECT_EQ(shownTitle, QStringLiteral("Orvo Diagnostic Buffer"));
  EXPECT_EQ(shownIcon, QMessageBox::Critical);
}

TEST(QtPrompts, TheSaveDialogTakesTheRequestAndAddsTheDefaultSuffix) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList filters;
  QString suffix;
  QString initial;
  AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    suffix = dialog.defaultSuffix();
    // Read before the directory and name are changed below, so it holds the name the request
    // proposed. value(0) gives an empty string if nothing is selected.
    initial = dialog.selectedFiles().value(0);
    dialog.setDirectory(folder.path());
    dialog.selectFile(QStringLiteral("report"));
    // accept() is protected in QFileDialog, so it is invoked by name through the meta-object.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
  });
  CQtPrompts prompts;
  const SaveFileRequest request{nullptr, u"Text Files (*.txt)|*.txt||", u"txt", u"EventLog",
                                OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST};
  const std::optional<std::u16string> path = prompts.GetSaveFileName(request);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(ToQString(*path), folder.filePath(QStringLiteral("report.txt")));
  EXPECT_EQ(filters, QStringList{QStringLiteral("Text Files (*.txt)")});
  EXPECT_EQ(suffix, QStringLiteral("txt"));
  EXPECT_TRUE(initial.endsWith(QStringLiteral("/EventLog.txt"))) << initial.toStdString();

  AnswerNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(prompts.GetSaveFileName(request), std::nullopt);
}

// The four calls use up the queued path, then the queued refusal, then find the queue empty with
// no standing answer, and last get the standing answer. All four requests are kept.
TEST(ScriptedPrompts, AnswersFromItsQueueThenItsStandingAnswerAndKeepsTheRequests) {
  CScriptedPrompts prompts;
  prompts.QueueSaveAnswer(u"/tmp/a.txt");
  prompts.QueueSaveAnswer(std::nullopt);
  const SaveFileRequest request{nullptr, u"Text Files (*.txt)|*.txt||", u"txt", u"EventLog", 0x80E};
  EXPECT_EQ(prompts.GetSaveFileName(request), u"/tmp/a.txt");
  EXPECT_EQ(prompts.GetSaveFileName(request), std::nullopt);
  EXPECT_EQ(prompts.GetSaveFileName(request), std::nullopt);
  prompts.SetStandingSaveAnswer(u"/tmp/b.txt");
  EXPECT_EQ(prompts.GetSaveFileName(request), u"/tmp/b.txt");
  ASSERT_EQ(prompts.SaveRequests().size(), 4u);
  EXPECT_EQ(prompts.SaveRequests()[0].initialName, u"EventLog");

  EXPECT_EQ(prompts.MessageBox(MessageBoxRequest{nullptr, u"text", u"caption", 0x40010}), IDOK);
  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_EQ(prompts.MessageBoxes()[0].style, 0x40010u);
}


// A name typed into a folder that does not exist is refused with a warning and asked for again,
// unless the request allows such a path.
TEST(QtPrompts, TheSaveDialogRefusesAMissingFolderWhenThePathMustExist) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString missing = folder.filePath(QStringLiteral("gone/report.txt"));
  // The user types the whole path into the name box.
  const auto chooseMissing = [missing](QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(missing);
    // Queued, so that accept() runs only after this callback has returned. The caller can then arm
    // the answer to the warning first; a warning opened from a direct call would block before
    // that.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  };
  QString warning;
  int dialogsShown = 0;
  AnswerWhenModal<QFileDialog>([&](QFileDialog& dialog) {
    ++dialogsShown;
    chooseMissing(dialog);
    // Each answer is armed from within the one before it, which fixes the order: file dialog,
    // warning, file dialog again. The second one is rejected to end the loop.
    AnswerWhenModal<QMessageBox>([&](QMessageBox& box) {
      warning = box.text();
      box.button(QMessageBox::Ok)->click();
      AnswerWhenModal<QFileDialog>([&](QFileDialog& again) {
        ++dialogsShown;
        again.reject();
      });
    });
  });
  CQtPrompts prompts;
  SaveFileRequest request{nullptr, u"Text Files (*.txt)|*.txt||", u"txt", u"EventLog",
                          OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST};
  EXPECT_EQ(prompts.GetSaveFileName(request), std::nullopt);
  EXPECT_EQ(dialogsShown, 2);
  EXPECT_EQ(warning, folder.filePath(QStringLiteral("gone")) +
                         QStringLiteral("\nThe folder does not exist. Check the path and try again."));

  // Without OFN_PATHMUSTEXIST the same missing path is accepted at the first try and returned
  // unchanged.
  request.flags = OFN_OVERWRITEPROMPT;
  AnswerWhenModal<QFileDialog>(chooseMissing);
  const std::optional<std::u16string> path = prompts.GetSaveFileName(request);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(ToQString(*path), missing);
}

}  // namespace
}  // namespace platform::ui
