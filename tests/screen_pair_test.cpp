#include <gtest/gtest.h>

#include <vector>

#include "record_of_compute.h"
#include "screen_pair.h"

namespace zendaro {
namespace {

const SameSize& Of(const ComputeRecord& record, Desktop desktop) {
  return (*record.sameSize)[static_cast<std::size_t>(desktop)];
}

// With each screen at its desktop's default, a window larger on one by how much, and the scale
// for the other that makes it the same size on both.
TEST(ScreenPairTest, TheScaleThatMakesAWindowTheSameSizeOnBoth) {
  const struct {
    const char* name;
    Entries before, now;
    Desktop desktop;
    double largerBy;
    bool largerOnFirst, changesFirst;
    double ideal, suggested, leftOver;
  } cases[] = {
      // A 14" laptop at 166 % beside a 27" at 100 %: 34 % larger on the 27"; the laptop would
      // need 223 %, and GNOME 50 offers 225 %, which leaves 1 %.
      {"laptop before",
       {u"14", u"2880", u"1800"},
       {u"27", u"2560", u"1440"},
       Desktop::Gnome50,
       0.338,
       true,
       false,
       2.230,
       2.25,
       0.0091},
      // The other way round the laptop's scale would fall below 100 %: the laptop's is raised.
      {"laptop now",
       {u"27", u"2560", u"1440"},
       {u"14", u"2880", u"1800"},
       Desktop::Gnome50,
       0.338,
       false,
       true,
       2.230,
       2.25,
       0.0091},
      // sway takes any scale.
      {"sway",
       {u"14", u"2880", u"1800"},
       {u"27", u"2560", u"1440"},
       Desktop::Sway,
       0.115,
       true,
       false,
       2.230,
       2.230,
       0},
      // The nearest 5 % step, 255 %, leaves parts of pixels; 250 %, 2.5 % off, does not.
      {"Plasma 6.3",
       {u"14", u"2880", u"1800"},
       {u"27", u"2560", u"1440"},
       Desktop::Plasma63,
       0.315,
       true,
       false,
       2.565,
       2.5,
       -0.0252},
      {"the same screen twice",
       {u"27", u"2560", u"1440"},
       {u"27", u"2560", u"1440"},
       Desktop::Gnome50,
       0,
       false,
       false,
       1,
       1,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ComputeRecord record = RecordOfComputes({c.before, c.now});
    ASSERT_TRUE(record.sameSize);
    const SameSize& same = Of(record, c.desktop);
    EXPECT_NEAR(same.largerBy, c.largerBy, 0.001);
    EXPECT_EQ(same.largerOnFirst, c.largerOnFirst);
    EXPECT_EQ(same.changesFirst, c.changesFirst);
    EXPECT_NEAR(same.ideal, c.ideal, 0.001);
    EXPECT_NEAR(same.suggested.value, c.suggested, 0.001);
    EXPECT_NEAR(same.leftOver, c.leftOver, 0.0005);
  }
}

TEST(ScreenPairTest, NoneWhereEitherScreenHasNoDesktops) {
  EXPECT_FALSE(RecordOfComputes({{u"27", u"", u""}, {u"14", u"2880", u"1800"}}).sameSize);
  EXPECT_FALSE(RecordOfComputes({{u"27", u"2560", u"1440"}, {u"14", u"2880.5", u"1800"}}).sameSize);
}

DesktopScale AtOne(std::vector<Scale> offered) {
  return {Desktop::Plasma63, {{1, true}, {1000, 1000}}, std::nullopt,
          {Rule::Ratio},     std::move(offered),        {}};
}

// A sharp scale wins over a nearer one that leaves parts of pixels when it is at most 3 % off.
TEST(ScreenPairTest, ASharpScaleWithin3Percent) {
  const DesktopScale first = AtOne({{1, true}});
  const struct {
    double sharp;
    double suggested;
  } cases[] = {{1.544, 1.544}, {1.546, 1.46}};
  for (const auto& c : cases) {
    const DesktopScale second = AtOne({{1.46, false}, {c.sharp, true}});
    const SameSize same = SameSizeOnBoth({100, &first}, {150, &second});
    EXPECT_NEAR(same.ideal, 1.5, 1e-9);
    EXPECT_NEAR(same.suggested.value, c.suggested, 1e-9) << c.sharp;
  }
}

}  // namespace
}  // namespace zendaro
