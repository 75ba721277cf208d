/*
 * Paints the alarm and event bars that the panel's pictures share, laying a hatch over the alarm
 * colour.
 */
#include "host/panel/chart_drawing.h"

#include <QPainter>

namespace orvo::panel {

void FillAlarm(QPainter& painter, const QRect& area) {
  painter.fillRect(area, kAlarmColour);
  painter.fillRect(area, QBrush(kAlarmPatternColour, Qt::BDiagPattern));
}

// The other events come first, so that alarms stay on top where bars overlap. The painter's pen
// and brush are restored at the end.
void DrawEventBars(QPainter& painter, const std::vector<QRect>& alarms, const std::vector<QRect>& others) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOthersColour);
  painter.drawRects(others.data(), static_cast<int>(others.size()));
  painter.setBrush(kAlarmColour);
  painter.drawRects(alarms.data(), static_cast<int>(alarms.size()));
  painter.setBrush(QBrush(kAlarmPatternColour, Qt::BDiagPattern));
  painter.drawRects(alarms.data(), static_cast<int>(alarms.size()));
  painter.restore();
}

}  // namespace orvo::panel
