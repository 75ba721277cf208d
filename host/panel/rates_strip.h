#pragma once
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "host/module_data.h"
#include "host/panel/event_rates.h"

namespace orvo::panel {

// A span of moments in milliseconds, first and last included.
struct MomentSpan {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

// The rates strip above the control: the buffer's incoming events per interval of the clock,
// the interval chosen to fit the width, alarms (internal or external error) at the foot of each
// bar in red and hatched, other events above them in blue, flood intervals shaded grey and
// crossed, with a legend. Hovering shows an interval and its counts; a click on an interval or a
// drag over several asks for the list to be narrowed to that time.
class CRatesStrip : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CRatesStrip)

 public:
  // The narrowest a bar is drawn; the interval is chosen so that every bar gets this much.
  static constexpr int kLeastBarWidth = 4;

  explicit CRatesStrip(QWidget* parent);

  // Counts the buffer anew (a new file, a reading after a change).
  void SetBuffer(const host::ModuleData& data);
  // The flood episodes to shade.
  void SetFloods(std::vector<MomentSpan> floods);
  // The time the list is narrowed to, marked on the strip; none marks nothing.
  void SetWindow(std::optional<MomentSpan> window);
  void SetWindowHandler(std::function<void(MomentSpan)> handler) { windowHandler = std::move(handler); }
  void ApplyTexts();

  const EventRates& Rates() const { return rates; }
  // Where the bars of an interval lie: the alarms' part and the others' part above it (empty
  // rectangles for none).
  struct BucketBars {
    QRect alarms;
    QRect others;
  };
  BucketBars BarsOf(std::size_t bucket) const;
  // The area the bars stand in.
  QRect PlotRect() const;
  // The interval under a point of the strip, if any.
  std::optional<std::size_t> BucketAt(QPoint point) const;
  // The text the strip shows on hovering over the interval.
  QString BucketText(std::size_t bucket) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Recount();
  // Draws the bars once per count and size: one bar per interval, or per column of pixels where
  // more intervals than columns share the width (the tallest of them).
  void DrawBars();
  int BucketLeft(std::size_t bucket) const;
  void DrawLegend(QPainter& painter) const;

  // The buffer's counted moments are kept so that a new width can choose a new interval.
  std::vector<RateMoment> moments;
  EventRates rates;
  // The bars drawn once per count and size, so that a repaint (a hover, a drag) only copies them.
  QImage bars;
  std::vector<MomentSpan> floods;
  std::optional<MomentSpan> window;
  std::optional<std::size_t> dragStart;
  std::optional<std::size_t> dragEnd;
  std::function<void(MomentSpan)> windowHandler;
  QString alarmsLabel;
  QString othersLabel;
  QString floodLabel;
};

}  // namespace orvo::panel
