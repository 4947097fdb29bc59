#include "more_figures_sheet.h"

#include <string_view>
#include <utility>

#include "control.h"
#include "extra_figures.h"
#include "number_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

constexpr int kDiagonalDecimals = 2;

const std::u16string kSizesTitle = u"Dimensioni";
const std::u16string kPixelsTitle = u"Pixel";
const std::u16string kDistanceTitle = u"Distanza di visione";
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

std::u16string CountText(double count) {
  return WholeNumber(static_cast<std::int64_t>(count));
}

ScreenOutline OutlineOf(const Figures& figures, std::u16string_view separator) {
  std::u16string shape = u"16:9";
  if (figures.pixels) {
    shape = CountText(figures.pixels->countH) + u"×" + CountText(figures.pixels->countV);
  }
  return {figures.sideB, figures.sideA,
          DiagonalText(figures.diagonalInches, separator) + u" " + shape};
}

std::u16string Centimetres(Control box, const ResultsOnScreen& results) {
  return ResultCaption(box, *results.Shown(), results.Separator()).value_or(u"") + u" cm";
}

SheetSection Sizes(const ResultsOnScreen& results, const ExtraFigures& extras) {
  return {kSizesTitle,
          {{u"larghezza b",
            Centimetres(Control::Label11, results) + u" = " + extras.sideBInches + u" pollici"},
           {u"altezza a",
            Centimetres(Control::Label12, results) + u" = " + extras.sideAInches + u" pollici"},
           {u"formato", extras.aspect}},
          {}};
}

SheetSection Pixels(const ExtraFigures& extras) {
  return {kPixelsTitle,
          {{u"densità", extras.pixelsPerInch.value_or(u"") + u" PPI"},
           {u"larghezza pixel", extras.pixelWidthMm.value_or(u"") + u" mm"},
           {u"altezza pixel", extras.pixelHeightMm.value_or(u"") + u" mm"}},
          {}};
}

}  // namespace

MoreFiguresSheet SheetOf(const ResultsOnScreen& results) {
  MoreFiguresSheet sheet;
  if (!results.Shown()) {
    sheet.nothingComputed = kNothingComputed;
    return sheet;
  }
  const Figures& figures = *results.Shown();
  const ExtraFigures extras = ExtrasOf(figures, results.Separator());
  sheet.sections.push_back(Sizes(results, extras));
  if (figures.pixels) {
    sheet.sections.push_back(Pixels(extras));
  }
  if (results.Earlier()) {
    sheet.sections.push_back({kComparisonTitle, {}, {}, true});
    sheet.screens = MoreFiguresSheet::Screens{OutlineOf(figures, results.Separator()),
                                              OutlineOf(*results.Earlier(), results.Separator())};
  }
  return sheet;
}

}  // namespace zendaro
