#include <gtest/gtest.h>

#include <vector>

#include "record_of_compute.h"
#include "scale_expectations.h"
#include "screen_pair.h"

namespace zendaro {
namespace {

// The pair's figures of the desktop of that name.
const SameSize& Of(const ComputeRecord& record, std::u16string_view desktop) {
  const DesktopScale& scale = Of(*record.desktops, desktop);
  return (*record.sameSize)[static_cast<std::size_t>(&scale - record.desktops->data())];
}

// With each screen at its desktop's default, a window larger on one by how much, and the scale
// for the other that makes it the same size on both.
TEST(ScreenPairTest, TheScaleThatMakesAWindowTheSameSizeOnBoth) {
  const struct {
    const char* name;
    Entries before, now;
    std::u16string_view desktop;
    double largerBy;
    bool largerOnFirst, changesFirst;
    double ideal, suggested, leftOver;
  } cases[] = {
      // A 14" laptop at 166 % beside a 27" at 100 %: 34 % larger on the 27"; the laptop would
      // need 223 %, and GNOME 50 offers 225 %, which leaves 1 %.
      {"laptop before",
       {u"14", u"2880", u"1800"},
       {u"27", u"2560", u"1440"},
       u"GNOME 50",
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
       u"GNOME 50",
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
       u"sway",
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
       u"Plasma 6.3",
       0.315,
       true,
       false,
       2.565,
       2.5,
       -0.0252},
      {"the same screen twice",
       {u"27", u"2560", u"1440"},
       {u"27", u"2560", u"1440"},
       u"GNOME 50",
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

// The scale suggested is one the desktop offers there, and never the one it has already: where
// the nearest is that one, or it offers nothing but 100 %, it says so instead.
TEST(ScreenPairTest, NeverTheScaleItHasNorOneItDoesNotOffer) {
  const Entries large = {u"27", u"2560", u"1440"};
  const Entries laptop = {u"14", u"2880", u"1800"};
  const struct {
    const char* name;
    Entries before, now;
    std::u16string_view desktop;
    Remedy remedy;
    double suggested;
  } cases[] = {
      // The laptop at 200 % would need 223 %: 200 % is the nearest whole scale, 300 % farther.
      {"GNOME 43, 223 %", large, laptop, u"GNOME 43", Remedy::KeepsItsScale, 2},
      {"GNOME 50, 223 %", large, laptop, u"GNOME 50", Remedy::Rescale, 2.25},
      {"sway, 223 %", large, laptop, u"sway", Remedy::Rescale, 2.230},
      {"labwc, 223 %", large, laptop, u"labwc, wayfire, river", Remedy::Rescale, 2.230},
      // Whole-sided steps of 1/120: 270/120 is one.
      {"Hyprland, 223 %", large, laptop, u"Hyprland", Remedy::Rescale, 2.25},
      // Every step of 1/120: 268/120 is the nearest, but leaves parts of pixels where 2.25,
      // 0.9 % off, does not.
      {"niri, 223 %", large, laptop, u"niri", Remedy::Rescale, 2.25},
      // Every 5 %.
      {"COSMIC, 223 %", large, laptop, u"COSMIC", Remedy::Rescale, 2.25},
      // GNOME 43's whole scales.
      {"Cinnamon, 223 %", large, laptop, u"Cinnamon", Remedy::KeepsItsScale, 2},
      // 250 % halfway between 200 and 300 %: 22,7" 1920×1080 beside the laptop.
      {"GNOME 43, 249 %",
       {u"22.6", u"1920", u"1080"},
       laptop,
       u"GNOME 43",
       Remedy::KeepsItsScale,
       2},
      {"GNOME 43, 251 %", {u"22.8", u"1920", u"1080"}, laptop, u"GNOME 43", Remedy::Rescale, 3},
      // Too small for any workspace of 800×480 pixels above 100 %, or at all: only 100 %,
      // whether listed or not; sway takes any scale.
      {"GNOME 43, 640×480", large, {u"5", u"640", u"480"}, u"GNOME 43", Remedy::OnlyOneHundred, 1},
      {"GNOME 48, 640×480", large, {u"5", u"640", u"480"}, u"GNOME 48", Remedy::OnlyOneHundred, 1},
      {"GNOME 49, 640×480", large, {u"5", u"640", u"480"}, u"GNOME 49", Remedy::OnlyOneHundred, 1},
      {"GNOME 50, 640×480", large, {u"5", u"640", u"480"}, u"GNOME 50", Remedy::OnlyOneHundred, 1},
      {"sway, 640×480", large, {u"5", u"640", u"480"}, u"sway", Remedy::Rescale, 1.4708},
      {"GNOME 48, 799×480", large, {u"5", u"799", u"480"}, u"GNOME 48", Remedy::OnlyOneHundred, 1},
      {"GNOME 48, 800×480", large, {u"5", u"800", u"480"}, u"GNOME 48", Remedy::OnlyOneHundred, 1},
      // 125 % leaves 800×480 from 1000×600 on, and is then the one it has and the nearest.
      {"GNOME 48, 999×600", large, {u"5", u"999", u"600"}, u"GNOME 48", Remedy::OnlyOneHundred, 1},
      {"GNOME 48, 1000×600",
       large,
       {u"5", u"1000", u"600"},
       u"GNOME 48",
       Remedy::KeepsItsScale,
       1.25},
      // 200 % leaves 800×480 from 1600×960 on.
      {"GNOME 43, 1599×960",
       large,
       {u"5", u"1599", u"960"},
       u"GNOME 43",
       Remedy::OnlyOneHundred,
       1},
      {"GNOME 43, 1600×960", large, {u"5", u"1600", u"960"}, u"GNOME 43", Remedy::Rescale, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ComputeRecord record = RecordOfComputes({c.before, c.now});
    ASSERT_TRUE(record.sameSize);
    const SameSize& same = Of(record, c.desktop);
    EXPECT_EQ(same.remedy, c.remedy);
    EXPECT_NEAR(same.suggested.value, c.suggested, 0.0005);
  }
}

TEST(ScreenPairTest, NoneWhereEitherScreenHasNoDesktops) {
  EXPECT_FALSE(RecordOfComputes({{u"27", u"", u""}, {u"14", u"2880", u"1800"}}).sameSize);
  EXPECT_FALSE(RecordOfComputes({{u"27", u"2560", u"1440"}, {u"14", u"2880.5", u"1800"}}).sameSize);
}

DesktopScale AtOne(std::vector<Scale> offered) {
  return {.desktop = &Named(u"Plasma 6.3"),
          .choice = {{1, true}, {1000, 1000}},
          .reason = {Rule::SideRatio},
          .offered = std::move(offered)};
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
