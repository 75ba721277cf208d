#pragma once
#include <QColor>
#include <QRect>
#include <vector>

class QPainter;

namespace orvo::panel {

// The colours of the panel's pictures of the buffer. Each kind also has a second cue (a hatch, a
// letter) for readers who cannot tell the colours apart, which the legends show beside them.
inline const QColor kAlarmColour{0xC0, 0x39, 0x2B};
inline const QColor kAlarmPatternColour{0xFF, 0xFF, 0xFF};
inline const QColor kOthersColour{0x2E, 0x6F, 0xB7};
inline const QColor kFloodColour{0xE4, 0xE4, 0xE4};
inline const QColor kFloodPatternColour{0x9A, 0x9A, 0x9A};
inline const QColor kWindowColour{0xFF, 0xF1, 0xB8};

// An alarm's area: its colour and its hatch.
void FillAlarm(QPainter& painter, const QRect& area);

// Bars of alarms and of other events, each kind in one pass.
void DrawEventBars(QPainter& painter, const std::vector<QRect>& alarms, const std::vector<QRect>& others);

}  // namespace orvo::panel
