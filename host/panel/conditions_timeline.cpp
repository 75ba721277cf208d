/*
 * Turns paired conditions into lanes of bars and draws them against a time axis that can be zoomed
 * and scrolled. SetConditions builds the lanes and the full range from `origin` to `finish`;
 * `viewStart`, `viewSpan` and `firstLane` say which part shows. Wheel, keys and scroll bars change
 * these and call Invalidate, which makes the next paint draw the cached image anew. Drawing and
 * hit testing take their rectangles from BarRectIn, so a click meets what is seen. `viewSpan` must
 * stay above zero, as positions are divided by it.
 */
#include "host/panel/conditions_timeline.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "host/panel/chart_drawing.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

// Sizes in pixels; a mark reaches `kMarkHalf` to each side of its centre, which makes it 9 pixels
// wide.
constexpr int kMargin = 4;
constexpr int kLeastBarWidth = 2;
constexpr int kMarkHalf = 4;
// A click this close to a bar still hits it.
constexpr int kHitSlack = 3;
// The shortest span the view may show, in the unit of the moments; it also keeps the range from
// being empty.
constexpr std::int64_t kLeastSpan = 1000;
// The time scroll bar counts in these steps because its values are ints, while the moments are
// 64-bit numbers.
constexpr int kTimeSteps = 1'000'000;
constexpr double kZoomStep = 0.8;

}  // namespace

// Makes one lane per condition key, labelled from the first interval met with that key. Intervals
// with neither an incoming nor an outgoing entry have no place in time and are left out.
std::vector<TimelineLane> TimelineLanes(const events::BufferConditions& conditions) {
  std::map<events::ConditionKey, std::size_t> laneOf;
  std::vector<TimelineLane> lanes;
  for (const events::ConditionInterval& interval : conditions.intervals) {
    if (!interval.incoming && !interval.outgoing) continue;
    // The map holds the lane's index in `lanes`, not a pointer, since growing the vector would
    // move the lanes. A new key gets the current size, the index its lane takes when it is pushed.
    auto [place, added] = laneOf.try_emplace(interval.key, lanes.size());
    if (added) {
      TimelineLane lane;
      lane.key = interval.key;
      lane.label = platform::ui::ToQString(interval.key.digits) + QLatin1Char(' ') + platform::ui::ToQString(interval.event);
      lanes.push_back(std::move(lane));
    }
    TimelineBar bar;
    bar.status = interval.status;
    bar.start = interval.FirstMoment();
    // A closed condition ends at its outgoing entry and an active one at the buffer's last moment,
    // or at its own start if that is not known. The rest have no length and start and end at the
    // same moment.
    bar.end = interval.status == events::ConditionStatus::Closed   ? *interval.outgoing
              : interval.status == events::ConditionStatus::Active ? conditions.lastMoment.value_or(bar.start)
                                                                   : bar.start;
    bar.entryNo = interval.FirstNo();
    // Entry numbers count from 1. A number of 0 would wrap to a huge index here, which the size
    // test below rejects, so the bar is simply no alarm.
    const auto entry = static_cast<std::size_t>(bar.entryNo - 1);
    bar.alarm = entry < conditions.entries.size() && conditions.entries[entry].error;
    lanes[place->second].bars.push_back(bar);
  }
  // Lanes in key order, each lane's bars by their start.
  std::vector<TimelineLane> ordered;
  ordered.reserve(lanes.size());
  // The map runs through its keys in order and names each lane once, so moving the lanes out is
  // sound.
  for (const auto& [key, index] : laneOf) ordered.push_back(std::move(lanes[index]));
  for (TimelineLane& lane : ordered)
    std::stable_sort(lane.bars.begin(), lane.bars.end(),
                     [](const TimelineBar& a, const TimelineBar& b) { return a.start < b.start; });
  return ordered;
}

CConditionsTimeline::CConditionsTimeline(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("conditionsTimeline"));
  setFocusPolicy(Qt::StrongFocus);
  setMinimumHeight(120);
  timeBar = new QScrollBar(Qt::Horizontal, this);
  laneBar = new QScrollBar(Qt::Vertical, this);
  // Maps the steps onto the room left to scroll: with room 3,600,000, value 250,000 puts the start
  // 900,000 past `origin`. The room is held at zero or more, so a view as long as the range stays
  // at `origin`.
  QObject::connect(timeBar, &QScrollBar::valueChanged, this, [this](int value) {
    const std::int64_t room = std::max<std::int64_t>(finish - origin - viewSpan, 0);
    const std::int64_t start = origin + static_cast<std::int64_t>(static_cast<double>(room) * value / kTimeSteps);
    if (start == viewStart) return;
    viewStart = start;
    Invalidate();
  });
  QObject::connect(laneBar, &QScrollBar::valueChanged, this, [this](int value) {
    firstLane = value;
    Invalidate();
  });
  ApplyTexts();
}

