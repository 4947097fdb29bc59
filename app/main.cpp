#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  zendaro::Program program;
  program.window.show();
  return QApplication::exec();
}
