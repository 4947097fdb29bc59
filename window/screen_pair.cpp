#include "screen_pair.h"

#include <algorithm>
#include <cmath>

namespace zendaro {

namespace {

// A sharp scale is taken over a nearer one that leaves parts of pixels when it leaves at most
// this much over.
constexpr double kCloseEnough = 0.03;

// The scale a screen has in the pair: with fractional scaling where its desktop has that choice
// beside its default, else by default.
double ScaleOf(const DesktopScale& scale) {
  return scale.fractional ? scale.fractional->scale.value : scale.choice.scale.value;
}

// A desktop that lists no scale for a screen too small for any but 100 % takes that one.
std::vector<Scale> OffersOf(const DesktopScale& scale) {
  const std::vector<Scale>& offers = scale.fractional ? scale.offeredFractional : scale.offered;
  if (offers.empty() && !TakesAnyScale(*scale.desktop)) {
    return {{1, true}};
  }
  return offers;
}

// Scales worked out alike but for the last bits are the same scale.
bool SameScale(double a, double b) {
  constexpr double kLeeway = 1e-9;
  return std::fabs(a - b) <= kLeeway;
}

Remedy RemedyOf(const DesktopScale& scale, double suggested) {
  const std::vector<Scale> offers = OffersOf(scale);
  const bool onlyOne =
      !offers.empty() && std::all_of(offers.begin(), offers.end(),
                                     [](const Scale& offer) { return SameScale(offer.value, 1); });
  if (onlyOne) {
    return Remedy::OnlyOneHundred;
  }
  return SameScale(suggested, ScaleOf(scale)) ? Remedy::KeepsItsScale : Remedy::Rescale;
}

// What remains between a window's size on both screens with `suggested` for the one of density
// `ppi`, the other at `otherScale` and `otherPpi`.
double LeftOver(double suggested, double ppi, double otherScale, double otherPpi) {
  return (suggested * otherPpi) / (otherScale * ppi) - 1;
}

Scale Suggested(const DesktopScale& scale, double ideal, double ppi, double otherScale,
                double otherPpi) {
  const std::vector<Scale> offers = OffersOf(scale);
  if (offers.empty()) {
    return {ideal, false};  // any scale, where it takes any
  }
  const auto away = [&](const Scale& s) {
    return std::fabs(LeftOver(s.value, ppi, otherScale, otherPpi));
  };
  const auto nearer = [&](const Scale& a, const Scale& b) { return away(a) < away(b); };
  const Scale nearest = *std::min_element(offers.begin(), offers.end(), nearer);
  if (nearest.whole) {
    return nearest;
  }
  std::optional<Scale> sharp;
  for (const Scale& offer : offers) {
    if (offer.whole && away(offer) <= kCloseEnough && (!sharp || nearer(offer, *sharp))) {
      sharp = offer;
    }
  }
  return sharp.value_or(nearest);
}

}  // namespace

SameSize SameSizeOnBoth(const PairedScreen& first, const PairedScreen& second) {
  const double firstScale = ScaleOf(*first.scale);
  const double secondScale = ScaleOf(*second.scale);
  // A window's size on each, but for its logical size, which both share.
  const double onFirst = firstScale / first.pixelsPerInch;
  const double onSecond = secondScale / second.pixelsPerInch;
  SameSize same{};
  same.largerOnFirst = onFirst > onSecond;
  same.largerBy = std::max(onFirst, onSecond) / std::min(onFirst, onSecond) - 1;
  const double secondIdeal = firstScale * second.pixelsPerInch / first.pixelsPerInch;
  same.changesFirst = secondIdeal < 1;
  const PairedScreen& changed = same.changesFirst ? first : second;
  const PairedScreen& kept = same.changesFirst ? second : first;
  const double keptScale = same.changesFirst ? secondScale : firstScale;
  same.ideal = keptScale * changed.pixelsPerInch / kept.pixelsPerInch;
  same.suggested =
      Suggested(*changed.scale, same.ideal, changed.pixelsPerInch, keptScale, kept.pixelsPerInch);
  same.leftOver =
      LeftOver(same.suggested.value, changed.pixelsPerInch, keptScale, kept.pixelsPerInch);
  same.remedy = RemedyOf(*changed.scale, same.suggested.value);
  return same;
}

}  // namespace zendaro
