#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZENDARO_APP_ID));
  zendaro::Program program;
  program.window.show();
  return QApplication::exec();
}
