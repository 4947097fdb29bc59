/*
 * Builds one icon from two drawings, letting Qt choose by the size asked.
 */
#include "app_icon.h"

#include <QPixmap>

#include "icon/monitor_16.xpm"
#include "icon/monitor_32.xpm"

namespace zendaro {

QIcon AppIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap(monitor_32_xpm));
  icon.addPixmap(QPixmap(monitor_16_xpm));
  return icon;
}

}  // namespace zendaro
