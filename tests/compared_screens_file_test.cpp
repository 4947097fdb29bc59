/*
 * Checks that a list of screens turned into the file's text reads back unchanged, and that a text
 * which is not whole is refused with a reason. The screens come from real computes, so the figures
 * written are full doubles and not round ones. ReadScreensFileText returns the screens beside an
 * optional reason, and the second test cuts and alters a good text to get each reason in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compared_screens.h"
#include "compared_screens_file.h"
#include "record_of_compute.h"

namespace zendaro {
namespace {

// Figures that are hard to carry as text: fractional diagonals and counts, a screen with no
// resolution, a huge diagonal and a negative one.
std::vector<Figures> Screens() {
  return {RecordOfCompute({u"27", u"2560", u"1440"}).figures,
          RecordOfCompute({u"15.6", u"1920.5", u"1080"}).figures,
          RecordOfCompute({u"32", u"", u""}).figures,
          RecordOfCompute({u"1e100", u"1366", u"768"}).figures,
          RecordOfCompute({u"-0.1", u"3", u"7"}).figures};
}

// Every figure reads back as the same double, in the same order.
TEST(ComparedScreensFileTest, ReadsBackWhatItWrote) {
  const std::vector<Figures> written = Screens();
  const ReadScreensFile read = ReadScreensFileText(ScreensFileText(written));
  EXPECT_FALSE(read.unreadable.has_value());
  ASSERT_EQ(read.screens.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    const Figures& a = written[i];
    const Figures& b = read.screens[i];
    EXPECT_TRUE(SameScreen(a, b)) << i;
    // Compared exactly, with no tolerance, so a double written with too few digits fails here.
    EXPECT_EQ(a.diagonalCm, b.diagonalCm) << i;
    EXPECT_EQ(a.ratio, b.ratio) << i;
    EXPECT_EQ(a.sideA, b.sideA) << i;
    EXPECT_EQ(a.sideB, b.sideB) << i;
    EXPECT_EQ(a.pixels.has_value(), b.pixels.has_value()) << i;
    if (a.pixels && b.pixels) {
      EXPECT_EQ(a.pixels->widthMm, b.pixels->widthMm) << i;
      EXPECT_EQ(a.pixels->heightMm, b.pixels->heightMm) << i;
    }
  }
  // No screens still make a valid file, unlike the empty text below, which is NotOurs.
  EXPECT_TRUE(ReadScreensFileText(ScreensFileText({})).screens.empty());
  EXPECT_FALSE(ReadScreensFileText(ScreensFileText({})).unreadable.has_value());
}

// Whatever is not a whole file of ours, read as nothing, with why.
TEST(ComparedScreensFileTest, TellsWhyAFileCannotBeRead) {
  const std::string good = ScreensFileText(Screens());
  const std::string first = good.substr(0, good.find('\n') + 1);
  // The second line with its newline. With a first line of 41 characters and the next newline at
  // 100, the length is 100 + 1 - 41 = 60.
  const std::string firstRow =
      good.substr(first.size(), good.find('\n', first.size()) + 1 - first.size());
  struct Case {
    std::string name;
    std::string text;
    UnreadableFile why;
  };
  // The first line is judged before the rows, so version 2 gives Newer even above a good row. A
  // missing last newline alone is damage, because a number cut short can still look like a number:
  // 70.8 out of 70.84.
  const Case cases[] = {
      {"empty", "", UnreadableFile::NotOurs},
      {"another program's", "[General]\nscale=2\n", UnreadableFile::NotOurs},
      {"the first line without its end", first.substr(0, first.size() - 1),
       UnreadableFile::NotOurs},
      {"no version", "dimensioni-zendaro schermi confrontati\n", UnreadableFile::NotOurs},
      {"version 0", "dimensioni-zendaro schermi confrontati\t0\n", UnreadableFile::NotOurs},
      {"a version that is no number", "dimensioni-zendaro schermi confrontati\t1b\n",
       UnreadableFile::NotOurs},
      {"a newer version", "dimensioni-zendaro schermi confrontati\t2\n" + firstRow,
       UnreadableFile::Newer},
      {"cut in its last line", good.substr(0, good.size() - 3), UnreadableFile::Damaged},
      {"cut at the end of a number", good.substr(0, good.size() - 1), UnreadableFile::Damaged},
      {"a field too few", first + "16:9\t32\t81.28\t1.7\t39.8\n", UnreadableFile::Damaged},
      {"a field too many", first + "16:9\t32\t81.28\t1.7\t39.8\t70.8\t1\n",
       UnreadableFile::Damaged},
      {"a mode of no one's", first + "4:3\t32\t81.28\t1.7\t39.8\t70.8\n", UnreadableFile::Damaged},
      {"a number with a comma", first + "16:9\t32\t81,28\t1.7\t39.8\t70.8\n",
       UnreadableFile::Damaged},
      {"an infinite number", first + "16:9\t32\t81.28\tinf\t39.8\t70.8\n", UnreadableFile::Damaged},
      {"an empty line", first + "\n", UnreadableFile::Damaged},
  };
  for (const Case& c : cases) {
    const ReadScreensFile read = ReadScreensFileText(c.text);
    EXPECT_EQ(read.unreadable, c.why) << c.name;
    // Whole rows ahead of the damage are not handed back either.
    EXPECT_TRUE(read.screens.empty()) << c.name;
  }
  // The row itself is good: what made it unreadable is the line or the number changed.
  EXPECT_FALSE(ReadScreensFileText(first + firstRow).unreadable.has_value());
  EXPECT_FALSE(ReadScreensFileText(first + "16:9\t32\t81.28\t1.7\t39.8\t70.8\n").unreadable);
}

}  // namespace
}  // namespace zendaro
