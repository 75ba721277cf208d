#pragma once
#include <QImage>
#include <QPixmap>

#include "platform/ui/image.h"

namespace platform::ui {

// The picture pixel for pixel, opaque.
QImage ToQImage(const Image& image);
QPixmap ToQPixmap(const Image& image);

}  // namespace platform::ui
