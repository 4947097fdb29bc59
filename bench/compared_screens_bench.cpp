// A list of 1,000 screens compared: sorted by a column, and drawn, each as the window does it, on
// Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QSortFilterProxyModel>
#include <cmath>
#include <vector>

#include "all_screens_drawing.h"
#include "compared_screens.h"
#include "compared_screens_table.h"
#include "screens_table_model.h"

namespace zendaro {
namespace {

constexpr int kScreens = 1000;

// As many screens as a long list holds: diagonals from 10" to 60", resolutions of every shape.
std::vector<ComputeRecord> Rows() {
  // The multipliers share no factor with their moduli, so values scatter instead of rising with
  // the row: widths and heights never repeat within 1,000 rows, while diagonals repeat after 500.
  std::vector<ComputeRecord> rows;
  for (int i = 0; i < kScreens; ++i) {
    const double inches = 10 + (i * 37 % 500) / 10.0;
    const double h = 1280 + (i * 53 % 2561);
    const double v = 720 + (i * 29 % 1441);
    const double cm = inches * 2.54;
    // Pythagoras with sideB = sideA * h / v. Row 0 is 10", 1280 by 720: 25.4 cm / 2.04 gives 12.45
    // cm, and sideB 22.14 cm.
    const double sideA = cm / std::sqrt(1 + (h / v) * (h / v));
    const double sideB = sideA * h / v;
    // Sides are in centimetres, so the factor 10 makes the pixel sizes millimetres: 22.14 / 1280 *
    // 10 is about 0.173.
    rows.push_back(RecordOf(
        {inches, cm, h / v, sideA, sideB, PixelFigures{h, v, sideB / h * 10, sideA / v * 10}},
        nullptr));
  }
  return rows;
}

void BM_SortByEachColumn(benchmark::State& state) {
  ScreensTableModel model(u",", nullptr);
  model.SetRows(Rows());
  QSortFilterProxyModel sorted;
  sorted.setSourceModel(&model);
  sorted.setSortRole(ScreensTableModel::SortRole);
  int column = 0;
  for (auto _ : state) {
    sorted.sort(column, Qt::AscendingOrder);
    // The proxy builds its row mapping lazily; asking for an index makes the first pass sort too.
    benchmark::DoNotOptimize(sorted.index(0, 0));
    // Sorting again by the same column and order would return at once, so each pass moves on; the
    // time is a mean over the columns.
    column = (column + 1) % static_cast<int>(kScreenColumns.size());
  }
}
BENCHMARK(BM_SortByEachColumn)->Unit(benchmark::kMillisecond);

void BM_DrawEveryScreen(benchmark::State& state) {
  const std::vector<ComputeRecord> rows = Rows();
  AllScreensDrawing drawing(nullptr);
  drawing.resize(800, 600);
  QImage image(drawing.size(), QImage::Format_ARGB32_Premultiplied);
  std::size_t selected = 0;
  for (auto _ : state) {
    // Built inside the loop, so the time includes formatting every label.
    std::vector<AllScreensDrawing::Screen> screens;
    for (const ComputeRecord& row : rows) {
      screens.push_back({row.figures.sideB, row.figures.sideA,
                         QString::fromStdU16String(ScreenLabel(row, u","))});
    }
    drawing.SetScreens(std::move(screens), selected);
    drawing.render(&image);
    selected = (selected + 1) % rows.size();
  }
}
BENCHMARK(BM_DrawEveryScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zendaro

int main(int argc, char* argv[]) {
  // Qt picks its platform while QApplication is constructed, so this must come first. A platform
  // already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
