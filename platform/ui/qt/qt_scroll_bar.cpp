#include "platform/ui/qt/qt_scroll_bar.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>

namespace platform::ui {
namespace {

// Enough for a bar that switches between a couple of ranges or positions.
constexpr std::size_t kLooksKept = 4;

// Everything of the option the style may draw from; the style object is only its animation's.
bool SameLook(const QStyleOptionSlider& a, const QStyleOptionSlider& b) {
  return a.rect == b.rect && a.state == b.state && a.direction == b.direction &&
         a.palette.cacheKey() == b.palette.cacheKey() && a.palette.resolveMask() == b.palette.resolveMask() &&
         a.subControls == b.subControls && a.activeSubControls == b.activeSubControls &&
         a.orientation == b.orientation && a.minimum == b.minimum && a.maximum == b.maximum &&
         a.tickPosition == b.tickPosition && a.tickInterval == b.tickInterval && a.upsideDown == b.upsideDown &&
         a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue && a.singleStep == b.singleStep &&
         a.pageStep == b.pageStep && a.notchTarget == b.notchTarget && a.dialWrapping == b.dialWrapping &&
         a.keyboardModifiers == b.keyboardModifiers;
}

// A look with a see-through pixel would be blended twice over what lies behind the bar, once
// into the pixmap and once onto the window, which may round differently from painting it once.
bool Opaque(const QPixmap& pixels) {
  const QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

}  // namespace

bool CScrollBar::Keepable(const QStyleOptionSlider& option) const {
  // The bar's hovered and pressed parts are known only to Qt's own painting.
  if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton) return false;
  return !style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this);
}

const CScrollBar::Look& CScrollBar::LookFor(const QStyleOptionSlider& option) {
  const qreal pixelRatio = devicePixelRatioF();
  for (const Look& look : looks) {
    if (look.style == style() && look.pixelRatio == pixelRatio && SameLook(look.option, option)) return look;
  }
  Look look{option, style(), pixelRatio, QPixmap(option.rect.size() * pixelRatio), false};
  look.pixels.setDevicePixelRatio(pixelRatio);
  look.pixels.fill(Qt::transparent);
  QPainter painter(&look.pixels);
  style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
  painter.end();
  look.coversBar = Opaque(look.pixels);
  if (!look.coversBar) look.pixels = QPixmap();
  if (looks.size() == kLooksKept) looks.erase(looks.begin());
  looks.push_back(std::move(look));
  return looks.back();
}

void CScrollBar::paintEvent(QPaintEvent* event) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  option.activeSubControls = QStyle::SC_None;
  const Look* look = Keepable(option) ? &LookFor(option) : nullptr;
  if (!look || !look->coversBar) {
    QScrollBar::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, look->pixels);
}

}  // namespace platform::ui
