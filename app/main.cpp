#include <QApplication>
#include <QtGlobal>
#include <optional>

#include "no_display.h"
#include "program.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "wayland_decorations.h"
#endif

int main(int argc, char* argv[]) {
  // The program takes nothing from its command line; Qt is shown only the program's own name,
  // so no option of Qt's can change how it looks or behaves.
  (void)argc;
  int qtArgc = 1;
  std::optional<zendaro::NoDisplayGuard> noDisplay(std::in_place);
  QApplication application(qtArgc, argv);
  noDisplay.reset();
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZENDARO_APP_ID));
  zendaro::Program program;
  {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    const zendaro::CompositorTitleBarGuard titleBar;
#endif
    program.window.show();
  }
  return QApplication::exec();
}
