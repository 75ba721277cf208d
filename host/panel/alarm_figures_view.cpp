/*
 * Shows alarm figures in a table, with a bar chart of the top sources below it. SetFigures keeps a
 * copy of the figures, passes the sources to the chart and refills the table; ApplyTexts sets the
 * translated texts and refills it from the same copy. A click on a source, in the table or the
 * chart, calls the same handler with the source's key. Table rows refer to sources by index, so
 * the table has to be refilled whenever the figures change.
 */
#include "host/panel/alarm_figures_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "host/events/alarm_figures_report.h"
#include "host/panel/chart_drawing.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

constexpr int kMargin = 4;
constexpr int kColumns = 4;
// Holds an index into figures.top on the first cell of a source's row. Figure rows leave it unset,
// which is how a click tells the two apart.
constexpr int kSourceRole = Qt::UserRole + 1;

// The figures' names and references are written once, in host/events; they are translated here
// under their own context.
QString FigureText(const char* text) { return QCoreApplication::translate("AlarmFigures", text); }

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // A text cut short shows whole on hovering.
  item->setToolTip(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

CTopTenChart::CTopTenChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("topTenChart"));
  setMinimumHeight(RowHeight() * 3);
}

void CTopTenChart::SetSources(std::vector<events::AlarmSource> top) {
  sources = std::move(top);
  // Room for three rows is kept even with fewer sources. With rows of 20 pixels, ten sources need
  // 208 and none still takes 68.
  setMinimumHeight(RowHeight() * static_cast<int>(std::max<std::size_t>(sources.size(), 3)) + 2 * kMargin);
  update();
}

int CTopTenChart::RowHeight() const { return fontMetrics().height() + 4; }

QString CTopTenChart::Label(std::size_t index) const {
  const events::AlarmSource& source = sources[index];
  return platform::ui::ToQString(source.key.digits) + QLatin1Char(' ') + platform::ui::ToQString(source.event);
}

// Wide enough for the longest label, but at most half the widget, so that long event texts leave
// room for the bars. Bars and labels both take their place from it, which keeps them in line.
int CTopTenChart::LabelWidth() const {
  int widest = 0;
  for (std::size_t index = 0; index < sources.size(); ++index)
    widest = std::max(widest, fontMetrics().horizontalAdvance(Label(index)));
  return std::min(widest + 2 * kMargin, width() / 2);
}

// Scales each bar against the first source, which must therefore have the most alarms. At a width
// of 360, with labels of 120 and 40 for the count, 192 pixels are left: if the first source has 40
// alarms, one with 10 gets 10 * 192 / 40 = 48. The product is worked out in 64 bits so that large
// counts don't overflow, and a tiny share still shows as one pixel.
QRect CTopTenChart::BarRect(std::size_t index) const {
  // Without alarms in the first source there is no scale, and the division below would be by zero.
  if (index >= sources.size() || sources.front().alarms == 0) return {};
  const int count = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
  const int room = width() - LabelWidth() - count - 2 * kMargin;
  const auto most = static_cast<std::int64_t>(sources.front().alarms);
  const int length = static_cast<int>(static_cast<std::int64_t>(sources[index].alarms) * room / most);
  return QRect(LabelWidth(), kMargin + static_cast<int>(index) * RowHeight() + 1, std::max(length, 1), RowHeight() - 2);
}

QSize CTopTenChart::sizeHint() const { return QSize(360, RowHeight() * 10 + 2 * kMargin); }

void CTopTenChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  for (std::size_t index = 0; index < sources.size(); ++index) {
    const QRect bar = BarRect(index);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(kMargin, bar.top(), LabelWidth() - 2 * kMargin, bar.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(Label(index), Qt::ElideRight, LabelWidth() - 2 * kMargin));
    FillAlarm(painter, bar);
    // Drawing at a point sets the baseline, so the ascent is added to bring the digits down into
    // the row. The count stands in the space BarRect leaves free after the longest bar.
    painter.drawText(QPoint(bar.right() + kMargin, bar.top() + fontMetrics().ascent()),
                     QString::number(sources[index].alarms));
  }
}

