#include <gtest/gtest.h>

#include <optional>

#include "compute_record.h"
#include "record_of_compute.h"

namespace zendaro {
namespace {

void ExpectNear(const std::optional<double>& actual, const std::optional<double>& expected,
                double tolerance, const char* figure) {
  ASSERT_EQ(actual.has_value(), expected.has_value()) << figure;
  if (actual) {
    EXPECT_NEAR(*actual, *expected, tolerance) << figure;
  }
}

// The figures a compute's record holds beside its results, and those it leaves out because they
// mean nothing for its entries.
TEST(ComputeRecordTest, HoldsTheFiguresTheEntriesGive) {
  const struct {
    Entries entries;
    std::optional<double> pixelsPerInch;
    std::optional<double> blendDistanceCm;
    bool desktops;
    bool aspect;
    bool pastEveryMode = false;
  } cases[] = {
      {{u"27", u"2560", u"1440"}, 108.785539, 80.2669, true, true},
      {{u"13.3", u"2560", u"1600"}, 226.983005, 38.4693, true, true},
      {{u"15.6", u"1920", u"1080"}, 141.211998, 61.8352, true, true},
      {{u"24", u"1920", u"1080"}, 91.787799, 95.1311, true, true},
      {{u"10", u"3", u"4"}, 0.5, 17463.75, true, true},
      // Pixels no display mode has still have a density; past 65535 either way no desktop
      // takes them.
      {{u"15.6", u"1366.5", u"768"}, 100.482609, 86.9056, false, true},
      {{u"60", u"65535", u"1080"}, 1092.398, 7.994, true, true},
      {{u"60", u"65536", u"1080"}, 1092.415, 7.994, false, true, true},
      {{u"60", u"1080", u"65535"}, 1092.398, 7.994, true, true},
      {{u"60", u"1080", u"65536"}, 1092.415, 7.994, false, true, true},
      {{u"-60", u"65536", u"1080"}, std::nullopt, std::nullopt, false, true, true},
      // A density of a negative diagonal or count means nothing, nor does an aspect of a
      // negative count.
      {{u"-24", u"1920", u"1080"}, std::nullopt, std::nullopt, false, true},
      {{u"24", u"-1920", u"1080"}, std::nullopt, std::nullopt, false, false},
      // So small a density that the distance leaves a double's range.
      {{u"1e306", u"1", u"1"}, 1.41421e-306, std::nullopt, true, true},
      // 16:9 has no resolution.
      {{u"27", u"", u""}, std::nullopt, std::nullopt, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.Text());
    const ComputeRecord record = RecordOfCompute(c.entries);
    const double scale = c.pixelsPerInch.value_or(1);
    ExpectNear(record.pixelsPerInch, c.pixelsPerInch, 1e-5 * scale, "density");
    ExpectNear(record.blendDistanceCm, c.blendDistanceCm, 0.1, "distance");
    EXPECT_EQ(record.desktops.has_value(), c.desktops);
    EXPECT_EQ(record.aspect.has_value(), c.aspect);
    EXPECT_EQ(record.pastEveryMode, c.pastEveryMode);
    EXPECT_FALSE(record.comparison) << "there was no compute before";
  }
}

TEST(ComputeRecordTest, ComparesWithTheComputeBeforeWhateverTheModeBetween) {
  const ComputeRecord record = RecordOfComputes({{u"24", u"1920", u"1080"}, {u"27", u"", u""}});
  ASSERT_TRUE(record.comparison);
  ASSERT_TRUE(record.comparison->width);
  EXPECT_NEAR(record.comparison->width->amount, 6.641406, 1e-6);
  EXPECT_FALSE(record.comparison->density) << "16:9 has none";
}

}  // namespace
}  // namespace zendaro
