#pragma once
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/events/event_conditions.h"

class QScrollBar;

namespace orvo::panel {

// One stretch of a condition as the timeline draws it: from its incoming moment to its outgoing
// one (closed), to the buffer's last moment (active, drawn open), or only the outgoing moment
// (unpaired, drawn as a mark). `entryNo` is the No. in the whole buffer of the entry a click on it
// selects: the incoming entry, the outgoing one when unpaired.
struct TimelineBar {
  std::int64_t start = 0;
  std::int64_t end = 0;
  events::ConditionStatus status = events::ConditionStatus::Closed;
  int entryNo = 0;
  bool alarm = false;  // its entry carries the internal or external error flag
};

// The lane of one condition key, its bars oldest first.
struct TimelineLane {
  events::ConditionKey key;
  QString label;
  std::vector<TimelineBar> bars;
};

// The buffer's conditions, one lane per key in key order.
std::vector<TimelineLane> TimelineLanes(const events::BufferConditions& conditions);

// The conditions timeline: one lane per condition, a bar from incoming to outgoing, open bars
// for the conditions still active at the buffer's end, unpaired outgoing entries marked with a
// diamond. Alarm conditions (an error flag) are red and hatched, others blue and plain; the
// legend shows both and the shapes. Ctrl and the wheel (or + and -) zoom in time around the
// pointer, the bar below (or the arrow keys) scrolls in time, the wheel scrolls the lanes; a
// click on a bar asks for its entry to be selected.
class CConditionsTimeline : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CConditionsTimeline)

 public:
  explicit CConditionsTimeline(QWidget* parent);

  void SetConditions(const events::BufferConditions& conditions);
  void SetEntryHandler(std::function<void(int entryNo)> handler) { entryHandler = std::move(handler); }
  void ApplyTexts();

  const std::vector<TimelineLane>& Lanes() const { return lanes; }
  // Where a bar lies now, empty when out of view.
  QRect BarRect(std::size_t lane, std::size_t bar) const;
  // The area the lanes' bars stand in.
  QRect PlotRect() const;
  // The whole buffer's time shown, and the part of it in view, in milliseconds.
  std::int64_t ViewStart() const { return viewStart; }
  std::int64_t ViewSpan() const { return viewSpan; }
  // Zooms by the factor (below 1 zooms in) keeping the moment under x where it is.
  void Zoom(double factor, int x);
  void ScrollTo(std::int64_t start);
  // The No. of the entry of the bar under the point, if any.
  std::optional<int> EntryAt(QPoint point) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int LaneHeight() const;
  int LabelWidth() const { return std::min(widestLabel, width() / 3); }
  void MeasureLabels();
  int VisibleLanes() const;
  int XOf(std::int64_t at, const QRect& plot) const;
  // BarRect within a plot and lane height measured once for many bars.
  QRect BarRectIn(const QRect& plot, int laneHeight, std::size_t lane, std::size_t bar) const;
  std::int64_t MomentAt(int x) const;
  void ShowScrollBars();
  void Invalidate();
  void DrawContent(QPainter& painter) const;
  void DrawLegend(QPainter& painter) const;

  std::vector<TimelineLane> lanes;
  std::int64_t origin = 0;
  std::int64_t finish = 0;
  std::int64_t viewStart = 0;
  std::int64_t viewSpan = 1;
  int firstLane = 0;
  // The widest lane label with its margins, measured when the lanes change.
  int widestLabel = 0;
  QScrollBar* timeBar = nullptr;
  QScrollBar* laneBar = nullptr;
  // The drawn lanes, kept until the view, the size or the conditions change.
  mutable QImage drawn;
  mutable bool drawnValid = false;
  std::function<void(int)> entryHandler;
  QString alarmLabel;
  QString otherLabel;
  QString activeLabel;
  QString unpairedLabel;
};

}  // namespace orvo::panel
