/*
 * Writes figures as rows of a name and a value. The three functions that give rows get their
 * numbers from ViewingDistanceCm, DesktopDefaults or CompareScreens and yield no row where an
 * optional comes back empty; the helpers above them join the number, its unit and a second figure
 * in brackets. Numbers stay unrounded until FormatFixed turns them into text, so plus signs and
 * trailing zeros are settled on that text.
 */
#include "more_figures_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop_scales.h"
#include "number_text.h"
#include "screen_comparison.h"
#include "viewing_distance.h"

namespace zendaro {

namespace {

constexpr int kScalePercentDecimals = 2;
constexpr int kLengthDecimals = 2;
constexpr int kAreaDecimals = 2;
constexpr int kDensityDecimals = 1;
constexpr int kPercentDecimals = 1;
constexpr double kPercent = 100;

const std::u16string kDistanceName = u"distanza oltre cui i pixel non si distinguono";
const std::u16string kWidthName = u"differenza larghezza";
const std::u16string kHeightName = u"differenza altezza";
const std::u16string kAreaName = u"differenza area";
const std::u16string kDensityName = u"differenza densità";
const std::u16string kFractionalCaption = u"frazionaria: ";

std::u16string WorkspaceText(const Workspace& workspace) {
  return WholeNumber(workspace.width) + u"×" + WholeNumber(workspace.height);
}

std::u16string ChoiceText(const ScaleChoice& choice, std::u16string_view separator) {
  return ScalePercentText(choice.scale, separator) + u", " + WorkspaceText(choice.workspace);
}

std::u16string DesktopText(const DesktopDefault& desktop, std::u16string_view separator) {
  std::u16string text = ChoiceText(desktop.choice, separator);
  if (desktop.fractional) {
    text += u" (" + kFractionalCaption + ChoiceText(*desktop.fractional, separator) + u")";
  }
  return text;
}

// A "+" before a figure that is more than zero as shown; FormatFixed gives the "-".
std::u16string Signed(std::u16string text) {
  // Judged on the text, since rounding may have left nothing: 0.004 at two decimals is "0,00" and
  // gets no plus. FormatFixed drops the minus in that case too.
  const bool shownAsZero =
      std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= u'1' && c <= u'9'; });
  if (shownAsZero || text.front() == u'-') {
    return text;
  }
  return u"+" + text;
}

std::u16string DifferenceText(const Difference& difference, int decimals, std::u16string_view unit,
                              std::u16string_view separator) {
  std::u16string text = Signed(FormatFixed(difference.amount, decimals, separator));
  text += u" ";
  text += unit;
  if (difference.percent) {
    // The percentage gets its own sign, as it may show a digit where the amount does not: 0.004 cm
    // and 0.06 % give "0,00 cm (+0,1 %)".
    text += u" (" + Signed(FormatFixed(*difference.percent, kPercentDecimals, separator)) + u" %)";
  }
  return text;
}

void AddDifference(std::vector<FigureLine>& lines, const std::u16string& name,
                   const std::optional<Difference>& difference, int decimals,
                   std::u16string_view unit, std::u16string_view separator) {
  if (difference) {
    lines.push_back({name, DifferenceText(*difference, decimals, unit, separator)});
  }
}

}  // namespace

std::u16string ScalePercentText(double scale, std::u16string_view separator) {
  std::u16string text = FormatFixed(scale * kPercent, kScalePercentDecimals, separator);
  // The decimals' zeros at the end go, then the separator if no decimal is left.
  const std::size_t decimalsBegin = text.size() - kScalePercentDecimals;
  std::size_t end = text.size();
  // The bound protects the whole digits: "100,00" loses two zeros and then its separator, giving
  // "100" and not "1", while "112,50" stops at the 5.
  while (end > decimalsBegin && text[end - 1] == u'0') {
    --end;
  }
  if (end == decimalsBegin) {
    // The separator is text of whatever length the caller gives, so its own size is taken off, not
    // one character.
    end -= separator.size();
  }
  text.resize(end);
  return text + u" %";
}

std::vector<FigureLine> ViewingDistanceLines(const Figures& figures,
                                             std::u16string_view separator) {
  const std::optional<double> distance = ViewingDistanceCm(figures);
  if (!distance) {
    return {};
  }
  // With no decimals FormatFixed writes no separator and rounds halves up, so 79.5 becomes "80
  // cm".
  return {{kDistanceName, FormatFixed(*distance, 0, separator) + u" cm"}};
}

std::vector<FigureLine> DesktopScaleLines(const Figures& figures, std::u16string_view separator) {
  // This check must come first, because the counts are read through figures.pixels below.
  if (!figures.pixels) {
    return {};
  }
  const auto desktops =
      DesktopDefaults(figures.diagonalInches, figures.pixels->countH, figures.pixels->countV);
  if (!desktops) {
    return {};
  }
  std::vector<FigureLine> lines;
  for (const DesktopDefault& desktop : *desktops) {
    // The name is copied into the row, which so owns its text.
    lines.push_back({std::u16string(desktop.name), DesktopText(desktop, separator)});
  }
  return lines;
}

std::vector<FigureLine> ComparisonLines(const Figures& now, const Figures& before,
                                        std::u16string_view separator) {
  // The order of the arguments sets the signs: a positive difference means the first screen has
  // more.
  const ScreenComparison comparison = CompareScreens(now, before);
  std::vector<FigureLine> lines;
  AddDifference(lines, kWidthName, comparison.width, kLengthDecimals, u"cm", separator);
  AddDifference(lines, kHeightName, comparison.height, kLengthDecimals, u"cm", separator);
  AddDifference(lines, kAreaName, comparison.area, kAreaDecimals, u"cm²", separator);
  AddDifference(lines, kDensityName, comparison.density, kDensityDecimals, u"PPI", separator);
  return lines;
}

}  // namespace zendaro
