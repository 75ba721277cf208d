/*
 * Shows a static text in a QLabel, converting between UTF-16 and QString in both directions; once
 * the widget is gone, setting a text does nothing and reading gives an empty one.
 */
#include "platform/ui/qt/qt_label.h"

#include <QLabel>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

QLabel* MakeLabel(QWidget* parent, const ChildTemplate& child) {
  auto* label = new QLabel(parent);
  // Outside text is shown as it is, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setText(ToQString(child.caption));
  return label;
}

}  // namespace

CQtLabel::CQtLabel(QWidget* parent, const ChildTemplate& child) : CQtWindow(MakeLabel(parent, child), child.id) {}

void CQtLabel::SetText(std::u16string_view text) {
  // The cast holds because the constructor hands the base class the QLabel from MakeLabel.
  if (QWidget* widget = Widget()) static_cast<QLabel*>(widget)->setText(ToQString(text));
}

std::u16string CQtLabel::Text() const {
  const QWidget* widget = Widget();
  return widget ? ToU16(static_cast<const QLabel*>(widget)->text()) : std::u16string();
}

}  // namespace platform::ui