QSize CConditionsTimeline::sizeHint() const { return QSize(700, 220); }

// Resets zoom and scrolling to show the full range from the first lane. With no bars the range is
// 0 to 1000, so there is still a span to divide by.
void CConditionsTimeline::SetConditions(const events::BufferConditions& conditions) {
  lanes = TimelineLanes(conditions);
  origin = 0;
  finish = 0;
  bool any = false;
  for (const TimelineLane& lane : lanes) {
    for (const TimelineBar& bar : lane.bars) {
      origin = any ? std::min(origin, bar.start) : bar.start;
      finish = any ? std::max(finish, bar.end) : bar.end;
      any = true;
    }
  }
  if (finish - origin < kLeastSpan) finish = origin + kLeastSpan;
  viewStart = origin;
  viewSpan = finish - origin;
  firstLane = 0;
  MeasureLabels();
  // New labels can change where the plot begins, so the scroll bars are laid out again as after a
  // resize; null says that there is no real event to pass on.
  resizeEvent(nullptr);
}

void CConditionsTimeline::ApplyTexts() {
  alarmLabel = tr("Alarm condition (error flag)");
  otherLabel = tr("Other condition");
  activeLabel = tr("Active to the buffer's end");
  unpairedLabel = tr("Unpaired outgoing entry");
  Invalidate();
}

int CConditionsTimeline::LaneHeight() const { return fontMetrics().height() + 6; }

void CConditionsTimeline::MeasureLabels() {
  int widest = 0;
  for (const TimelineLane& lane : lanes) widest = std::max(widest, fontMetrics().horizontalAdvance(lane.label));
  widestLabel = widest + 2 * kMargin;
}

// The legend takes the strip on top, the labels the left, and the scroll bars the right and bottom
// edges. QRect counts its bottom right point as inside, hence the 1 taken off the height.
QRect CConditionsTimeline::PlotRect() const {
  const int legend = fontMetrics().height() + 2 * kMargin;
  return QRect(QPoint(LabelWidth(), legend),
               QPoint(width() - laneBar->sizeHint().width() - kMargin, height() - timeBar->sizeHint().height() - 1));
}

// At least 1, even when the plot is lower than a lane, so that the page step and row counts never
// reach zero.
int CConditionsTimeline::VisibleLanes() const { return std::max(PlotRect().height() / LaneHeight(), 1); }

// With a view of 10,000 over 500 pixels, a moment 2,000 after `viewStart` lies 100 pixels into the
// plot. Rounding down also holds left of the plot, where a plain cast would pull -0.4 to 0. The
// clamp keeps far-off moments, as met at high zoom, within what an int can hold.
int CConditionsTimeline::XOf(std::int64_t at, const QRect& plot) const {
  const double offset = static_cast<double>(at - viewStart) * plot.width() / static_cast<double>(viewSpan);
  return plot.left() + static_cast<int>(std::clamp(std::floor(offset), -1e6, 1e6));
}

// The inverse of XOf, to within a pixel; the width is taken as at least 1 to avoid dividing by
// zero.
std::int64_t CConditionsTimeline::MomentAt(int x) const {
  const QRect plot = PlotRect();
  return viewStart + static_cast<std::int64_t>(static_cast<double>(x - plot.left()) * static_cast<double>(viewSpan) /
                                               std::max(plot.width(), 1));
}

QRect CConditionsTimeline::BarRect(std::size_t laneIndex, std::size_t barIndex) const {
  return BarRectIn(PlotRect(), LaneHeight(), laneIndex, barIndex);
}

// Takes the plot and lane height from the caller, so that drawing many bars measures them once. An
// unknown index, or a lane scrolled out of view, gives an empty rectangle. The result is not cut
// to the plot: a bar that begins before the view reaches left of it.
QRect CConditionsTimeline::BarRectIn(const QRect& plot, int laneHeight, std::size_t laneIndex,
                                     std::size_t barIndex) const {
  if (laneIndex >= lanes.size() || barIndex >= lanes[laneIndex].bars.size()) return {};
  const int row = static_cast<int>(laneIndex) - firstLane;
  if (row < 0 || row >= std::max(plot.height() / laneHeight, 1)) return {};
  const TimelineBar& bar = lanes[laneIndex].bars[barIndex];
  const int top = plot.top() + row * laneHeight + 2;
  const int height = laneHeight - 4;
  if (bar.status == events::ConditionStatus::Unpaired) {
    const int x = XOf(bar.start, plot);
    // An unpaired entry is one moment, so it gets a square around its position, halfway down the
    // lane, instead of a bar.
    return QRect(x - kMarkHalf, top + height / 2 - kMarkHalf, 2 * kMarkHalf + 1, 2 * kMarkHalf + 1);
  }
  const int left = XOf(bar.start, plot);
  // Keeps short conditions visible: if start and end both fall on pixel 100, `right` becomes 102
  // and the bar covers pixels 100 and 101.
  const int right = std::max(XOf(bar.end, plot), left + kLeastBarWidth);
  return QRect(QPoint(left, top), QPoint(right - 1, top + height - 1));
}

