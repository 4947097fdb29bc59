#pragma once

#include <cstdint>
#include <optional>

#include "size_mm.h"

namespace zendaro {

// A screen as a desktop sees it when it first meets it: its native mode and the physical size it
// reports.
struct ScreenSize {
  int width;  // pixels
  int height;
  double widthMm;  // as reported; rounded as each desktop reads it
  double heightMm;
  bool laptop;  // an internal panel with a lid
};

// A display mode's counts are 16 bits: no desktop takes a mode past this many pixels either way.
inline constexpr double kLargestModeCount = 65535;

// The screen of a compute's entries, as a display reporting its size in its EDID would be: the
// size derived from the diagonal with square pixels, a laptop's panel below 20". None unless the
// counts are whole, from 1 to kLargestModeCount as a display mode holds them, and the diagonal is
// positive with a size in millimetres in a double's range.
std::optional<ScreenSize> ScreenOfDiagonal(double diagonalInches, double pixelsH, double pixelsV);

// The size as the EDID's detailed timing carries it, in whole millimetres.
SizeMm WholeMillimetres(const ScreenSize& screen);

// The size as the EDID's basic block carries it, in whole centimetres (given in millimetres).
SizeMm WholeCentimetres(const ScreenSize& screen);

// Whether a size tells nothing: none, or an aspect written as a size.
bool TellsNoSize(const SizeMm& size);

// Pixels per inch along one side; the size must be positive.
double SideDensity(int pixels, double mm);

// Whether a scale of numerator over denominator leaves a workspace of whole pixels either way.
bool LeavesWholePixels(const ScreenSize& screen, std::int64_t numerator, std::int64_t denominator);

}  // namespace zendaro
