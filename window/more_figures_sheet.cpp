#include "more_figures_sheet.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "control.h"
#include "desktop_scales.h"
#include "extra_figures.h"
#include "number_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

constexpr int kDiagonalDecimals = 2;
constexpr int kCountDecimals = 2;
// Past it a count is no screen's, and the label leaves the resolution out.
constexpr double kLargestLabelledCount = 1e6;

const std::u16string kSizesTitle = u"Dimensioni";
const std::u16string kPixelsTitle = u"Pixel";
const std::u16string kDesktopsTitle = u"Scala predefinita dei desktop";
const std::u16string kComparisonTitle = u"Confronto con il calcolo precedente";

// A diagonal as people write it: no trailing zeros ("27\"", "15,6\"").
std::u16string DiagonalText(double inches, std::u16string_view separator) {
  std::u16string text = FormatFixed(inches, kDiagonalDecimals, separator);
  while (text.back() == u'0') {
    text.pop_back();
  }
  if (text.ends_with(separator)) {
    text.resize(text.size() - separator.size());
  }
  return text + u"\"";
}

// A pixel count as typed: whole, or else with two decimals.
std::optional<std::u16string> CountText(double count, std::u16string_view separator) {
  if (!(count > 0 && count <= kLargestLabelledCount)) {
    return std::nullopt;
  }
  if (std::floor(count) == count) {
    return WholeNumber(static_cast<std::int64_t>(count));
  }
  return FormatFixed(count, kCountDecimals, separator);
}

// "2560×1440", or "16:9" in that mode; empty for counts no screen has.
std::u16string ShapeText(const Figures& figures, std::u16string_view separator) {
  if (!figures.pixels) {
    return WholeNumber(kWidescreenWidth) + u":" + WholeNumber(kWidescreenHeight);
  }
  const std::optional<std::u16string> h = CountText(figures.pixels->countH, separator);
  const std::optional<std::u16string> v = CountText(figures.pixels->countV, separator);
  return h && v ? *h + u"×" + *v : u"";
}

ScreenOutline OutlineOf(const Figures& figures, std::u16string_view separator) {
  std::u16string label = DiagonalText(figures.diagonalInches, separator);
  const std::u16string shape = ShapeText(figures, separator);
  if (!shape.empty()) {
    label += u" " + shape;
  }
  return {figures.sideB, figures.sideA, label};
}

// A side in centimetres and, where it stays in range, in inches.
std::u16string Side(Control box, const ResultsOnScreen& results, const std::u16string& inches) {
  std::u16string text =
      ResultCaption(box, *results.Shown(), results.Separator()).value_or(u"") + u" cm";
  if (!inches.empty()) {
    text += u" = " + inches + u" pollici";
  }
  return text;
}

void AddLine(std::vector<FigureLine>& lines, std::u16string name,
             const std::optional<std::u16string>& value, std::u16string_view unit) {
  if (value) {
    lines.push_back({std::move(name), *value + u" " + std::u16string(unit)});
  }
}

SheetSection Sizes(const ResultsOnScreen& results, const ExtraFigures& extras) {
  return {kSizesTitle,
          {{u"larghezza b", Side(Control::Label11, results, extras.sideBInches)},
           {u"altezza a", Side(Control::Label12, results, extras.sideAInches)},
           {u"formato", extras.aspect}},
          {}};
}

SheetSection Pixels(const ExtraFigures& extras) {
  SheetSection section{kPixelsTitle, {}, {}};
  AddLine(section.lines, u"densità", extras.pixelsPerInch, u"PPI");
  AddLine(section.lines, u"larghezza pixel", extras.pixelWidthMm, u"mm");
  AddLine(section.lines, u"altezza pixel", extras.pixelHeightMm, u"mm");
  return section;
}

// A section with nothing to show is left out: figures that mean nothing for these entries.
void Add(MoreFiguresSheet& sheet, SheetSection section) {
  if (!section.lines.empty() || section.drawsScreens) {
    sheet.sections.push_back(std::move(section));
  }
}

// Only screens of real sides can be drawn to one scale.
bool Drawable(const Figures& figures) {
  const auto real = [](double value) { return std::isfinite(value) && value > 0; };
  return real(figures.sideA) && real(figures.sideB) && std::isfinite(figures.diagonalInches);
}

}  // namespace

MoreFiguresSheet SheetOf(const ResultsOnScreen& results) {
  MoreFiguresSheet sheet;
  if (!results.Shown()) {
    sheet.nothingComputed = kNothingComputed;
    return sheet;
  }
  const Figures& now = *results.Shown();
  const std::u16string& separator = results.Separator();
  const ExtraFigures extras = ExtrasOf(now, separator);
  Add(sheet, Sizes(results, extras));
  if (now.pixels) {
    SheetSection pixels = Pixels(extras);
    for (FigureLine& line : ViewingDistanceLines(now, separator)) {
      pixels.lines.push_back(std::move(line));
    }
    Add(sheet, std::move(pixels));
    Add(sheet,
        {kDesktopsTitle, DesktopScaleLines(now, separator), std::u16string(kDesktopScalesCaveat)});
  }
  if (const std::optional<Figures>& before = results.Earlier()) {
    const bool drawn = Drawable(now) && Drawable(*before);
    Add(sheet, {kComparisonTitle, ComparisonLines(now, *before, separator), {}, drawn});
    if (drawn) {
      sheet.screens =
          MoreFiguresSheet::Screens{OutlineOf(now, separator), OutlineOf(*before, separator)};
    }
  }
  return sheet;
}

}  // namespace zendaro
