/*
 * Works out everything told about one compute from its figures, and compares it with an earlier
 * record if there is one. The density comes first, since the blend distance needs it and the angle
 * seen from there needs the blend distance; where one is none, those after it are none too. The
 * comparison comes last because it reads the finished record.
 */
#include "compute_record.h"

#include "pixel_density.h"
#include "screen_size.h"
#include "sitting_distance.h"
#include "viewing_distance.h"

namespace zendaro {

namespace {

std::optional<double> DensityOf(const Figures& figures) {
  if (!figures.pixels) {
    return std::nullopt;
  }
  return PixelsPerInch(figures.diagonalInches, figures.pixels->countH, figures.pixels->countV);
}

bool PastEveryMode(const std::optional<PixelFigures>& pixels) {
  return pixels && (pixels->countH > kLargestModeCount || pixels->countV > kLargestModeCount);
}

ComparedScreen Compared(const ComputeRecord& record) {
  return {record.figures.sideB, record.figures.sideA, record.pixelsPerInch};
}

std::optional<std::vector<SameSize>> SameSizeWith(const ComputeRecord& now,
                                                  const ComputeRecord& before) {
  // Either screen may lack a density or desktops, at 16:9 for one; then there is nothing to pair.
  if (!now.desktops || !before.desktops || !now.pixelsPerInch || !before.pixelsPerInch) {
    return std::nullopt;
  }
  std::vector<SameSize> sameSize;
  // One index serves both lists, as each follows the order of KnownDesktops; lists of different
  // order or length would pair the wrong desktops.
  for (std::size_t i = 0; i < now.desktops->size(); ++i) {
    sameSize.push_back(SameSizeOnBoth({*now.pixelsPerInch, &(*now.desktops)[i]},
                                      {*before.pixelsPerInch, &(*before.desktops)[i]}));
  }
  return sameSize;
}

}  // namespace

ComputeRecord RecordOf(const Figures& figures, const ComputeRecord* before) {
  const std::optional<PixelFigures>& pixels = figures.pixels;
  const std::optional<double> density = DensityOf(figures);
  const std::optional<double> blend = density ? PixelBlendDistanceCm(*density) : std::nullopt;
  // The values are matched to the fields of ComputeRecord by position, so a field added or moved
  // there must be added or moved here. The last two, comparison and sameSize, are filled below.
  ComputeRecord record{
      figures,
      figures.sideB / kCentimetresPerInch,
      figures.sideA / kCentimetresPerInch,
      pixels ? AspectOfResolution(pixels->countH, pixels->countV) : WidescreenAspect(),
      density,
      blend,
      DistanceForViewCm(figures.sideB, kCinemaViewDegrees),
      DistanceForViewCm(figures.sideB, kTheatreViewDegrees),
      blend ? ViewDegreesAt(figures.sideB, *blend) : std::nullopt,
      pixels ? DesktopScales(figures.diagonalInches, pixels->countH, pixels->countV) : std::nullopt,
      PastEveryMode(pixels),
      std::nullopt,
      std::nullopt,
  };
  if (before != nullptr) {
    record.comparison = CompareScreens(Compared(record), Compared(*before));
    record.sameSize = SameSizeWith(record, *before);
  }
  return record;
}

}  // namespace zendaro
