#pragma once

#include <cstdint>
#include <optional>

namespace zendaro {

// A ratio as width and height, in whole terms.
struct AspectTerms {
  std::int64_t width;
  std::int64_t height;
};

// The aspect of a screen as people name it.
struct Aspect {
  double ratio;  // width over height
  // The ratio of whole pixel counts in lowest terms, when those are small enough to read
  // ("64:27"); 16:9 in that mode.
  std::optional<AspectTerms> exact;
  // The name displays of about this ratio are sold under, within 1 % ("21:9"); an upright
  // screen takes its side turned over ("9:16").
  std::optional<AspectTerms> name;
};

// The aspect of a resolution; none when the ratio is not a positive number, or is past a
// double's range either way round.
std::optional<Aspect> AspectOfResolution(double countH, double countV);

// The aspect of the second mode.
Aspect WidescreenAspect();

// Whether the name stands for exactly the ratio ("16:10" for 8:5).
bool IsNamedExactly(const Aspect& aspect);

}  // namespace zendaro