// Keeps the moment under `x` in its place. In a view from 0 to 10,000 with `x` a quarter across,
// 2,500 is pinned; factor 0.8 gives a span of 8,000 and a start of 500, and a quarter across is
// still 2,500. The moment must be read before `viewSpan` changes. Near the ends of the range
// ScrollTo may shift the view.
void CConditionsTimeline::Zoom(double factor, int x) {
  const std::int64_t full = finish - origin;
  const std::int64_t pinned = MomentAt(x);
  const auto span = static_cast<std::int64_t>(std::llround(static_cast<double>(viewSpan) * factor));
  // The lower bound is itself held to the full range, because clamp needs its low limit not to
  // exceed its high one.
  viewSpan = std::clamp<std::int64_t>(span, std::min(kLeastSpan, full), full);
  const double share = static_cast<double>(x - PlotRect().left()) / std::max(PlotRect().width(), 1);
  ScrollTo(pinned - static_cast<std::int64_t>(share * static_cast<double>(viewSpan)));
}

// Holds the view inside the range, then moves the scroll bars to match. ShowScrollBars blocks
// their signals, so the exact start is not replaced by one rounded to a step.
void CConditionsTimeline::ScrollTo(std::int64_t start) {
  viewStart = std::clamp(start, origin, std::max(origin, finish - viewSpan));
  ShowScrollBars();
  Invalidate();
}

// Looks only in the lane under the point. Where the widened areas of two bars overlap, the one
// that starts first wins, as the bars are in order of start.
std::optional<int> CConditionsTimeline::EntryAt(QPoint point) const {
  const QRect plot = PlotRect();
  if (!plot.contains(point)) return std::nullopt;
  const auto laneIndex = static_cast<std::size_t>(firstLane + (point.y() - plot.top()) / LaneHeight());
  if (laneIndex >= lanes.size()) return std::nullopt;
  const std::vector<TimelineBar>& bars = lanes[laneIndex].bars;
  for (std::size_t index = 0; index < bars.size(); ++index) {
    if (BarRect(laneIndex, index).adjusted(-kHitSlack, -kHitSlack, kHitSlack, kHitSlack).contains(point))
      return bars[index].entryNo;
  }
  return std::nullopt;
}

// The inverse of the mapping in the constructor: with a range of 10,000, a view of 2,000 and a
// start 4,000 in, the room is 8,000 and the value 500,000. When the whole range shows there is no
// room, and the time bar's range is 0 to 0.
void CConditionsTimeline::ShowScrollBars() {
  const QSignalBlocker quietTime(timeBar);
  const QSignalBlocker quietLanes(laneBar);
  const std::int64_t room = finish - origin - viewSpan;
  timeBar->setRange(0, room > 0 ? kTimeSteps : 0);
  timeBar->setPageStep(room > 0 ? static_cast<int>(static_cast<double>(kTimeSteps) * viewSpan / (finish - origin)) : 1);
  timeBar->setValue(room > 0 ? static_cast<int>(static_cast<double>(viewStart - origin) * kTimeSteps / room) : 0);
  laneBar->setRange(0, std::max(static_cast<int>(lanes.size()) - VisibleLanes(), 0));
  laneBar->setPageStep(VisibleLanes());
  laneBar->setValue(firstLane);
}

void CConditionsTimeline::Invalidate() {
  // Repainting alone would show the old image again; the flag makes paintEvent draw it anew.
  drawnValid = false;
  update();
}

void CConditionsTimeline::resizeEvent(QResizeEvent* event) {
  if (event) QWidget::resizeEvent(event);
  const QSize bar = timeBar->sizeHint();
  timeBar->setGeometry(LabelWidth(), height() - bar.height(), width() - LabelWidth() - laneBar->sizeHint().width(),
                       bar.height());
  const int laneWidth = laneBar->sizeHint().width();
  laneBar->setGeometry(width() - laneWidth, PlotRect().top(), laneWidth, PlotRect().height());
  ShowScrollBars();
  Invalidate();
}

