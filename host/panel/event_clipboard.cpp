#include "host/panel/event_clipboard.h"

#include <QStringList>
#include <vector>

#include "host/events/event_formats.h"
#include "host/panel/event_list.h"
#include "interfaces/list_columns.h"
#include "platform/text/wide_integer.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToU16;

// The clipboard carries the line ends of the desktop.
QString PlainLineEnds(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A label as the head of a line of its own: without the colon the dialog puts after it (in
// whichever width the language writes it), as the column heads come.
QString HeadOf(QString label) {
  label = label.trimmed();
  while (label.endsWith(QLatin1Char(':')) || label.endsWith(QChar(0xFF1A))) label.chop(1);
  return label.trimmed();
}

}  // namespace

QString MarkedEventText(const CEventList& list) {
  const int row = list.MarkedRow();
  if (row < 0 || row >= list.RowCount()) return QString();
  const QStringList captions = list.Captions();
  QString text;
  for (int column = 0; column < list_columns::kCount; ++column)
    text += captions.value(column) + QStringLiteral(": ") + list.Cell(row, column) + QLatin1Char('\n');
  text += HeadOf(list.EventIdLabel()) + QStringLiteral(": ") + platform::ui::ToQString(list.EventIdText()) +
          QLatin1Char('\n');
  return text + QLatin1Char('\n') + PlainLineEnds(platform::ui::ToQString(list.DetailText())) + QLatin1Char('\n');
}

QString ListText(const CEventList& list) {
  std::vector<events::EventRow> rows(static_cast<std::size_t>(list.RowCount()));
  for (int row = 0; row < list.RowCount(); ++row) {
    events::EventRow& cells = rows[static_cast<std::size_t>(row)];
    cells.number = platform::WToI(ToU16(list.Cell(row, list_columns::kNumber)));
    cells.time = ToU16(list.Cell(row, list_columns::kTime));
    cells.date = ToU16(list.Cell(row, list_columns::kDate));
    cells.event = ToU16(list.Cell(row, list_columns::kEvent));
  }
  return list.Captions().join(QLatin1Char('\t')) + QLatin1Char('\n') + QString::fromStdString(events::FormatTsv(rows));
}

}  // namespace orvo::panel
