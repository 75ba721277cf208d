/*
 * Turns the buffer's moments into counted intervals and paints them as stacked bars over flood and
 * window shading. SetBuffer stores the moments, and Recount counts them for the current width and
 * renders the bars into an image; a resize repeats this from the stored moments. Floods, the
 * window and a drag are laid on at paint time, so changing them needs only a repaint. The mouse
 * handlers work in interval indices and turn them into a time span for the handler on release. The
 * marked window changes only through SetWindow, not through the drag itself.
 */
#include "host/panel/rates_strip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "host/events/event_moment.h"
#include "host/panel/chart_drawing.h"

namespace orvo::panel {
namespace {

constexpr int kMargin = 4;
constexpr int kStripHeight = 96;

// An interval's bound as the strip names it, to the minute.
QString MinuteText(std::int64_t milliseconds) {
  const host::EntryTimestamp moment = events::MomentOfMilliseconds(milliseconds);
  // Each arg call fills the lowest marker left, so the calls must follow the order of the markers;
  // padding gives 2024-03-07 09:05 rather than 2024-3-7 9:5.
  return QStringLiteral("%1-%2-%3 %4:%5")
      .arg(moment.year, 4, 10, QLatin1Char('0'))
      .arg(moment.month, 2, 10, QLatin1Char('0'))
      .arg(moment.day, 2, 10, QLatin1Char('0'))
      .arg(moment.hour, 2, 10, QLatin1Char('0'))
      .arg(moment.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

CRatesStrip::CRatesStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ratesStrip"));
  setMouseTracking(true);
  setMinimumHeight(kStripHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  ApplyTexts();
}

void CRatesStrip::SetBuffer(const host::ModuleData& data) {
  moments = RateMoments(data);
  Recount();
}

void CRatesStrip::SetFloods(std::vector<MomentSpan> spans) {
  floods = std::move(spans);
  update();
}

void CRatesStrip::SetWindow(std::optional<MomentSpan> span) {
  window = span;
  update();
}

// Only the legend labels are stored. The hover text and the interval's length are translated when
// they are made, so a change of language needs this call for the labels and a repaint.
void CRatesStrip::ApplyTexts() {
  alarmsLabel = tr("Alarms (internal or external error)");
  othersLabel = tr("Other events");
  floodLabel = tr("Flood");
  update();
}

QSize CRatesStrip::sizeHint() const { return QSize(600, kStripHeight); }

// The row above the plot is left for the legend, so the plot's height follows the font. A strip
// 600 wide has a plot of 592.
QRect CRatesStrip::PlotRect() const {
  const int legend = fontMetrics().height() + kMargin;
  return rect().adjusted(kMargin, kMargin + legend, -kMargin, -kMargin);
}

int CRatesStrip::BucketLeft(std::size_t bucket) const {
  const QRect plot = PlotRect();
  const auto count = static_cast<std::int64_t>(std::max<std::size_t>(rates.buckets.size(), 1));
  // Multiplying before dividing spreads the leftover pixels: 100 intervals over 592 pixels start
  // at offsets 0, 5, 11, 17. The index one past the last gives the plot's end, which BarsOf uses
  // for the last bar's width. The count is at least 1, so an empty strip does not divide by zero.
  return plot.left() + static_cast<int>(static_cast<std::int64_t>(bucket) * plot.width() / count);
}

CRatesStrip::BucketBars CRatesStrip::BarsOf(std::size_t bucket) const {
  // With no events in any interval there is no tallest bar to scale by, and the division below
  // would be by zero.
  if (bucket >= rates.buckets.size() || rates.mostInOne == 0) return {};
  const QRect plot = PlotRect();
  const RateBucket& counts = rates.buckets[bucket];
  const int left = BucketLeft(bucket);
  int width = BucketLeft(bucket + 1) - left;
  // A gap between bars where there is room for one.
  if (width >= 3) --width;
  // Heights are rounded to the nearest pixel, with the fullest interval taking the whole plot. For
  // a plot 70 high and at most 40 events, 1 event gives (70 + 20) / 40 = 2 pixels and 40 give 70.
  const auto height = [&](std::size_t count) {
    return static_cast<int>((static_cast<std::int64_t>(count) * plot.height() + static_cast<std::int64_t>(rates.mostInOne) / 2) /
                            static_cast<std::int64_t>(rates.mostInOne));
  };
  const int total = height(counts.Total());
  const int alarms = height(counts.alarms);
  BucketBars bars;
  if (alarms > 0) bars.alarms = QRect(left, plot.bottom() + 1 - alarms, width, alarms);
  // The others' height is the rounded total less the rounded alarms, not rounded by itself, so the
  // two parts meet without a gap and end exactly at the total's height.
  if (total > alarms) bars.others = QRect(left, plot.bottom() + 1 - total, width, total - alarms);
  return bars;
}

std::optional<std::size_t> CRatesStrip::BucketAt(QPoint point) const {
  const QRect plot = PlotRect();
  // Only the horizontal position counts, so a point over the legend also finds the interval below
  // it.
  if (rates.buckets.empty() || point.x() < plot.left() || point.x() > plot.right()) return std::nullopt;
  const auto offset = static_cast<std::int64_t>(point.x() - plot.left());
  const auto bucket =
      static_cast<std::size_t>(offset * static_cast<std::int64_t>(rates.buckets.size()) / std::max(plot.width(), 1));
  return std::min(bucket, rates.buckets.size() - 1);
}

QString CRatesStrip::BucketText(std::size_t bucket) const {
  if (bucket >= rates.buckets.size()) return QString();
  const RateBucket& counts = rates.buckets[bucket];
  // The two times go in with one call, filling %1 and %2 together; the counts then take %3 and %4.
  // The end shown is the interval's exclusive bound, so an hour reads 10:00 to 11:00.
  return tr("%1 to %2: %3 events, %4 of them alarms")
      .arg(MinuteText(counts.start), MinuteText(counts.end))
      .arg(counts.Total())
      .arg(counts.alarms);
}

void CRatesStrip::Recount() {
  // A plot of 592 pixels has room for 148 bars of 4. A strip narrower than its margins would give
  // zero or less, hence the floor of 1.
  rates = CountEventRates(moments, std::max(PlotRect().width() / kLeastBarWidth, 1));
  DrawBars();
  update();
}

void CRatesStrip::DrawBars() {
  std::vector<QRect> alarmRects;
  std::vector<QRect> otherRects;
  const auto keep = [&](const BucketBars& column) {
    if (!column.alarms.isEmpty()) alarmRects.push_back(column.alarms);
    if (!column.others.isEmpty()) otherRects.push_back(column.others);
  };
  std::optional<BucketBars> column;
  for (std::size_t bucket = 0; bucket < rates.buckets.size(); ++bucket) {
    const BucketBars one = BarsOf(bucket);
    if (one.alarms.isEmpty() && one.others.isEmpty()) continue;
    const int left = one.alarms.isEmpty() ? one.others.left() : one.alarms.left();
    const int columnLeft = column ? (column->alarms.isEmpty() ? column->others.left() : column->alarms.left()) : -1;
    if (column && left == columnLeft) {
      const auto taller = [](const QRect& a, const QRect& b) { return b.height() > a.height() ? b : a; };
      column->alarms = taller(column->alarms, one.alarms);
      column->others = taller(column->others, one.others);
      continue;
    }
    if (column) keep(*column);
    column = one;
  }
  if (column) keep(*column);
  // The image is sized in device pixels and told its ratio, so the bars stay sharp on a scaled
  // screen while BarsOf keeps to the widget's coordinates. The transparent ground lets the shading
  // painted beneath show through.
  bars = QImage(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  bars.setDevicePixelRatio(devicePixelRatio());
  bars.fill(Qt::transparent);
  QPainter painter(&bars);
  DrawEventBars(painter, alarmRects, otherRects);
}

void CRatesStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRect plot = PlotRect();
  // Maps a moment to a pixel, clamped to the counted time. A span wholly outside it, or a strip
  // without intervals, gets both edges at one place and so an empty rectangle.
  const auto xOf = [&](std::int64_t at) {
    if (rates.buckets.empty()) return plot.left();
    const std::int64_t origin = rates.buckets.front().start;
    const std::int64_t span = rates.buckets.back().end - origin;
    return plot.left() + static_cast<int>((std::clamp(at, origin, origin + span) - origin) * plot.width() / span);
  };
  for (const MomentSpan& flood : floods) {
    // The last moment is included, so the right edge is where the next one starts, less a pixel.
    // In an hour over 592 pixels, a flood over the second quarter covers offsets 148 to 295.
    const QRect shade(QPoint(xOf(flood.first), plot.top()), QPoint(xOf(flood.last + 1) - 1, plot.bottom()));
    painter.fillRect(shade, kFloodColour);
    painter.fillRect(shade, QBrush(kFloodPatternColour, Qt::DiagCrossPattern));
  }
  // A drag in progress is shown in place of the set window.
  std::optional<MomentSpan> marked = window;
  if (dragStart && dragEnd && !rates.buckets.empty()) {
    const std::size_t from = std::min(*dragStart, *dragEnd);
    const std::size_t to = std::max(*dragStart, *dragEnd);
    marked = MomentSpan{rates.buckets[from].start, rates.buckets[to].end - 1};
  }
  if (marked) painter.fillRect(QRect(QPoint(xOf(marked->first), plot.top()), QPoint(xOf(marked->last + 1) - 1, plot.bottom())),
                               kWindowColour);
  painter.drawImage(QPoint(0, 0), bars);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  DrawLegend(painter);
}

void CRatesStrip::DrawLegend(QPainter& painter) const {
  const QFontMetrics metrics = fontMetrics();
  const int box = metrics.ascent();
  int x = kMargin;
  const int y = kMargin;
  const auto swatch = [&](const QColor& fill, const QBrush& pattern, const QString& label) {
    const QRect square(x, y + (metrics.height() - box) / 2, box, box);
    painter.fillRect(square, fill);
    if (pattern.style() != Qt::NoBrush) painter.fillRect(square, pattern);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    painter.drawText(QPoint(x + box + kMargin, y + metrics.ascent()), label);
    // The next swatch starts 12 pixels after this label's end, so the order of the calls below is
    // the order from left to right.
    x += box + 2 * kMargin + metrics.horizontalAdvance(label) + 2 * kMargin;
  };
  swatch(kAlarmColour, QBrush(kAlarmPatternColour, Qt::BDiagPattern), alarmsLabel);
  swatch(kOthersColour, QBrush(), othersLabel);
  swatch(kFloodColour, QBrush(kFloodPatternColour, Qt::DiagCrossPattern), floodLabel);
  if (rates.interval > 0) {
    // 900,000 ms reads as 15 min and 7,200,000 ms as 2 h; the division drops any remainder.
    const QString interval = rates.interval < 3'600'000 ? tr("%1 min per bar").arg(rates.interval / 60'000)
                                                        : tr("%1 h per bar").arg(rates.interval / 3'600'000);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(width() - kMargin - metrics.horizontalAdvance(interval), y + metrics.ascent()), interval);
  }
}

void CRatesStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Recount();
}

void CRatesStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragStart = BucketAt(event->position().toPoint());
  // Both ends are set or cleared together, so a start implies an end on release, and a click
  // without movement selects one interval. A press beside the plot starts no drag.
  dragEnd = dragStart;
  update();
}

void CRatesStrip::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<std::size_t> bucket = BucketAt(event->position().toPoint());
  // Mouse tracking also delivers moves without a button, so the button is tested. Beyond the
  // plot's sides the last interval reached stays.
  if (dragStart && (event->buttons() & Qt::LeftButton) && bucket) {
    dragEnd = bucket;
    update();
  }
}

void CRatesStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragStart) return QWidget::mouseReleaseEvent(event);
  if (const std::optional<std::size_t> bucket = BucketAt(event->position().toPoint())) dragEnd = bucket;
  const std::size_t from = std::min(*dragStart, *dragEnd);
  const std::size_t to = std::max(*dragStart, *dragEnd);
  // The drag is over before the handler runs, so a SetWindow call made from it is not hidden by
  // the drag's mark.
  dragStart.reset();
  dragEnd.reset();
  update();
  // A recount between press and release may have left fewer intervals, so the index is tested
  // against the present count.
  if (windowHandler && to < rates.buckets.size()) windowHandler(MomentSpan{rates.buckets[from].start, rates.buckets[to].end - 1});
}

bool CRatesStrip::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<std::size_t> bucket = BucketAt(help->pos());
    if (bucket)
      QToolTip::showText(help->globalPos(), BucketText(*bucket), this);
    else
      QToolTip::hideText();
    return true;
  }
  // The base class passes paint, resize and mouse events on to the handlers above, so whatever is
  // not handled here must reach it.
  return QWidget::event(event);
}

}  // namespace orvo::panel
