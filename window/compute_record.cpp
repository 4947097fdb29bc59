#include "compute_record.h"

#include "pixel_density.h"
#include "viewing_distance.h"

namespace zendaro {

namespace {

std::optional<double> DensityOf(const Figures& figures) {
  if (!figures.pixels) {
    return std::nullopt;
  }
  return PixelsPerInch(figures.diagonalInches, figures.pixels->countH, figures.pixels->countV);
}

ComparedScreen Compared(const ComputeRecord& record) {
  return {record.figures.sideB, record.figures.sideA, record.pixelsPerInch};
}

}  // namespace

ComputeRecord RecordOf(const Figures& figures, const ComputeRecord* before) {
  const std::optional<PixelFigures>& pixels = figures.pixels;
  const std::optional<double> density = DensityOf(figures);
  ComputeRecord record{
      figures,
      figures.sideB / kCentimetresPerInch,
      figures.sideA / kCentimetresPerInch,
      pixels ? AspectOfResolution(pixels->countH, pixels->countV) : WidescreenAspect(),
      density,
      density ? PixelBlendDistanceCm(*density) : std::nullopt,
      pixels ? DesktopScales(figures.diagonalInches, pixels->countH, pixels->countV) : std::nullopt,
      std::nullopt,
  };
  if (before != nullptr) {
    record.comparison = CompareScreens(Compared(record), Compared(*before));
  }
  return record;
}

}  // namespace zendaro
