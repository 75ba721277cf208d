#pragma once
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <vector>

namespace platform::ui {

// A scroll bar that keeps the last few looks it was painted in and shows one again by copying its
// pixels. Qt's raster engine spreads the drawing of a long one-pixel line over a pool of threads,
// and waking them costs far more than the line's pixels, so a style's bar costs a good part of a
// millisecond to paint; a bar that is hidden and shown again, or moved between the same few
// positions, then costs a copy. The look is the style's own, painted into a pixmap as onto the
// window, and kept only when it covers the bar. A bar under the mouse or held by a button, or one
// the style animates, is painted afresh every time.
class CScrollBar : public QScrollBar {
 public:
  CScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    QStyleOptionSlider option;
    const QStyle* style = nullptr;
    qreal pixelRatio = 1;
    QPixmap pixels;  // only when the look covers the bar
    // A look that lets what lies behind show through is remembered as such and painted afresh.
    bool coversBar = false;
  };
  // Whether the look for `option` may be kept and shown again.
  bool Keepable(const QStyleOptionSlider& option) const;
  // The kept look for `option`, painted now if there is none.
  const Look& LookFor(const QStyleOptionSlider& option);

  std::vector<Look> looks;
};

}  // namespace platform::ui
