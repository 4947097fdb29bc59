// Works the file of screens compared as the program does, for the tests that kill it mid-write,
// fill its disk, run two at once, or read its CSV back as a spreadsheet would.
//   screens_file_tool add FILE FIRST COUNT: adds the 16:9 screens of FIRST, FIRST+1 … inches, a
//     change each
//   screens_file_tool write FILE COUNT: writes COUNT screens, then half as many, on and on
//   screens_file_tool write-once FILE COUNT: writes COUNT screens once; status 1 where it cannot
//   screens_file_tool list FILE: the diagonals it holds, a line each, or "illeggibile"
//   screens_file_tool csv | copied: the CSV, or the copied text, of a few screens in the
//     regional format
#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "compared_screens.h"
#include "compared_screens_file.h"
#include "compared_screens_text.h"
#include "qt_text.h"
#include "regional.h"
#include "screens_file.h"

namespace zendaro {
namespace {

// A 16:9 screen of that diagonal, as a compute gives it.
Figures Widescreen(double inches) {
  const double diagonalCm = inches * 2.54;
  const double sideA = diagonalCm / std::sqrt(1 + kWidescreenRatio * kWidescreenRatio);
  return {inches, diagonalCm, kWidescreenRatio, sideA, sideA * kWidescreenRatio, std::nullopt};
}

Figures FromPixels(double inches, double h, double v) {
  const double diagonalCm = inches * 2.54;
  const double ratio = h / v;
  const double sideA = diagonalCm / std::sqrt(1 + ratio * ratio);
  const double sideB = sideA * ratio;
  return {inches, diagonalCm, ratio,
          sideA,  sideB,      PixelFigures{h, v, sideB / h * 10, sideA / v * 10}};
}

bool WriteAll(const ScreensFile& file, int count) {
  const ScreensFile::Outcome outcome = file.Change([count](ComparedScreens& list) {
    list.Clear();
    for (int i = 1; i <= count; ++i) {
      list.Add(Widescreen(i));
    }
    return true;
  });
  if (!outcome.problem.isEmpty()) {
    std::fprintf(stderr, "%s\n", outcome.problem.toLocal8Bit().constData());
    return false;
  }
  return true;
}

int List(const ScreensFile& file) {
  const ScreensFile::Outcome outcome = file.Change([](ComparedScreens&) { return false; });
  if (!outcome.problem.isEmpty()) {
    std::printf("illeggibile\n");
    return 0;
  }
  for (const ComputeRecord& row : outcome.list.Rows()) {
    std::printf("%g\n", row.figures.diagonalInches);
  }
  return 0;
}

int Texts(bool csv) {
  std::vector<ComputeRecord> records;
  for (const Figures& screen :
       {FromPixels(27, 2560, 1440), FromPixels(15.6, 1920.5, 1080), FromPixels(13.3, 1920, 1080),
        FromPixels(1e-5, 1e5, 1e-5), Widescreen(32)}) {
    records.push_back(RecordOf(screen, nullptr));
  }
  std::vector<const ComputeRecord*> rows;
  for (const ComputeRecord& record : records) {
    rows.push_back(&record);
  }
  // labwc's row, whose name holds a comma.
  const KnownDesktop& desktop = KnownDesktops().back();
  const std::u16string separator = RegionalDecimalSeparator();
  const std::u16string text =
      csv ? ScreensCsv(rows, desktop, separator) : CopiedScreens(rows, desktop, separator);
  std::fputs(ToQString(text).toUtf8().constData(), stdout);
  return 0;
}

int Run(const QStringList& arguments) {
  const QString mode = arguments.value(1);
  if (mode == "csv" || mode == "copied") {
    return Texts(mode == "csv");
  }
  const ScreensFile file(arguments.value(2));
  if (mode == "list") {
    return List(file);
  }
  if (mode == "add" && arguments.size() == 5) {
    const int first = arguments[3].toInt();
    for (int i = 0; i < arguments[4].toInt(); ++i) {
      const ScreensFile::Outcome outcome = file.Change(
          [first, i](ComparedScreens& list) { return list.Add(Widescreen(first + i)); });
      if (!outcome.problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", outcome.problem.toLocal8Bit().constData());
      }
    }
    return 0;
  }
  if (mode == "write-once" && arguments.size() == 4) {
    return WriteAll(file, arguments[3].toInt()) ? 0 : 1;
  }
  if (mode == "write" && arguments.size() == 4) {
    for (bool half = false;; half = !half) {
      WriteAll(file, half ? arguments[3].toInt() / 2 : arguments[3].toInt());
    }
  }
  std::fprintf(stderr, "usage: see the top of screens_file_tool.cpp\n");
  return 2;
}

}  // namespace
}  // namespace zendaro

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  return zendaro::Run(QCoreApplication::arguments());
}
