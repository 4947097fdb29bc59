/*
 * Checks the two directions between numbers and text: LeadingNumber reads a number from the start
 * of a text, and FormatFixed, FormatReadable and FormatTrimmed write one with a given count of
 * decimals and a given separator. Each test runs a table of cases or a few extreme values through
 * one function, and no state passes between them. Texts are compared exactly, and so are the
 * numbers read, without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "number_text.h"

namespace zendaro {
namespace {

struct ConversionCase {
  std::u16string text;
  double expected;
};

TEST(LeadingNumberTest, ReadsTheLongestLeadingNumber) {
  // Reading stops at the first character that cannot continue the number, and what follows is
  // ignored. An exponent counts only if it has digits: "1e+" is 1, and "1.5e1.5" is 1.5e1 = 15.
  // With no digit before or after the point the result is 0, even if an exponent follows. The last
  // two rows are the largest and the smallest positive double.
  const ConversionCase cases[] = {
      {u"15.6", 15.6},
      {u"1E-5", 0.00001},
      {u"5E3", 5000},
      {u".5", 0.5},
      {u"5.", 5},
      {u"007", 7},
      {u"1.2.3", 1.2},
      {u"12-3", 12},
      {u"1e2e3", 100},
      {u"1e", 1},
      {u"1e+", 1},
      {u"1E-", 1},
      {u"2e+2", 200},
      {u"+2.5", 2.5},
      {u"-15.6", -15.6},
      {u"-.5", -0.5},
      {u"1366", 1366},
      {u"5E-1", 0.5},
      {u"1.5e1.5", 15},
      {u"3--4", 3},
      {u"-", 0},
      {u"+", 0},
      {u"e5", 0},
      {u".", 0},
      {u"-.e5", 0},
      {u"", 0},
      {u"++1", 0},
      {u"+-1", 0},
      {u"0.1", 0.1},
      {u"1e-5", 1e-5},
      {u"E", 0},
      {u"..5", 0},
      {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {u"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.expected) << testing::PrintToString(c.text);
  }
}

TEST(LeadingNumberTest, ReadsPastTheRangeOfADoubleAsInfinityOrZero) {
  const double inf = std::numeric_limits<double>::infinity();
  // The range is judged on the finished number, not on its digits or exponent alone. With 400
  // zeros after the point, the 1 stands for 1e-401, and e500 brings it back to 1e99; the row after
  // it does the same from above, 1e400 to 1e-100.
  const ConversionCase cases[] = {
      {u"1e400", inf},
      {u"-1e400", -inf},
      {u"1.8e308", inf},
      {u"1e99999999999999999999999", inf},
      {u"1" + std::u16string(400, u'0'), inf},
      {u"0.0000001e-99999999999999999999", 0},
      {u"1e-400", 0},
      {u"0." + std::u16string(400, u'0') + u"1", 0},
      {u"0." + std::u16string(400, u'0') + u"1e500", 1e99},
      {u"1" + std::u16string(400, u'0') + u"e-500", 1e-100},
  };
  for (const ConversionCase& c : cases) {
    EXPECT_EQ(LeadingNumber(c.text), c.expected) << testing::PrintToString(c.text);
  }
}

TEST(LeadingNumberTest, KeepsTheSignOfZero) {
  // Needs signbit, since -0.0 == 0.0 and an equality check would see no difference. A negative
  // number too small for a double keeps its sign as well.
  EXPECT_TRUE(std::signbit(LeadingNumber(u"-0")));
  EXPECT_TRUE(std::signbit(LeadingNumber(u"-1e-400")));
  EXPECT_FALSE(std::signbit(LeadingNumber(u"0")));
}

TEST(LeadingNumberTest, ReadsAMebibyteOfDigits) {
  // The final 1 comes after 1,048,576 zeros, far below a double's precision, but it must be read
  // past to reach the exponent, which makes the result 10.
  std::u16string text = u"1." + std::u16string(1 << 20, u'0');
  text += u"1e1";
  EXPECT_EQ(LeadingNumber(text), 10.0);
  EXPECT_EQ(LeadingNumber(std::u16string(1 << 20, u'9')), std::numeric_limits<double>::infinity());
}

struct FormatCase {
  double value;
  int decimals;
  std::u16string point;  // with "." as the separator
  std::u16string comma;  // with ","
};

TEST(FormatFixedTest, RoundsToTheGivenDecimalsWithTheGivenSeparator) {
  // Where rounding carries, the text gains a digit in front: 9.995 becomes 10.00. Decimals are
  // padded with zeros, and even 1e21 is written out in full.
  const FormatCase cases[] = {
      {34.5383, 2, u"34.54", u"34,54"},
      {1.778645833, 5, u"1.77865", u"1,77865"},
      {16.0 / 9.0, 5, u"1.77778", u"1,77778"},
      {1.25, 5, u"1.25000", u"1,25000"},
      {0, 2, u"0.00", u"0,00"},
      {0, 5, u"0.00000", u"0,00000"},
      {0.25, 2, u"0.25", u"0,25"},
      {7, 2, u"7.00", u"7,00"},
      {0.004, 2, u"0.00", u"0,00"},
      {0.005, 2, u"0.01", u"0,01"},
      {0.0001, 2, u"0.00", u"0,00"},
      {9.995, 2, u"10.00", u"10,00"},  // a carry into a new digit
      {999.999, 2, u"1000.00", u"1000,00"},
      {0.999996, 5, u"1.00000", u"1,00000"},
      {1234567.891, 2, u"1234567.89", u"1234567,89"},  // no grouping
      {-34.5383, 2, u"-34.54", u"-34,54"},
      {1e21, 2, u"1000000000000000000000.00", u"1000000000000000000000,00"},
      {1e-300, 5, u"0.00000", u"0,00000"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals, u"."), c.point) << c.value;
    EXPECT_EQ(FormatFixed(c.value, c.decimals, u","), c.comma) << c.value;
  }
}

// The digits rounded are those of the shortest text that reads back as the same double. 2.675 is
// stored as slightly less, yet it gives 2.68. 0.125 and 2.5 are stored exactly, and rounding half
// to even would make them 0.12 and 2 instead of 0.13 and 3. With no decimals the separator goes
// too.
TEST(FormatFixedTest, RoundsHalfwayAwayFromZeroOnTheShortestDecimalText) {
  // Binary doubles just below each of these would round down if read exactly.
  const FormatCase cases[] = {
      {0.125, 2, u"0.13", u"0,13"},
      {2.675, 2, u"2.68", u"2,68"},
      {1.005, 2, u"1.01", u"1,01"},
      {-0.125, 2, u"-0.13", u"-0,13"},
      {0.000005, 5, u"0.00001", u"0,00001"},
      {1.000005, 5, u"1.00001", u"1,00001"},
      {0.5, 0, u"1", u"1"},
      {-2.5, 0, u"-3", u"-3"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals, u"."), c.point) << c.value;
    EXPECT_EQ(FormatFixed(c.value, c.decimals, u","), c.comma) << c.value;
  }
}

TEST(FormatFixedTest, NegativeValueThatRoundsToZeroHasNoSign) {
  // The sign is decided after rounding: -0.004999 stops just short of the half that would make it
  // -0,01.
  for (double value : {-0.0, -0.001, -0.004999, -1e-300}) {
    EXPECT_EQ(FormatFixed(value, 2, u","), u"0,00") << value;
  }
  EXPECT_EQ(FormatFixed(-0.000004, 5, u"."), u"0.00000");
}

TEST(FormatFixedTest, WritesTheWholeOfTheLargestDouble) {
  const std::u16string text = FormatFixed(std::numeric_limits<double>::max(), 2, u".");
  // 309 digits before the point and three characters from it on. The 17 significant digits are
  // followed by 309 - 17 = 292 zeros, not by the further digits of the exact binary value.
  EXPECT_EQ(text.size(), 309u + 3u);
  EXPECT_EQ(text.substr(0, 17), u"17976931348623157");
  EXPECT_EQ(text.substr(17), std::u16string(292, u'0') + u".00");
}

// What a figure beside the results shows: never 0 where it is not, never a row of digits.
TEST(FormatReadableTest, BelowWhatItShowsOrTooLongToRead) {
  const struct {
    double value;
    int decimals;
    std::u16string expected;
  } cases[] = {
      {100.5, 1, u"100,5"},
      {0, 1, u"0,0"},
      {0.04, 1, u"< 0,1"},
      {0.05, 1, u"0,1"},
      {-0.04, 1, u"> -0,1"},
      {1e-300, 4, u"< 0,0001"},
      {0.4, 0, u"< 1"},
      {0.5, 0, u"1"},
      {999999999.994, 2, u"999999999,99"},
      {1e9, 2, u"1,000 × 10⁹"},
      {-2.21380186e102, 2, u"-2,214 × 10¹⁰²"},
      {9.9996e12, 1, u"1,000 × 10¹³"},
      {1.7976931348623157e308, 2, u"1,798 × 10³⁰⁸"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReadable(c.value, c.decimals, u","), c.expected) << c.value;
  }
}

// Trailing zeros go from a fixed text only: "< 0,01" and the scientific form keep theirs.
TEST(FormatTrimmedTest, DropsTheZerosThatEndAFixedText) {
  const struct {
    double value;
    int decimals;
    std::u16string expected;
  } cases[] = {
      {100, 2, u"100"}, {112.5, 2, u"112,5"},  {174.86, 2, u"174,86"}, {150, 0, u"150"},
      {0, 2, u"0"},     {0.004, 2, u"< 0,01"}, {0.005, 2, u"0,01"},    {1e100, 2, u"1,000 × 10¹⁰⁰"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTrimmed(c.value, c.decimals, u","), c.expected) << c.value;
  }
}

}  // namespace
}  // namespace zendaro
