#include "app_icon.h"

#include <QImage>
#include <QPixmap>

#include "icon/monitor_16.xpm"
#include "icon/monitor_32.xpm"

namespace zendaro {

namespace {

// The drawing, and the same pixels doubled for screens of twice the density: pixel art scaled
// without blending stays sharp.
void AddDrawing(QIcon& icon, const char* const xpm[]) {
  const QImage image(xpm);
  icon.addPixmap(QPixmap::fromImage(image));
  QPixmap doubled = QPixmap::fromImage(
      image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  doubled.setDevicePixelRatio(2);
  icon.addPixmap(doubled);
}

}  // namespace

QIcon AppIcon() {
  QIcon icon;
  AddDrawing(icon, monitor_32_xpm);
  AddDrawing(icon, monitor_16_xpm);
  return icon;
}

}  // namespace zendaro
