/*
 * Copies an image into a Qt image or pixmap; a size that is not positive or too few pixels gives a
 * null one.
 */
#include "platform/ui/qt/qt_image.h"

namespace platform::ui {

QImage ToQImage(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return QImage();
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) return QImage();
  QImage result(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < image.width; ++x) {
      const ColorRef colour = image.At(x, y);
      // Red sits in the lowest byte of a ColorRef: 0x0000FF becomes qRgb(255, 0, 0).
      line[x] = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    }
  }
  return result;
}

QPixmap ToQPixmap(const Image& image) { return QPixmap::fromImage(ToQImage(image)); }

}  // namespace platform::ui
