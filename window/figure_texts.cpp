/*
 * Turns the numbers of a ComputeRecord into the names, units and formatted texts that are shown
 * and copied. One constant table holds the name, unit and decimals of each Figure, while Amount,
 * DifferenceOf and the record's aspect supply the values. FigureNumber and FigureNumberWithUnit
 * write with FormatFixed; FigureValue, on which LineOf builds, writes with FormatReadable and also
 * covers the aspect and the differences. A figure the record lacks travels up as nullopt, so
 * callers can drop it. Nothing here keeps state: the decimal separator is passed down through each
 * call.
 */
#include "figure_texts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "number_text.h"

namespace zendaro {

namespace {

struct FigureRow {
  Figure figure;
  std::u16string_view name;
  std::u16string_view unit;
  int decimals;  // of the aspect: its ratio to 1
};

// Shared by the table and WithUnit, which recognises degrees by comparing the unit with this text;
// a row spelling its unit otherwise would get a space before it.
constexpr std::u16string_view kDegreeSign = u"°";

// clang-format off
constexpr std::array kFigures = {
//         figure                      name                                             unit       decimals
  FigureRow{Figure::SideB,             u"b",                                            u"cm",      2},
  FigureRow{Figure::SideA,             u"a",                                            u"cm",      2},
  FigureRow{Figure::PixelWidth,        u"larghezza pixel",                              u"mm",      2},
  FigureRow{Figure::PixelHeight,       u"altezza pixel",                                u"mm",      2},
  FigureRow{Figure::Ratio,             u"b/a",                                          u"",        5},
  FigureRow{Figure::SideBInches,       u"b",                                            u"pollici", 2},
  FigureRow{Figure::SideAInches,       u"a",                                            u"pollici", 2},
  FigureRow{Figure::PitchWidth,        u"larghezza pixel",                              u"mm",      4},
  FigureRow{Figure::PitchHeight,       u"altezza pixel",                                u"mm",      4},
  FigureRow{Figure::Density,           u"densità",                                      u"PPI",     1},
  FigureRow{Figure::Aspect,            u"formato",                                      u"",        2},
  FigureRow{Figure::BlendDistance,     u"distanza oltre cui i pixel non si distinguono", u"cm",      0},
  FigureRow{Figure::CinemaDistance,    u"distanza massima per una vista da cinema",      u"cm",      1},
  FigureRow{Figure::TheatreDistance,   u"distanza consigliata per l'home theatre",       u"cm",      1},
  FigureRow{Figure::BlendViewAngle,    u"angolo di vista dove i pixel non si distinguono", kDegreeSign, 1},
  FigureRow{Figure::WidthDifference,   u"differenza larghezza",                         u"cm",      2},
  FigureRow{Figure::HeightDifference,  u"differenza altezza",                           u"cm",      2},
  FigureRow{Figure::AreaDifference,    u"differenza area",                              u"cm²",     2},
  FigureRow{Figure::DensityDifference, u"differenza densità",                           u"PPI",     1},
};
// clang-format on

// The table is looked up by the figure's place in it.
constexpr bool InOrderOfFigures() {
  for (std::size_t i = 0; i < kFigures.size(); ++i) {
    if (kFigures[i].figure != static_cast<Figure>(i)) {
      return false;
    }
  }
  return true;
}
// Stops the build when a row is moved or an enumerator is inserted without its row in the same
// place, since RowOf would then give one figure the name, unit and decimals of another. The loop
// counts rows, so an enumerator added at the end of Figure needs its row added by hand.
static_assert(InOrderOfFigures());

constexpr int kPercentDecimals = 1;

// Indexes without a bounds check, so it relies on every Figure having its row.
const FigureRow& RowOf(Figure figure) {
  return kFigures[static_cast<std::size_t>(figure)];
}

// None at 16:9, where the record has no pixel counts to size a pixel from.
std::optional<double> PixelWidth(const ComputeRecord& record) {
  return record.figures.pixels ? std::optional(record.figures.pixels->widthMm) : std::nullopt;
}

std::optional<double> PixelHeight(const ComputeRecord& record) {
  return record.figures.pixels ? std::optional(record.figures.pixels->heightMm) : std::nullopt;
}

// The figures that are one number.
std::optional<double> Amount(Figure figure, const ComputeRecord& record) {
  switch (figure) {
    case Figure::SideB:
      return record.figures.sideB;
    case Figure::SideA:
      return record.figures.sideA;
    // Both figures read the same number and differ only in the decimals of their rows: 0.2335 mm
    // is told as "0,23" for PixelWidth and "0,2335" for PitchWidth.
    case Figure::PixelWidth:
    case Figure::PitchWidth:
      return PixelWidth(record);
    case Figure::PixelHeight:
    case Figure::PitchHeight:
      return PixelHeight(record);
    case Figure::Ratio:
      return record.figures.ratio;
    case Figure::SideBInches:
      return record.sideBInches;
    case Figure::SideAInches:
      return record.sideAInches;
    case Figure::Density:
      return record.pixelsPerInch;
    case Figure::BlendDistance:
      return record.blendDistanceCm;
    case Figure::CinemaDistance:
      return record.cinemaDistanceCm;
    case Figure::TheatreDistance:
      return record.theatreDistanceCm;
    case Figure::BlendViewAngle:
      return record.blendViewDegrees;
    // The aspect and the differences end here, being more than one number, so FigureNumber gives
    // none for them. A new single-number figure needs a case above, or it is silently left out.
    default:
      return std::nullopt;
  }
}

// None for a figure that isn't a difference as well as for one the record lacks, so FigureValue
// can ask this of any figure.
std::optional<Difference> DifferenceOf(Figure figure, const ComputeRecord& record) {
  if (!record.comparison) {
    return std::nullopt;
  }
  switch (figure) {
    case Figure::WidthDifference:
      return record.comparison->width;
    case Figure::HeightDifference:
      return record.comparison->height;
    case Figure::AreaDifference:
      return record.comparison->area;
    case Figure::DensityDifference:
      return record.comparison->density;
    default:
      return std::nullopt;
  }
}

// Degrees stand against their number ("30°"), as they are written.
std::u16string WithUnit(std::u16string number, std::u16string_view unit) {
  // A figure without a unit, such as b/a, must not end in a space.
  if (unit.empty() || unit == kDegreeSign) {
    return number + std::u16string(unit);
  }
  return number + u" " + std::u16string(unit);
}

// A "+" before a figure that is more than zero as shown; FormatReadable gives the "-", and the
// "<" or ">" of one too small to show, which tells its side of 0.
std::u16string Signed(std::u16string text) {
  // Judged on the formatted text rather than the amount, so the sign agrees with the rounded
  // digits: "6,64" becomes "+6,64", while "-6,64" and "< 0,01" stay as they are. The text must
  // hold at least one character for front().
  if (ShowsAsZero(text) || text.front() < u'0' || text.front() > u'9') {
    return text;
  }
  return u"+" + text;
}

std::u16string DifferenceText(const Difference& difference, const FigureRow& row,
                              std::u16string_view separator) {
  // The sign goes on before the unit, while the text is still the bare number that Signed expects.
  std::u16string text =
      WithUnit(Signed(FormatReadable(difference.amount, row.decimals, separator)), row.unit);
  // The percentage is already in hundredths, 12.5 for "12,5 %", and isn't scaled here.
  if (difference.percent) {
    text +=
        u" (" + Signed(FormatReadable(*difference.percent, kPercentDecimals, separator)) + u" %)";
  }
  return text;
}

std::u16string TermsText(const AspectTerms& terms) {
  return WholeNumber(terms.width) + u":" + WholeNumber(terms.height);
}

}  // namespace

std::u16string_view FigureName(Figure figure) {
  return RowOf(figure).name;
}

std::u16string_view FigureUnit(Figure figure) {
  return RowOf(figure).unit;
}

std::optional<std::u16string> FigureNumber(Figure figure, const ComputeRecord& record,
                                           std::u16string_view separator) {
  const std::optional<double> amount = Amount(figure, record);
  if (!amount) {
    return std::nullopt;
  }
  return FormatFixed(*amount, RowOf(figure).decimals, separator);
}

std::optional<std::u16string> FigureNumberWithUnit(Figure figure, const ComputeRecord& record,
                                                   std::u16string_view separator) {
  std::optional<std::u16string> number = FigureNumber(figure, record, separator);
  if (!number) {
    return std::nullopt;
  }
  return WithUnit(std::move(*number), RowOf(figure).unit);
}

std::optional<std::u16string> FigureValue(Figure figure, const ComputeRecord& record,
                                          std::u16string_view separator) {
  if (figure == Figure::Aspect) {
    return record.aspect ? std::optional(AspectText(*record.aspect, separator)) : std::nullopt;
  }
  // A difference the record lacks falls through to Amount, whose default case gives none too, so
  // no separate test is needed.
  if (const std::optional<Difference> difference = DifferenceOf(figure, record)) {
    return DifferenceText(*difference, RowOf(figure), separator);
  }
  const std::optional<double> amount = Amount(figure, record);
  if (!amount) {
    return std::nullopt;
  }
  return WithUnit(FormatReadable(*amount, RowOf(figure).decimals, separator), RowOf(figure).unit);
}

std::optional<FigureLine> LineOf(Figure figure, const ComputeRecord& record,
                                 std::u16string_view separator) {
  std::optional<std::u16string> value = FigureValue(figure, record, separator);
  if (!value) {
    return std::nullopt;
  }
  return FigureLine{std::u16string(FigureName(figure)), std::move(*value)};
}

std::u16string AspectText(const Aspect& aspect, std::u16string_view separator) {
  const int decimals = RowOf(Figure::Aspect).decimals;
  // Comes first because 8:5 and its name 16:10 are the same ratio, which the next test would write
  // twice, as "8:5 (16:10)". The name is read unchecked, so IsNamedExactly may be true only where
  // there is one.
  if (IsNamedExactly(aspect)) {
    return TermsText(*aspect.name);
  }
  if (aspect.exact && aspect.name) {
    return TermsText(*aspect.exact) + u" (" + TermsText(*aspect.name) + u")";
  }
  // Small terms with no name near them, as for a square screen: "1:1".
  if (aspect.exact) {
    return TermsText(*aspect.exact);
  }
  // Reached only without an exact ratio, hence the approximation sign: 1366×768 reduces no further
  // than 683:384, and with those terms left out it reads "≈ 16:9".
  if (aspect.name) {
    return u"≈ " + TermsText(*aspect.name);
  }
  // Upright, the short side takes the 1, as in the names ("9:16").
  if (aspect.ratio < 1) {
    // The ratio must be above zero here, which AspectOfResolution ensures by giving no aspect
    // otherwise. A ratio of 0.3 gives 1 / 0.3, written "1:3,33".
    return u"1:" + FormatReadable(1 / aspect.ratio, decimals, separator);
  }
  return FormatReadable(aspect.ratio, decimals, separator) + u":1";
}

}  // namespace zendaro
