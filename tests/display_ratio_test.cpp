#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "display_ratio.h"
#include "figure_texts.h"

namespace zendaro {
namespace {

// The aspect of a resolution as the user reads it.
TEST(AspectTest, ByTheNameOfTheRatioOrTheRatioToOne) {
  const struct {
    double countH, countV;
    std::u16string expected;
  } cases[] = {
      {2560, 1440, u"16:9"},
      {1366, 768, u"≈ 16:9"},
      {1920, 1200, u"16:10"},  // 8:5, sold as 16:10
      {1280, 1024, u"5:4"},
      {2560, 1080, u"64:27 (21:9)"},
      {3440, 1440, u"43:18 (21:9)"},
      {1080, 1920, u"9:16"},
      {3, 2000, u"1:666,67"},
      {1234.5, 1000, u"1,23:1"},
      // Terms of up to 100 are read as a ratio, not past.
      {1000, 990, u"100:99"},
      {1010, 1000, u"1,01:1"},
      // A name covers 1 % either side of its ratio: 5:4 is 1.25.
      {12624, 10000, u"≈ 5:4"},
      {12626, 10000, u"1,26:1"},
      {12376, 10000, u"≈ 5:4"},
      {12374, 10000, u"1,24:1"},
      // Past 2^53 a double skips whole numbers, so counts there have no exact ratio.
      {9007199254740992, 9007199254740992, u"1:1"},
      {9007199254740994, 9007199254740994, u"1,00:1"},
  };
  for (const auto& c : cases) {
    const std::optional<Aspect> aspect = AspectOfResolution(c.countH, c.countV);
    ASSERT_TRUE(aspect) << c.countH << " x " << c.countV;
    EXPECT_EQ(AspectText(*aspect, u","), c.expected) << c.countH << " x " << c.countV;
  }
}

TEST(AspectTest, NoneWhenTheRatioIsNotAPositiveNumberEitherWayRound) {
  const struct {
    double countH, countV;
  } cases[] = {{0, 1080}, {1920, 0}, {-1920, 1080}, {1e300, 1e-10}, {1e-10, 1e300}};
  for (const auto& c : cases) {
    EXPECT_FALSE(AspectOfResolution(c.countH, c.countV)) << c.countH << " x " << c.countV;
  }
}

TEST(AspectTest, TheSecondModeIsSixteenByNine) {
  EXPECT_EQ(AspectText(WidescreenAspect(), u","), u"16:9");
}

}  // namespace
}  // namespace zendaro
