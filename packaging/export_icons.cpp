// Writes the program's icon as the PNG files a desktop's icon theme wants, from the same
// drawing the window uses.
#include <QImage>
#include <cstdio>

#include "icon/monitor_16.xpm"
#include "icon/monitor_32.xpm"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON16.png ICON32.png\n", argv[0]);
    return 2;
  }
  if (!QImage(monitor_16_xpm).save(argv[1], "PNG") ||
      !QImage(monitor_32_xpm).save(argv[2], "PNG")) {
    std::fprintf(stderr, "%s: could not write the icons\n", argv[0]);
    return 1;
  }
  return 0;
}
