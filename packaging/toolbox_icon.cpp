// orvo_toolbox_icon: writes the control's toolbox picture as desktop icons. The picture is found
// the way a container finds it, through the registration of the control's class, so the build
// runs this on a settings root of its own with the built component module registered.
//
//   orvo_toolbox_icon FOLDER NAME SIZE...   writes FOLDER/SIZExSIZE/apps/NAME.png for each size

#include <QDir>
#include <QImage>
#include <QString>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "host/container/embedded_control.h"
#include "host/container/toolbox_picture.h"
#include "platform/ui/qt/qt_image.h"

namespace {

constexpr int kLargestSize = 1024;

bool ParseSize(std::string_view text, int& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size() && size > 0 && size <= kLargestSize;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "orvo_toolbox_icon: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Fail("usage: orvo_toolbox_icon FOLDER NAME SIZE...");
  auto picture = orvo::host::LoadToolboxPicture(orvo::host::CEmbeddedControl::kProgId);
  if (!picture) return Fail(picture.Error());
  const QImage image =
      platform::ui::ToQImage(platform::ui::Image{picture->width, picture->height, std::move(picture->pixels)});
  if (image.isNull()) return Fail("the toolbox picture is empty");

  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int index = 3; index < argc; ++index) {
    int size = 0;
    if (!ParseSize(argv[index], size)) return Fail(std::string("not an icon size: ") + argv[index]);
    // Whole pixels of the small picture become blocks, so the icon stays as sharp as the original.
    const QImage scaled = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString apps = QStringLiteral("%1x%1/apps").arg(size);
    const QString file = folder.filePath(apps + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (!folder.mkpath(apps) || !scaled.save(file, "PNG"))
      return Fail("cannot write " + file.toStdString());
  }
  return 0;
}
