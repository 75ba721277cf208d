#include "platform/ui/qt/qt_scroll_bar.h"

#include <QImage>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace platform::ui::testing {
namespace {

struct BarSettings {
  int maximum;
  int pageStep;
  int value;
};

// The kept looks against Qt's own painting of a bar set alike, through a change of range and
// position, back to a look painted before, and through hiding and showing.
TEST(QtScrollBarTest, ShowsTheSamePixelsAsQtPaintsForEveryState) {
  const BarSettings settings[] = {{500, 100, 0}, {900, 100, 0}, {900, 100, 450}, {500, 100, 0}, {500, 100, 0}};
  for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QWidget parent;
    parent.resize(620, 220);
    CScrollBar kept(orientation, &parent);
    QScrollBar painted(orientation, &parent);
    const QSize size = orientation == Qt::Horizontal ? QSize(588, 14) : QSize(14, 178);
    kept.setGeometry(QRect(QPoint(0, 0), size));
    painted.setGeometry(QRect(QPoint(0, 0), size));
    parent.show();
    for (const BarSettings& bar : settings) {
      SCOPED_TRACE(::testing::Message() << "orientation " << orientation << ", maximum " << bar.maximum
                                        << ", value " << bar.value);
      for (QScrollBar* each : {static_cast<QScrollBar*>(&kept), &painted}) {
        each->setRange(0, bar.maximum);
        each->setPageStep(bar.pageStep);
        each->setValue(bar.value);
      }
      const QImage expected = painted.grab().toImage();
      EXPECT_EQ(kept.grab().toImage(), expected);
      kept.hide();
      kept.show();
      EXPECT_EQ(kept.grab().toImage(), expected);
    }
    kept.setEnabled(false);
    painted.setEnabled(false);
    EXPECT_EQ(kept.grab().toImage(), painted.grab().toImage());
  }
}

}  // namespace
}  // namespace platform::ui::testing