// Draws into an image and copies that, so a repaint without a change, such as after being
// uncovered, does not go through the bars again. The image is also remade when the widget's size
// in device pixels differs, as when it moves to a screen of another scale.
void CConditionsTimeline::paintEvent(QPaintEvent*) {
  if (!drawnValid || drawn.size() != size() * devicePixelRatio()) {
    drawn = QImage(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    // Lets the drawing code work in widget coordinates while the image holds the screen's full
    // resolution.
    drawn.setDevicePixelRatio(devicePixelRatio());
    drawn.fill(palette().color(QPalette::Base));
    QPainter content(&drawn);
    DrawContent(content);
    DrawLegend(content);
    drawnValid = true;
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), drawn);
}

// Goes through the lanes in view and collects shapes by kind, then paints them in batches: bars,
// then arrows, then marks on top. The work in a lane follows the pixels it covers rather than its
// number of bars, since bars that would add no pixel are jumped over by binary search. This relies
// on TimelineLanes having sorted the bars by start.
void CConditionsTimeline::DrawContent(QPainter& painter) const {
  const QRect plot = PlotRect();
  const int laneHeight = LaneHeight();
  const int shown = std::min(VisibleLanes(), static_cast<int>(lanes.size()) - firstLane);
  std::vector<QRect> alarmBars;
  std::vector<QRect> otherBars;
  std::vector<QPolygon> alarmMarks;
  std::vector<QPolygon> otherMarks;
  std::vector<QRect> openEnds;
  for (int row = 0; row < shown; ++row) {
    const std::size_t laneIndex = static_cast<std::size_t>(firstLane + row);
    const TimelineLane& lane = lanes[laneIndex];
    const int top = plot.top() + row * laneHeight;
    if (row % 2 == 1) painter.fillRect(QRect(0, top, plot.right() + 1, laneHeight), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(kMargin, top, LabelWidth() - 2 * kMargin, laneHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(lane.label, Qt::ElideRight, LabelWidth() - 2 * kMargin));
    // The first bar that can reach into view: a condition's intervals follow one another, so of
    // those that start before the view only the last can reach into it.
    auto first = std::upper_bound(lane.bars.begin(), lane.bars.end(), viewStart,
                                  [](std::int64_t at, const TimelineBar& bar) { return at < bar.start; });
    // upper_bound finds the first bar that starts after the view does; the one before it may have
    // begun earlier and still be running.
    if (first != lane.bars.begin()) --first;
    // The rightmost column filled so far in this lane, at first the one just left of the plot.
    int drawnRight = plot.left() - 1;
    const std::int64_t viewEnd = viewStart + viewSpan;
    for (auto bar = first; bar != lane.bars.end() && bar->start <= viewEnd;) {
      const auto index = static_cast<std::size_t>(bar - lane.bars.begin());
      const QRect whole = BarRectIn(plot, laneHeight, laneIndex, index);
      QRect rect = whole.intersected(plot);
      if (bar->end >= viewStart && !rect.isEmpty()) {
        if (bar->status == events::ConditionStatus::Unpaired) {
          // Taken from the uncut rectangle, so that a mark at the plot's edge keeps its shape and
          // position.
          const QPoint centre = whole.center();
          QPolygon diamond;
          diamond << QPoint(centre.x(), centre.y() - kMarkHalf) << QPoint(centre.x() + kMarkHalf, centre.y())
                  << QPoint(centre.x(), centre.y() + kMarkHalf) << QPoint(centre.x() - kMarkHalf, centre.y());
          (bar->alarm ? alarmMarks : otherMarks).push_back(diamond);
          drawnRight = std::max(drawnRight, centre.x());
        } else if (rect.right() > drawnRight) {
          // Cuts off the part that lies on columns already filled, which happens when short bars
          // are widened to their least width.
          rect.setLeft(std::max(rect.left(), drawnRight + 1));
          drawnRight = rect.right();
          (bar->alarm ? alarmBars : otherBars).push_back(rect);
          if (bar->status == events::ConditionStatus::Active) openEnds.push_back(rect);
        }
      }
      // Bars that end within the pixels already drawn add nothing to see: the next one drawn is
      // the first to reach past them (a condition's intervals follow one another, so their ends
      // are in order too).
      const std::int64_t nextPixel =
          viewStart + static_cast<std::int64_t>(static_cast<double>(drawnRight + 1 - plot.left()) *
                                                static_cast<double>(viewSpan) / std::max(plot.width(), 1));
      // For example, at 20,000 per pixel and with 100 columns filled, the next column begins
      // 2,000,000 after `viewStart`, and bars ending before that are skipped. Searching from `bar
      // + 1` makes sure the loop moves on.
      bar = std::lower_bound(bar + 1, lane.bars.end(), nextPixel,
                             [](const TimelineBar& one, std::int64_t at) { return one.end < at; });
    }
  }
  DrawEventBars(painter, alarmBars, otherBars);
  painter.setPen(Qt::NoPen);
  // An active condition runs on past the buffer's end: its bar ends in an arrow, not an edge.
  painter.setBrush(palette().color(QPalette::Text));
  for (const QRect& open : openEnds) {
    QPolygon arrow;
    arrow << QPoint(open.right() - 5, open.top()) << QPoint(open.right() + 3, open.center().y())
          << QPoint(open.right() - 5, open.bottom());
    painter.drawPolygon(arrow);
  }
  painter.setPen(palette().color(QPalette::Text));
  painter.setBrush(kAlarmColour);
  for (const QPolygon& mark : alarmMarks) painter.drawPolygon(mark);
  painter.setBrush(kOthersColour);
  for (const QPolygon& mark : otherMarks) painter.drawPolygon(mark);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
}

// Lays the four entries out from left to right. `label` writes the text beside the current box and
// then moves `x` past it, so each symbol must be drawn before its `label` call.
void CConditionsTimeline::DrawLegend(QPainter& painter) const {
  const QFontMetrics metrics = fontMetrics();
  const int box = metrics.ascent();
  const int y = kMargin;
  int x = kMargin;
  const auto label = [&](const QString& text) {
    painter.setPen(palette().color(QPalette::Text));
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPoint(x + box + kMargin, y + metrics.ascent()), text);
    x += box + 2 * kMargin + metrics.horizontalAdvance(text) + 2 * kMargin;
  };
  const QRect square(0, y + (metrics.height() - box) / 2, box, box);
  FillAlarm(painter, square.translated(x, 0));
  label(alarmLabel);
  painter.fillRect(square.translated(x, 0), kOthersColour);
  label(otherLabel);
  QPolygon arrow;
  arrow << QPoint(x, square.top()) << QPoint(x + box, square.center().y()) << QPoint(x, square.bottom());
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::Text));
  painter.drawPolygon(arrow);
  label(activeLabel);
  const QPoint centre = square.translated(x, 0).center();
  QPolygon diamond;
  diamond << QPoint(centre.x(), square.top()) << QPoint(x + box, centre.y()) << QPoint(centre.x(), square.bottom())
          << QPoint(x, centre.y());
  painter.setPen(palette().color(QPalette::Text));
  // Left unfilled, because in the plot the fill of a diamond tells alarm from other.
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(diamond);
  label(unpairedLabel);
}

