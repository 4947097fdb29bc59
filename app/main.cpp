#include <QApplication>
#include <optional>

#include "no_display.h"
#include "program.h"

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
  program.window.show();
  return QApplication::exec();
}
