/*
 * Checks the differences in width, height, area and density between two computed screens, as
 * amounts and percentages. Each row's entries are computed in turn, and the comparison in the
 * resulting record is matched figure by figure. A difference or its percentage may be absent, and
 * the helpers check that absence before they compare numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "record_of_compute.h"
#include "screen_comparison.h"

namespace zendaro {
namespace {

// What a row expects of one difference: none, an amount alone, or an amount and a percentage.
struct ExpectedDifference {
  // The constructors are left implicit so that a row can write std::nullopt, or an amount and
  // percentage in braces, directly.
  ExpectedDifference(std::nullopt_t) {}
  ExpectedDifference(double amount, std::optional<double> percent)
      : difference(Difference{amount, percent}) {}

  std::optional<Difference> difference;
};

// Six significant digits, at whatever size.
void ExpectClose(double actual, double expected, const char* figure) {
  // The tolerance grows with the expected value but not below 1e-6: about 0.0004 for 421.785315,
  // and still usable when 0 is expected.
  EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << figure;
}

// A failed ASSERT leaves only this helper, so the test goes on to the other figures of the row. It
// also keeps an empty optional from being read below.
void ExpectDifference(const std::optional<Difference>& actual, const ExpectedDifference& expected,
                      const char* figure) {
  ASSERT_EQ(actual.has_value(), expected.difference.has_value()) << figure;
  if (!actual) {
    return;
  }
  ExpectClose(actual->amount, expected.difference->amount, figure);
  ASSERT_EQ(actual->percent.has_value(), expected.difference->percent.has_value()) << figure;
  if (actual->percent) {
    ExpectClose(*actual->percent, *expected.difference->percent, figure);
  }
}

struct ComparisonCase {
  const char* name;
  Entries now, before;
  ExpectedDifference width, height, area, density;
};

// Percentages are relative to the screen before. From 24 to 27 inches at the same shape a side
// grows by 27 / 24 = 1.125, or 12.5 %, and the area by 1.125 squared, or 26.5625 %. The other way
// round it is 24 / 27, so -11.11 % and not -12.5 %.
TEST(ScreenComparisonTest, NowMinusBefore) {
  const ComparisonCase cases[] = {
      {"larger",
       {u"27", u"2560", u"1440"},
       {u"24", u"1920", u"1080"},
       {6.641406, 12.5},
       {3.735791, 12.5},
       {421.785315, 26.5625},
       {16.997741, 18.518519}},
      {"smaller",
       {u"24", u"1920", u"1080"},
       {u"27", u"2560", u"1440"},
       {-6.641406, -11.111111},
       {-3.735791, -11.111111},
       {-421.785315, -20.987654},
       {-16.997741, -15.625}},
      {"narrower but denser",
       {u"13.3", u"2560", u"1600"},
       {u"15.6", u"1920", u"1080"},
       {-5.888230, -17.049885},
       {-1.521687, -7.833205},
       {-157.977311, -23.547537},
       {85.771007, 60.739178}},
      {"the same",
       {u"27", u"2560", u"1440"},
       {u"27", u"2560", u"1440"},
       {0, 0},
       {0, 0},
       {0, 0},
       {0, 0}},
      // 16:9 has no resolution, so no density, either way round.
      {"16:9 now",
       {u"27", u"", u""},
       {u"24", u"1920", u"1080"},
       {6.641406, 12.5},
       {3.735791, 12.5},
       {421.785315, 26.5625},
       std::nullopt},
      {"16:9 before",
       {u"24", u"1920", u"1080"},
       {u"27", u"", u""},
       {-6.641406, -11.111111},
       {-3.735791, -11.111111},
       {-421.785315, -20.987654},
       std::nullopt},
      // Negative sides, and no density, compare to nothing.
      {"negative before",
       {u"27", u"2560", u"1440"},
       {u"-27", u"2560", u"1440"},
       std::nullopt,
       std::nullopt,
       std::nullopt,
       std::nullopt},
      // An area past a double's range, or too small for one, compares to nothing; so does a
      // percentage of a side too small.
      {"far apart",
       {u"1e300", u"1920", u"1080"},
       {u"1e-300", u"1920", u"1080"},
       {2.213802e300, std::nullopt},
       {1.245264e300, std::nullopt},
       std::nullopt,
       {-2.202907e303, -100}},
  };
  for (const ComparisonCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows name the current screen first, but the computes must run in time order, earlier one
    // first; swapping them would turn every sign.
    const std::optional<ScreenComparison> compared = RecordOfComputes({c.before, c.now}).comparison;
    // The comparison itself exists even in the row where all four differences are absent.
    ASSERT_TRUE(compared);
    const ScreenComparison& comparison = *compared;
    ExpectDifference(comparison.width, c.width, "width");
    ExpectDifference(comparison.height, c.height, "height");
    ExpectDifference(comparison.area, c.area, "area");
    ExpectDifference(comparison.density, c.density, "density");
  }
}

}  // namespace
}  // namespace zendaro
