/*
 * Holds a fixed list of width and height pairs and tests a size against it by exact equality, so
 * 900 by 1600 does not match 1600 by 900.
 */
#include "ratio_as_size.h"

#include <algorithm>
#include <array>

namespace zendaro {

namespace {

constexpr std::array kAspectsAsSizes = {
    SizeMm{1600, 900}, SizeMm{1600, 1000}, SizeMm{160, 90},
    SizeMm{160, 100},  SizeMm{16, 9},      SizeMm{16, 10},
};

}  // namespace

std::span<const SizeMm> AspectsWrittenAsSizes() {
  return kAspectsAsSizes;
}

bool IsAspectWrittenAsSize(double widthMm, double heightMm) {
  return std::any_of(kAspectsAsSizes.begin(), kAspectsAsSizes.end(), [&](const SizeMm& aspect) {
    return aspect.width == widthMm && aspect.height == heightMm;
  });
}

}  // namespace zendaro
