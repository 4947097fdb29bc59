// Draws the window as a user sees it after a compute in pixel mode, with Italian results, and
// saves it as the README's picture.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "program.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
    return 2;
  }
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  zendaro::Program program(u",");
  program.window.show();
  if (!QTest::qWaitForWindowExposed(&program.window)) {
    return 1;
  }
  QTest::mouseClick(program.window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  return program.window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
