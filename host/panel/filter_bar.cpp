/*
 * Lays out the filter fields in two rows and turns them into a ListFilter and back. Enter in a
 * text field and a click on Apply both run Apply(), which hands the current Filter() to the
 * handler. Nothing is parsed or checked here: the strings go out as typed, and the caller reports
 * a failure through ShowError(). The state boxes carry no word of their own; box i stands for
 * StateWords()[i].
 */
#include "host/panel/filter_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo::panel {
namespace {

// A moment written in full, YYYY-MM-DDThh:mm:ss.mmm, takes 23 characters. With an average
// character of 7 pixels the fields are at least 168 pixels wide.
constexpr int kMomentWidthInCharacters = 24;

}  // namespace

CFilterBar::CFilterBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("filterBar"));
  // `label` is a reference to the member, so one call fills in both the label and the field. The
  // buddy makes the label's & shortcut move the focus to the field.
  const auto edit = [this](const char* name, QLabel*& label) {
    label = new QLabel(this);
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setClearButtonEnabled(true);
    label->setBuddy(field);
    QObject::connect(field, &QLineEdit::returnPressed, this, &CFilterBar::Apply);
    return field;
  };
  textEdit = edit("filterText", textLabel);
  idsEdit = edit("filterIds", idsLabel);
  sinceEdit = edit("filterSince", sinceLabel);
  untilEdit = edit("filterUntil", untilLabel);
  const int momentWidth = fontMetrics().averageCharWidth() * kMomentWidthInCharacters;
  for (QLineEdit* moment : {sinceEdit, untilEdit}) {
    moment->setPlaceholderText(QStringLiteral("YYYY-MM-DDThh:mm"));
    moment->setMinimumWidth(momentWidth);
  }
  // The boxes are made in the order of StateWords(), which Filter(), SetFilter() and ApplyTexts()
  // rely on when they go by index.
  for (const QString& word : StateWords()) {
    auto* box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("filterState_") + word);
    stateBoxes.push_back(box);
  }
  applyButton = new QPushButton(this);
  applyButton->setObjectName(QStringLiteral("filterApply"));
  showAllButton = new QPushButton(this);
  showAllButton->setObjectName(QStringLiteral("filterShowAll"));
  closeButton = new QPushButton(this);
  error = new QLabel(this);
  error->setObjectName(QStringLiteral("filterError"));
  // Plain text, so that an error quoting what the user typed shows it literally, with no markup
  // read in it.
  error->setTextFormat(Qt::PlainText);

  auto* rows = new QGridLayout(this);
  rows->setContentsMargins(6, 2, 6, 2);
  auto* first = new QHBoxLayout;
  first->addWidget(textLabel);
  first->addWidget(textEdit, 2);
  first->addWidget(idsLabel);
  first->addWidget(idsEdit, 1);
  for (QCheckBox* box : stateBoxes) first->addWidget(box);
  auto* second = new QHBoxLayout;
  second->addWidget(sinceLabel);
  second->addWidget(sinceEdit);
  second->addWidget(untilLabel);
  second->addWidget(untilEdit);
  second->addWidget(applyButton);
  second->addWidget(showAllButton);
  second->addWidget(error, 1);
  second->addWidget(closeButton);
  rows->addLayout(first, 0, 0);
  rows->addLayout(second, 1, 0);

  QObject::connect(applyButton, &QPushButton::clicked, this, &CFilterBar::Apply);
  // The handler is looked up at the click, so it may be set after construction; without one the
  // click does nothing.
  QObject::connect(showAllButton, &QPushButton::clicked, this, [this] {
    if (showAllHandler) showAllHandler();
  });
  QObject::connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
  // Comes after every widget is made, because ApplyTexts() writes to them.
  ApplyTexts();
  hide();
}

void CFilterBar::Open() {
  show();
  textEdit->setFocus(Qt::ShortcutFocusReason);
  textEdit->selectAll();
}

// With boxes 0 and 2 checked, `states` is "incoming", "internal": always in the order of
// StateWords(), whatever order they were checked in.
ListFilter CFilterBar::Filter() const {
  ListFilter filter;
  filter.text = textEdit->text();
  filter.ids = idsEdit->text();
  for (std::size_t index = 0; index < stateBoxes.size(); ++index) {
    if (stateBoxes[index]->isChecked()) filter.states.push_back(StateWords()[static_cast<qsizetype>(index)]);
  }
  filter.since = sinceEdit->text();
  filter.until = untilEdit->text();
  return filter;
}

// Setting the fields from code emits neither returnPressed nor clicked, so this does not call the
// apply handler. A state word that has no box is dropped.
void CFilterBar::SetFilter(const ListFilter& filter) {
  textEdit->setText(filter.text);
  idsEdit->setText(filter.ids);
  for (std::size_t index = 0; index < stateBoxes.size(); ++index)
    stateBoxes[index]->setChecked(filter.states.contains(StateWords()[static_cast<qsizetype>(index)]));
  sinceEdit->setText(filter.since);
  untilEdit->setText(filter.until);
}

void CFilterBar::ShowError(const QString& text) { error->setText(text); }

QString CFilterBar::Error() const { return error->text(); }

// May be called again after a change of language. The error stays as it is, since its words come
// from the caller.
void CFilterBar::ApplyTexts() {
  textLabel->setText(tr("&Text:"));
  idsLabel->setText(tr("Event &ID:"));
  // These indices follow StateWords(): incoming, outgoing, internal, external. A change of order
  // there must be made here too.
  stateBoxes[0]->setText(tr("Incoming"));
  stateBoxes[1]->setText(tr("Outgoing"));
  stateBoxes[2]->setText(tr("Internal error"));
  stateBoxes[3]->setText(tr("External error"));
  sinceLabel->setText(tr("F&rom:"));
  untilLabel->setText(tr("T&o:"));
  applyButton->setText(tr("&Apply"));
  showAllButton->setText(tr("Show &all"));
  closeButton->setText(tr("Close"));
}

// Gets the keys that the focused child did not accept. Escape only hides the bar: the fields keep
// their contents and no handler is told.
void CFilterBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CFilterBar::Apply() {
  if (applyHandler) applyHandler(Filter());
}

}  // namespace orvo::panel