void CConditionsTimeline::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // A click that hits no bar does nothing more than take the focus, which the keys need.
  const std::optional<int> entry = EntryAt(event->position().toPoint());
  if (entry && entryHandler) entryHandler(*entry);
}

void CConditionsTimeline::wheelEvent(QWheelEvent* event) {
  // Qt reports a usual wheel notch as 120. Smaller movements give 0 steps and go to the base
  // class.
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) return QWidget::wheelEvent(event);
  if (event->modifiers() & Qt::ControlModifier) {
    // Turning the wheel up gives positive steps and so zooms in: two notches make a factor of
    // 0.64.
    Zoom(std::pow(kZoomStep, steps), event->position().toPoint().x());
  } else if (event->modifiers() & Qt::ShiftModifier) {
    ScrollTo(viewStart - steps * viewSpan / 10);
  } else {
    // Goes through the scroll bar, which keeps the value in range and whose signal sets
    // `firstLane`.
    laneBar->setValue(laneBar->value() - steps);
  }
  event->accept();
}

void CConditionsTimeline::keyPressEvent(QKeyEvent* event) {
  const int centre = PlotRect().center().x();
  switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus is the shifted equals key, so both zoom in without the need for
    // Shift.
    case Qt::Key_Equal:
      Zoom(kZoomStep, centre);
      break;
    case Qt::Key_Minus:
      // The factor 1.25 undoes one step of zooming in, save for rounding and the limits.
      Zoom(1 / kZoomStep, centre);
      break;
    case Qt::Key_Left:
      ScrollTo(viewStart - viewSpan / 10);
      break;
    case Qt::Key_Right:
      ScrollTo(viewStart + viewSpan / 10);
      break;
    default:
      // Keys not used here must reach the base class, so that the event can pass on to the parent.
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

}  // namespace orvo::panel
