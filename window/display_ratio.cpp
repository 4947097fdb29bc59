/*
 * Describes a pair of pixel counts in three ways: the plain quotient, the fraction in lowest terms
 * and the nearest market name. The last two are found independently, so an aspect can carry both,
 * one or neither. AspectOfResolution turns away unusable quotients first, which lets MarketName
 * invert the ratio freely.
 */
#include "display_ratio.h"

#include <array>
#include <cmath>
#include <numeric>

#include "figures.h"

namespace zendaro {

namespace {

constexpr std::int64_t kLargestTerm = 100;  // "64:27" is still a ratio people read
// Past it a double skips whole numbers.
constexpr double kLargestWholeCount = static_cast<double>(std::int64_t{1} << 53);
constexpr double kNameTolerance = 0.01;

// The aspects displays are sold under, with the ratios each name covers.
struct NamedAspect {
  AspectTerms terms;
  double ratio;
};
// Matching goes by the ratio, not the terms: 2560×1080 is 64/27 = 2.370, 1.6 % from 21/9, so it
// needs its own row to be called 21:9.
constexpr std::array kNamedAspects = {
    NamedAspect{{16, 9}, 16.0 / 9},  NamedAspect{{16, 10}, 16.0 / 10},
    NamedAspect{{4, 3}, 4.0 / 3},    NamedAspect{{5, 4}, 5.0 / 4},
    NamedAspect{{3, 2}, 3.0 / 2},    NamedAspect{{21, 9}, 64.0 / 27},
    NamedAspect{{21, 9}, 43.0 / 18}, NamedAspect{{21, 9}, 21.0 / 9},
    NamedAspect{{32, 9}, 32.0 / 9},
};

std::optional<AspectTerms> MarketName(double ratio) {
  const bool upright = ratio < 1;
  const double landscape = upright ? 1 / ratio : ratio;
  const NamedAspect* nearest = nullptr;
  // Starting from the tolerance makes one variable both the limit and the best error so far.
  double nearestError = kNameTolerance;
  for (const NamedAspect& aspect : kNamedAspects) {
    const double error = std::fabs(landscape / aspect.ratio - 1);
    if (error <= nearestError) {
      nearest = &aspect;
      nearestError = error;
    }
  }
  if (nearest == nullptr) {
    return std::nullopt;
  }
  const AspectTerms terms = nearest->terms;
  return upright ? AspectTerms{terms.height, terms.width} : terms;
}

bool IsWholeCount(double count) {
  return count > 0 && count <= kLargestWholeCount && std::floor(count) == count;
}

std::optional<AspectTerms> ReducedRatio(double countH, double countV) {
  // This must precede the casts and the division: a double out of range has no defined conversion,
  // and two zeros would give a divisor of 0.
  if (!IsWholeCount(countH) || !IsWholeCount(countV)) {
    return std::nullopt;
  }
  const auto width = static_cast<std::int64_t>(countH);
  const auto height = static_cast<std::int64_t>(countV);
  const std::int64_t divisor = std::gcd(width, height);
  // 1366×768 divides by 2 into 683:384, too long, so only its name 16:9 remains.
  if (width / divisor > kLargestTerm || height / divisor > kLargestTerm) {
    return std::nullopt;
  }
  return AspectTerms{width / divisor, height / divisor};
}

}  // namespace

std::optional<Aspect> AspectOfResolution(double countH, double countV) {
  const double ratio = countH / countV;
  if (!IsPositiveNumber(ratio) || !std::isfinite(1 / ratio)) {
    return std::nullopt;
  }
  return Aspect{ratio, ReducedRatio(countH, countV), MarketName(ratio)};
}

Aspect WidescreenAspect() {
  const AspectTerms terms{kWidescreenWidth, kWidescreenHeight};
  return {kWidescreenRatio, terms, terms};
}

bool IsNamedExactly(const Aspect& aspect) {
  // Cross products compare without rounding: for 8:5 and 16:10 both are 80.
  return aspect.exact && aspect.name &&
         aspect.exact->width * aspect.name->height == aspect.exact->height * aspect.name->width;
}

}  // namespace zendaro
