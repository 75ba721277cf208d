/*
 * Shows a centred message above one button, both worded by the current reason. SetReason stores
 * the reason and rewrites the two texts together, and a click passes the stored reason to the
 * owner's handler.
 */
#include "host/panel/feature_placeholder.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo::panel {

CFeaturePlaceholder::CFeaturePlaceholder(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("featurePlaceholder"));
  message = new QLabel(this);
  message->setObjectName(QStringLiteral("placeholderMessage"));
  // Plain text keeps characters such as "<" in the detail from being taken as markup.
  message->setTextFormat(Qt::PlainText);
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  button = new QPushButton(this);
  button->setObjectName(QStringLiteral("placeholderAction"));
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  layout->addWidget(message);
  layout->addWidget(button, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  QObject::connect(button, &QPushButton::clicked, this, [this] {
    // Handler and reason are read at the time of the click, so both may be set after construction;
    // without a handler the click does nothing.
    if (actionHandler) actionHandler(reason);
  });
  // Comes last because it writes to the label and the button, which must exist by then.
  SetReason(Reason::NoModuleData, QString());
}

void CFeaturePlaceholder::SetReason(Reason newReason, const QString& detail) {
  reason = newReason;
  QString text = reason == Reason::FeatureClosed ? tr("The feature \"Diagnostic Buffer\" is closed.")
                                                 : tr("No module data is open.");
  if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
  message->setText(text);
  button->setText(reason == Reason::FeatureClosed ? tr("&Open it again") : tr("&Open module data..."));
}

QString CFeaturePlaceholder::Message() const { return message->text(); }

}  // namespace orvo::panel
