// The real window on a real X server under the qt6ct platform theme, its colour scheme switched
// while it runs as a user switches it: qt6ct's file replaced by a new one.
//   live_theme_window grab OUT.png MORE.png SCHEME [SCHEME ...]
//     starts in the first scheme, computes, then twice more and opens "Altri dati", switches to
//     each further scheme in turn and saves the grabs in the last one: the main window's, active
//     again, to OUT.png and that of "Altri dati" to MORE.png;
//   live_theme_window compare A.png B.png
//     prints how many pixels differ, and fails if any do.
// Needs XDG_CONFIG_HOME pointing to a directory of the run's own.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "more_figures_opened.h"
#include "program.h"
#include "qt6ct_settings.h"

namespace zendaro {
namespace {

// qt6ct reads the file again some time after it changes and sets the palette at once; what it
// and every widget's own handling of the change then post (theme changes, layouts, repaints) is
// all done here.
bool AwaitPaletteChange(const QPalette& before) {
  if (!QTest::qWaitFor([&before] { return QApplication::palette() != before; }, 20000)) {
    return false;
  }
  QCoreApplication::sendPostedEvents();
  return true;
}

int Grab(const QString& out, const QString& more, QStringList schemes) {
  if (!WriteQt6ctScheme(schemes.takeFirst())) {
    std::fputs("cannot write qt6ct's settings\n", stderr);
    return 2;
  }
  int argc = 1;
  char name[] = "live_theme_window";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  // A caret that blinks would make two grabs of the same window differ.
  QApplication::setCursorFlashTime(0);
  Program program(u",");
  program.window.show();
  if (!QTest::qWaitForWindowExposed(&program.window)) {
    return 2;
  }
  program.window.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  QWidget* moreFigures = OpenMoreFiguresAfterTwoComputes(program.window);
  if (moreFigures == nullptr) {
    std::fputs("Altri dati did not open\n", stderr);
    return 2;
  }
  QCoreApplication::sendPostedEvents();
  for (const QString& scheme : schemes) {
    const QPalette before = QApplication::palette();
    if (!WriteQt6ctScheme(scheme) || !AwaitPaletteChange(before)) {
      std::fprintf(stderr, "the palette did not change to %s\n", qPrintable(scheme));
      return 2;
    }
  }
  if (!moreFigures->grab().save(more)) {
    return 2;
  }
  program.window.activateWindow();
  if (!ActiveForItsWidgets(program.window)) {
    return 2;
  }
  QCoreApplication::sendPostedEvents();
  return program.window.grab().save(out) ? 0 : 2;
}

int Compare(const QString& a, const QString& b) {
  const QImage first = QImage(a).convertToFormat(QImage::Format_RGB32);
  const QImage second = QImage(b).convertToFormat(QImage::Format_RGB32);
  if (first.isNull() || first.size() != second.size()) {
    std::puts("the grabs differ in size");
    return 1;
  }
  long differing = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      differing += first.pixel(x, y) != second.pixel(x, y) ? 1 : 0;
    }
  }
  const long total = static_cast<long>(first.width()) * first.height();
  std::printf("%ld of %ld pixels differ\n", differing, total);
  return differing == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zendaro

int main(int argc, char* argv[]) {
  const QStringList args = [&] {
    QStringList list;
    for (int i = 1; i < argc; ++i) {
      list << QString::fromLocal8Bit(argv[i]);
    }
    return list;
  }();
  if (args.size() >= 4 && args[0] == QStringLiteral("grab")) {
    return zendaro::Grab(args[1], args[2], args.mid(3));
  }
  if (args.size() == 3 && args[0] == QStringLiteral("compare")) {
    return zendaro::Compare(args[1], args[2]);
  }
  std::fputs("usage: live_theme_window grab OUT.png MORE.png SCHEME... | compare A.png B.png\n",
             stderr);
  return 2;
}
