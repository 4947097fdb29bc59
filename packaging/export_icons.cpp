// Writes the program's icon as the PNG files a desktop's icon theme wants, from the same
// drawing the window uses. The drawing is pixel art: larger sizes repeat its pixels a whole
// number of times, with no blending.
#include <QDir>
#include <QImage>
#include <QString>
#include <array>
#include <cstdio>

#include "icon/monitor_16.xpm"
#include "icon/monitor_32.xpm"

namespace {

struct IconFile {
  const char* folder;  // in the icon theme
  const char* const* drawing;
  int factor;
};

constexpr std::array kIconFiles = {
    IconFile{"16x16", monitor_16_xpm, 1},   IconFile{"32x32", monitor_32_xpm, 1},
    IconFile{"48x48", monitor_16_xpm, 3},   IconFile{"64x64", monitor_32_xpm, 2},
    IconFile{"128x128", monitor_32_xpm, 4}, IconFile{"16x16@2", monitor_16_xpm, 2},
    IconFile{"32x32@2", monitor_32_xpm, 2},
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s THEME_DIR APP_ID\n", argv[0]);
    return 2;
  }
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]) + QStringLiteral(".png");
  for (const IconFile& file : kIconFiles) {
    const QImage drawing(file.drawing);
    const QImage icon =
        drawing.scaled(drawing.size() * file.factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString folder = QString::fromLatin1(file.folder) + QStringLiteral("/apps");
    if (!theme.mkpath(folder) || !icon.save(theme.filePath(folder + '/' + name), "PNG")) {
      std::fprintf(stderr, "%s: could not write the %s icon\n", argv[0], file.folder);
      return 1;
    }
  }
  return 0;
}
