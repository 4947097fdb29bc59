#include "more_figures_sheet.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "number_text.h"
#include "sitting_texts.h"

namespace zendaro {

namespace {

constexpr int kDiagonalDecimals = 2;
constexpr int kCountDecimals = 2;
// Past it a count is no screen's, and the label leaves the resolution out.
constexpr double kLargestLabelledCount = 1e6;

// The drawing's legend: the screen on screen in a solid line, the one before dashed.
const std::u16string kNowCaption = u"ora: ";
const std::u16string kBeforeCaption = u"prima: ";
const std::u16string kNowLine = u"tratto continuo";
const std::u16string kBeforeLine = u"tratteggiato";
const std::u16string kSizesTitle = u"Dimensioni";
const std::u16string kPixelsTitle = u"Pixel";
const std::u16string kSittingTitle = u"Distanze di visione";
const std::u16string kDesktopsTitle = u"Scala predefinita dei desktop";
const std::u16string kComparisonTitle = u"Confronto con il calcolo precedente";
const std::u16string kSameSizeTitle = u"Finestre della stessa misura sui due schermi";
// Each side in centimetres with its inches beside it.
const std::u16string kWidthCaption = u"larghezza b";
const std::u16string kHeightCaption = u"altezza a";

// Rows appear in the order given here, as LinesOf walks the array from front to back.
constexpr std::array kPixelFigures = {Figure::Density, Figure::PitchWidth, Figure::PitchHeight,
                                      Figure::BlendDistance};
constexpr std::array kDifferences = {Figure::WidthDifference, Figure::HeightDifference,
                                     Figure::AreaDifference, Figure::DensityDifference};

// A diagonal as people write it: no trailing zeros ("27\"", "15,6\"").
std::u16string DiagonalText(double inches, std::u16string_view separator) {
  return FormatTrimmed(inches, kDiagonalDecimals, separator) + u"\"";
}

// A pixel count as typed: whole, or else with two decimals.
std::optional<std::u16string> CountText(double count, std::u16string_view separator) {
  // The test is negated so that NaN is refused too, and its upper bound keeps the cast to a 64-bit
  // integer below in range.
  if (!(count > 0 && count <= kLargestLabelledCount)) {
    return std::nullopt;
  }
  if (std::floor(count) == count) {
    return WholeNumber(static_cast<std::int64_t>(count));
  }
  return FormatFixed(count, kCountDecimals, separator);
}

// "2560×1440", or "16:9" in that mode; empty for counts no screen has.
std::u16string ShapeText(const ComputeRecord& record, std::u16string_view separator) {
  const std::optional<PixelFigures>& pixels = record.figures.pixels;
  if (!pixels) {
    return AspectText(*record.aspect, separator);  // the mode's own, which it always has
  }
  const std::optional<std::u16string> h = CountText(pixels->countH, separator);
  const std::optional<std::u16string> v = CountText(pixels->countV, separator);
  // Both counts or nothing: if either is refused the shape is empty, and LabelOf gives the
  // diagonal alone.
  return h && v ? *h + u"×" + *v : u"";
}

// What tells a screen apart: "27\" 2560×1440", "32\" 16:9".
std::u16string LabelOf(const ComputeRecord& record, std::u16string_view separator) {
  std::u16string label = DiagonalText(record.figures.diagonalInches, separator);
  const std::u16string shape = ShapeText(record, separator);
  if (!shape.empty()) {
    label += u" " + shape;
  }
  return label;
}

// One of the two screens compared, with its label.
struct Labelled {
  // Refers to a record held elsewhere, so a Labelled must not outlive it; SheetOf uses both
  // screens within its own call.
  const ComputeRecord& record;
  std::u16string label;
};

ScreenOutline OutlineOf(const Labelled& screen, const std::u16string& caption) {
  return {screen.record.figures.sideB, screen.record.figures.sideA, screen.label,
          caption + screen.label};
}

// "27\" 2560×1440, 59,77 × 33,62 cm"
std::u16string ScreenTold(const Labelled& screen, std::u16string_view separator) {
  return screen.label + u", " + FigureValue(Figure::SideB, screen.record, separator).value_or(u"") +
         u" × " + FigureValue(Figure::SideA, screen.record, separator).value_or(u"");
}

std::u16string DrawingTold(const Labelled& now, const Labelled& before,
                           std::u16string_view separator) {
  std::u16string text = kNowCaption + ScreenTold(now, separator) + u", " + kNowLine + u"; " +
                        kBeforeCaption + ScreenTold(before, separator) + u", " + kBeforeLine;
  const std::optional<std::u16string> area =
      FigureValue(Figure::AreaDifference, now.record, separator);
  if (area) {
    // The dereference counts on FigureValue giving an area difference only when the record has a
    // comparison with an area in it.
    const double amount = now.record.comparison->area->amount;
    // The exact amount decides, not its rounded text, so two areas that differ by less than the
    // decimals show are still told as larger or smaller.
    text += amount == 0
                ? u"; della stessa area"
                : std::u16string(amount > 0 ? u"; ora è più grande" : u"; ora è più piccolo") +
                      u", area " + *area;
  }
  return text;
}

void AddLine(std::vector<FigureLine>& lines, std::optional<FigureLine> line) {
  if (line) {
    lines.push_back(std::move(*line));
  }
}

// "59,77 cm = 23,53 pollici"
std::u16string BothUnits(Figure centimetres, Figure inches, const ComputeRecord& record,
                         std::u16string_view separator) {
  // A missing value leaves its place empty and the row stays, unlike the rows from LineOf.
  return FigureValue(centimetres, record, separator).value_or(u"") + u" = " +
         FigureValue(inches, record, separator).value_or(u"");
}

SheetSection Sizes(const ComputeRecord& record, std::u16string_view separator) {
  // The two sides are put in unconditionally, so this section has lines for Add to keep; the
  // aspect joins them only where it has a value.
  SheetSection section{
      kSizesTitle,
      {{kWidthCaption, BothUnits(Figure::SideB, Figure::SideBInches, record, separator)},
       {kHeightCaption, BothUnits(Figure::SideA, Figure::SideAInches, record, separator)}},
      {}};
  AddLine(section.lines, LineOf(Figure::Aspect, record, separator));
  return section;
}

SheetSection LinesOf(std::u16string title, std::span<const Figure> figures,
                     const ComputeRecord& record, std::u16string_view separator) {
  SheetSection section{std::move(title), {}, {}};
  for (const Figure figure : figures) {
    AddLine(section.lines, LineOf(figure, record, separator));
  }
  return section;
}

// A section with nothing to show is left out: figures that mean nothing for these entries.
void Add(MoreFiguresSheet& sheet, SheetSection section) {
  // Title, lead and remark do not count as content: a desktops section with no rows is dropped
  // even though its lead and caveat are filled in.
  if (!section.lines.empty() || !section.desktops.empty() || section.drawsScreens) {
    sheet.sections.push_back(std::move(section));
  }
}

// The desktops' table with its caveat; where no desktop takes the mode, the section stays with
// only a line that says so, rather than vanish without a word.
void AddDesktops(MoreFiguresSheet& sheet, const ComputeRecord& record, const DesktopInUse& inUse,
                 std::u16string_view separator) {
  if (std::u16string none = NoDesktopsText(record); !none.empty()) {
    sheet.sections.push_back({kDesktopsTitle, {}, std::move(none)});
    return;
  }
  SheetSection desktops{kDesktopsTitle, {}, std::u16string(kDesktopScalesCaveat)};
  desktops.lead = InUseText(inUse);
  desktops.desktops = DesktopRows(record, inUse, separator);
  Add(sheet, std::move(desktops));
}

// Only screens of real sides can be drawn to one scale.
bool Drawable(const Figures& figures) {
  return IsPositiveNumber(figures.sideA) && IsPositiveNumber(figures.sideB);
}

}  // namespace

MoreFiguresSheet SheetOf(const ResultsOnScreen& results, const DesktopInUse& inUse) {
  MoreFiguresSheet sheet;
  const ComputeRecord* now = results.Shown();
  if (now == nullptr) {
    sheet.nothingComputed = kNothingComputed;
    return sheet;
  }
  const std::u16string& separator = results.Separator();
  Add(sheet, Sizes(*now, separator));
  Add(sheet, LinesOf(kPixelsTitle, kPixelFigures, *now, separator));
  AddDesktops(sheet, *now, inUse, separator);
  // After the desktops' table, which would otherwise start below a small screen's edge: each
  // line says why, so it wraps over three lines or so.
  SheetSection sitting{kSittingTitle, SittingLines(*now, separator), {}};
  sitting.wraps = true;
  Add(sheet, std::move(sitting));
  if (const ComputeRecord* before = results.Earlier()) {
    const Labelled nowScreen{*now, LabelOf(*now, separator)};
    const Labelled beforeScreen{*before, LabelOf(*before, separator)};
    SheetSection comparison = LinesOf(kComparisonTitle, kDifferences, *now, separator);
    comparison.drawsScreens = Drawable(now->figures) && Drawable(before->figures);
    if (comparison.drawsScreens) {
      sheet.screens = MoreFiguresSheet::Screens{OutlineOf(nowScreen, kNowCaption),
                                                OutlineOf(beforeScreen, kBeforeCaption),
                                                DrawingTold(nowScreen, beforeScreen, separator)};
    }
    Add(sheet, std::move(comparison));
    SheetSection sameSize{kSameSizeTitle,
                          SameSizeLines(*now, nowScreen.label, beforeScreen.label, separator),
                          OneScaleOnX11Text()};
    sameSize.wraps = true;
    Add(sheet, std::move(sameSize));
  }
  return sheet;
}

}  // namespace zendaro
