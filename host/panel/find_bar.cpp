/*
 * Takes the text to look for and passes each search request, with its direction, to the find
 * handler; the search itself is done by the caller, which reads Text() and answers through
 * ShowResult(). Open() and Close() tell the shown handler, once for each real change. The last
 * outcome is kept as a value, so that its words can be written again in another language.
 */
#include "host/panel/find_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo::panel {

CFindBar::CFindBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("findBar"));
  label = new QLabel(this);
  edit = new QLineEdit(this);
  edit->setObjectName(QStringLiteral("findText"));
  edit->setClearButtonEnabled(true);
  label->setBuddy(edit);
  nextButton = new QPushButton(this);
  previousButton = new QPushButton(this);
  closeButton = new QPushButton(this);
  closeButton->setObjectName(QStringLiteral("findClose"));
  result = new QLabel(this);
  result->setObjectName(QStringLiteral("findResult"));
  result->setTextFormat(Qt::PlainText);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->addWidget(label);
  layout->addWidget(edit, 1);
  layout->addWidget(nextButton);
  layout->addWidget(previousButton);
  layout->addWidget(result);
  layout->addStretch(0);
  layout->addWidget(closeButton);
  // The connections below capture a copy of this lambda, since the local one is gone when the
  // constructor returns.
  const auto find = [this](SearchDirection direction) {
    if (findHandler) findHandler(direction);
  };
  QObject::connect(edit, &QLineEdit::returnPressed, this, [find] { find(SearchDirection::Next); });
  QObject::connect(nextButton, &QPushButton::clicked, this, [find] { find(SearchDirection::Next); });
  QObject::connect(previousButton, &QPushButton::clicked, this, [find] { find(SearchDirection::Previous); });
  QObject::connect(closeButton, &QPushButton::clicked, this, &CFindBar::Close);
  // textEdited comes from the user's typing only, not from SetText(). The result of the last
  // search no longer fits the new text, so it is cleared.
  QObject::connect(edit, &QLineEdit::textEdited, this, [this] { ShowResult(FindOutcome::Found); });
  ApplyTexts();
  // Hidden directly rather than through Close(), so the shown handler hears nothing of the initial
  // state.
  hide();
}

void CFindBar::Open() {
  // isHidden() tells whether the bar itself was hidden, even while its window is not on screen.
  // Opening an open bar only moves the focus and selects the text.
  if (isHidden()) {
    show();
    if (shownHandler) shownHandler(true);
  }
  edit->setFocus(Qt::ShortcutFocusReason);
  edit->selectAll();
}

void CFindBar::Close() {
  if (isHidden()) return;
  hide();
  if (shownHandler) shownHandler(false);
}

QString CFindBar::Text() const { return edit->text(); }

void CFindBar::SetText(const QString& text) { edit->setText(text); }

void CFindBar::ShowResult(FindOutcome shown) {
  // Kept for ApplyTexts(), which shows the same outcome again after a change of language.
  outcome = shown;
  switch (outcome) {
    case FindOutcome::Found:
      result->setText(QString());
      return;
    case FindOutcome::WrappedToTop:
      result->setText(tr("Continued from the top"));
      return;
    case FindOutcome::WrappedToBottom:
      result->setText(tr("Continued from the bottom"));
      return;
    case FindOutcome::NotFound:
      result->setText(tr("Not found"));
      return;
  }
}

QString CFindBar::Result() const { return result->text(); }

// The focus widget is null when no widget of the application has the focus.
bool CFindBar::HasKeyboard() const {
  const QWidget* focus = QApplication::focusWidget();
  return isVisible() && focus && isAncestorOf(focus);
}

// QLineEdit selects its whole text when the focus comes by Tab or shortcut; this reason leaves the
// selection alone.
void CFindBar::KeepKeyboard() { edit->setFocus(Qt::OtherFocusReason); }

void CFindBar::ApplyTexts() {
  label->setText(tr("F&ind:"));
  nextButton->setText(tr("&Next"));
  previousButton->setText(tr("&Previous"));
  closeButton->setText(tr("Close"));
  ShowResult(outcome);
}

// Escape goes through Close(), so the shown handler is told as with the Close button.
void CFindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Close();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orvo::panel