void CTopTenChart::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  for (std::size_t index = 0; index < sources.size(); ++index) {
    // The whole width of the row counts, so a click on the label or the number works as well as
    // one on a short bar.
    const QRect row(0, BarRect(index).top(), width(), RowHeight());
    if (row.contains(point) && sourceHandler) {
      sourceHandler(sources[index].key);
      return;
    }
  }
}

CAlarmFiguresView::CAlarmFiguresView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("alarmFigures"));
  heading = new QLabel(this);
  heading->setWordWrap(true);
  heading->setTextFormat(Qt::PlainText);
  table = new QTableWidget(0, kColumns, this);
  table->setObjectName(QStringLiteral("alarmFiguresTable"));
  table->verticalHeader()->hide();
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The references are the longest texts: they take the room that is left, cut short if need be.
  for (int column = 0; column + 1 < kColumns; ++column)
    table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(kColumns - 1, QHeaderView::Stretch);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  table->setWordWrap(false);
  chart = new CTopTenChart(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(heading);
  layout->addWidget(table, 1);
  layout->addWidget(chart);
  QObject::connect(table, &QTableWidget::cellClicked, this, [this](int row, int) {
    // The index is on the first cell, whichever column was clicked.
    const QVariant source = table->item(row, 0)->data(kSourceRole);
    if (!source.isValid() || !sourceHandler) return;
    sourceHandler(figures.top[static_cast<std::size_t>(source.toInt())].key);
  });
  ApplyTexts();
}

void CAlarmFiguresView::SetSourceHandler(std::function<void(const events::ConditionKey&)> handler) {
  // Copied first, as the table's clicks need the handler here, and then moved on to the chart.
  sourceHandler = handler;
  chart->SetSourceHandler(std::move(handler));
}

void CAlarmFiguresView::SetFigures(const events::AlarmFigures& collected) {
  figures = collected;
  chart->SetSources(figures.top);
  ShowFigures();
}

// Looks up every text again, the table's cells included, so it can be called after a change of
// language. The constructor calls it too, before any figures are set.
void CAlarmFiguresView::ApplyTexts() {
  heading->setText(tr("Alarms: the incoming entries with an internal or external error. References: ISA-18.2 "
                      "(IEC 62682), EEMUA 191."));
  table->setHorizontalHeaderLabels({tr("Figure"), tr("Value"), tr("Verdict"), tr("Reference")});
  ShowFigures();
}

// Refills the table from the kept figures: the figure rows first, then one row for each top
// source. With six figures and ten sources that makes 16 rows, the first source in row 6. Setting
// an item deletes the one the cell held before.
void CAlarmFiguresView::ShowFigures() {
  const std::vector<events::AlarmFigureRow> rows = events::AlarmFigureRows(figures);
  table->setRowCount(static_cast<int>(rows.size() + figures.top.size()));
  int row = 0;
  for (const events::AlarmFigureRow& figure : rows) {
    QString name = FigureText(figure.name);
    // Only names that come with a number have it filled in.
    if (figure.nameNumber) name = name.arg(*figure.nameNumber);
    table->setItem(row, 0, Cell(name));
    table->setItem(row, 1, Cell(QString::fromStdString(figure.value)));
    // A figure without a reference has nothing to be judged by, so its verdict and reference stay
    // empty.
    table->setItem(row, 2, Cell(figure.reference ? (figure.reference->within ? tr("within") : tr("above")) : QString()));
    table->setItem(row, 3, Cell(figure.reference ? FigureText(figure.reference->text) : QString()));
    ++row;
  }
  firstSourceRow = row;
  for (std::size_t index = 0; index < figures.top.size(); ++index, ++row) {
    const events::AlarmSource& source = figures.top[index];
    // The rank shown counts from 1, while the index stored for the click counts from 0.
    QTableWidgetItem* name = Cell(tr("Top %1: %2").arg(index + 1).arg(platform::ui::ToQString(source.key.digits)));
    name->setData(kSourceRole, static_cast<int>(index));
    table->setItem(row, 0, name);
    // The share is written with one decimal. The last percent sign has no digit after it, so arg
    // leaves it as it stands.
    table->setItem(row, 1, Cell(tr("alarms: %1, %2 %").arg(source.alarms).arg(source.sharePct, 0, 'f', 1)));
    table->setItem(row, 2, Cell(QString()));
    table->setItem(row, 3, Cell(platform::ui::ToQString(source.event)));
  }
}

}  // namespace orvo::panel
