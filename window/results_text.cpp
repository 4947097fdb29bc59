#include "results_text.h"

#include <array>
#include <optional>
#include <vector>

#include "extra_figures.h"
#include "more_figures_text.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr int kLengthDecimals = 2;  // "0.00"
constexpr int kRatioDecimals = 5;   // "0.00000"

struct Result {
  Control box;
  std::u16string_view name;
  std::u16string_view unit;
  int decimals;
};

// In the order the results are shown and copied.
constexpr std::array kResults = {
    Result{Control::Label11, u"b", u"cm", kLengthDecimals},
    Result{Control::Label12, u"a", u"cm", kLengthDecimals},
    Result{Control::Label17, u"larghezza pixel", u"mm", kLengthDecimals},
    Result{Control::Label18, u"altezza pixel", u"mm", kLengthDecimals},
    Result{Control::Label23, u"b/a", u"", kRatioDecimals},
};
static_assert(kResults.size() == kResultBoxes.size());

// The figure a result box shows, if the computation has it.
std::optional<double> FigureOf(Control box, const Figures& figures) {
  switch (box) {
    case Control::Label11:
      return figures.sideB;
    case Control::Label12:
      return figures.sideA;
    case Control::Label17:
      return figures.pixels ? std::optional(figures.pixels->widthMm) : std::nullopt;
    case Control::Label18:
      return figures.pixels ? std::optional(figures.pixels->heightMm) : std::nullopt;
    case Control::Label23:
      return figures.ratio;
    default:
      return std::nullopt;
  }
}

const Result* ResultOf(Control box) {
  for (const Result& result : kResults) {
    if (result.box == box) {
      return &result;
    }
  }
  return nullptr;
}

std::u16string Unit(std::u16string_view unit) {
  return unit.empty() ? std::u16string() : u" " + std::u16string(unit);
}

std::u16string Line(std::u16string_view name, const std::u16string& value,
                    std::u16string_view unit) {
  return std::u16string(name) + u" = " + value + Unit(unit) + u"\n";
}

std::u16string Line(std::u16string_view name, const std::optional<std::u16string>& value,
                    std::u16string_view unit) {
  return value ? Line(name, *value, unit) : std::u16string();
}

std::u16string SideB(const ExtraFigures& extras) {
  return Line(u"b", extras.sideBInches, u"pollici");
}
std::u16string SideA(const ExtraFigures& extras) {
  return Line(u"a", extras.sideAInches, u"pollici");
}
std::u16string PixelWidth(const ExtraFigures& extras) {
  return Line(u"larghezza pixel", extras.pixelWidthMm, u"mm");
}
std::u16string PixelHeight(const ExtraFigures& extras) {
  return Line(u"altezza pixel", extras.pixelHeightMm, u"mm");
}
std::u16string Density(const ExtraFigures& extras) {
  return Line(u"densità", extras.pixelsPerInch, u"PPI");
}
std::u16string Aspect(const ExtraFigures& extras) {
  return extras.aspect.empty() ? std::u16string() : Line(u"formato", extras.aspect, u"");
}

// Lines that carry their unit in their value: the distance, the desktops.
std::u16string Lines(const std::vector<FigureLine>& lines) {
  std::u16string text;
  for (const FigureLine& line : lines) {
    text += Line(line.name, line.value, u"");
  }
  return text;
}

// The extra figures that belong with each result box.
std::u16string DetailLines(Control box, const ExtraFigures& extras) {
  switch (box) {
    case Control::Label11:
      return SideB(extras);
    case Control::Label12:
      return SideA(extras);
    case Control::Label17:
      return PixelWidth(extras) + Density(extras);
    case Control::Label18:
      return PixelHeight(extras) + Density(extras);
    case Control::Label23:
      return Aspect(extras);
    default:
      return u"";
  }
}

// Tooltips and the clipboard take the same lines, without the last line break.
std::u16string Trimmed(std::u16string text) {
  if (!text.empty()) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::optional<std::u16string> ResultCaption(Control resultBox, const Figures& figures,
                                            std::u16string_view separator) {
  const Result* result = ResultOf(resultBox);
  const std::optional<double> figure = FigureOf(resultBox, figures);
  if (result == nullptr || !figure) {
    return std::nullopt;
  }
  return FormatFixed(*figure, result->decimals, separator);
}

std::u16string_view ResultName(Control resultBox) {
  const Result* result = ResultOf(resultBox);
  return result ? result->name : u"";
}

std::u16string ResultMeaning(Control resultBox) {
  const Result* result = ResultOf(resultBox);
  if (result == nullptr) {
    return u"";
  }
  const std::u16string name(result->name);
  return result->unit.empty() ? name : name + u" [" + std::u16string(result->unit) + u"]";
}

std::u16string AllResultsText(const ResultsOnScreen& results) {
  if (!results.Shown()) {
    return u"";
  }
  const Figures& figures = *results.Shown();
  std::u16string text;
  for (const Result& result : kResults) {
    text += Line(result.name, ResultCaption(result.box, figures, results.Separator()), result.unit);
  }
  const ExtraFigures extras = ExtrasOf(figures, results.Separator());
  text += u"\n";
  text += SideB(extras) + SideA(extras) + PixelWidth(extras) + PixelHeight(extras) +
          Density(extras) + Aspect(extras);
  // From a resolution only; none at 16:9.
  text += Lines(ViewingDistanceLines(figures, results.Separator()));
  text += Lines(DesktopScaleLines(figures, results.Separator()));
  return Trimmed(std::move(text));
}

std::u16string ResultDetails(Control resultBox, const ResultsOnScreen& results) {
  if (!results.Shown() || !ResultCaption(resultBox, *results.Shown(), results.Separator())) {
    return u"";
  }
  return Trimmed(DetailLines(resultBox, ExtrasOf(*results.Shown(), results.Separator())));
}

}  // namespace zendaro
