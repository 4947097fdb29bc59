#include "results_text.h"

#include <array>
#include <optional>
#include <string_view>

#include "extra_figures.h"

namespace zendaro {

namespace {

struct ResultLine {
  Control box;
  std::u16string_view meaning;
  std::u16string_view unit;
};
constexpr std::array kResultLines = {
    ResultLine{Control::Label11, u"b", u" cm"},
    ResultLine{Control::Label12, u"a", u" cm"},
    ResultLine{Control::Label17, u"larghezza pixel", u" mm"},
    ResultLine{Control::Label18, u"altezza pixel", u" mm"},
    ResultLine{Control::Label23, u"b/a", u""},
};

std::u16string Line(std::u16string_view meaning, const std::u16string& value,
                    std::u16string_view unit) {
  return std::u16string(meaning) + u" = " + value + std::u16string(unit) + u"\n";
}

std::u16string Line(std::u16string_view meaning, const std::optional<std::u16string>& value,
                    std::u16string_view unit) {
  return value ? Line(meaning, *value, unit) : std::u16string();
}

// Every compute click fills the ratio box and every mode change empties it: while it holds a
// figure, the last computation's results are the ones on screen.
std::optional<ExtraFigures> ExtrasOnScreen(const Form1Model& model, const Form1& form) {
  if (model.Caption(Control::Label23).empty() || !form.LastFigures()) {
    return std::nullopt;
  }
  return ExtrasOf(*form.LastFigures(), form.DecimalSeparator());
}

std::u16string SideB(const ExtraFigures& extras) {
  return Line(u"b", extras.sideBInches, u" pollici");
}
std::u16string SideA(const ExtraFigures& extras) {
  return Line(u"a", extras.sideAInches, u" pollici");
}
std::u16string PixelWidth(const ExtraFigures& extras) {
  return Line(u"larghezza pixel", extras.pixelWidthMm, u" mm");
}
std::u16string PixelHeight(const ExtraFigures& extras) {
  return Line(u"altezza pixel", extras.pixelHeightMm, u" mm");
}
std::u16string Density(const ExtraFigures& extras) {
  return Line(u"densità", extras.pixelsPerInch, u" PPI");
}
std::u16string Aspect(const ExtraFigures& extras) {
  return extras.aspect.empty() ? std::u16string() : Line(u"formato", extras.aspect, u"");
}

// Tooltips and the clipboard take the same lines, without the last line break.
std::u16string Trimmed(std::u16string text) {
  if (!text.empty()) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::u16string_view ResultName(Control resultBox) {
  for (const ResultLine& result : kResultLines) {
    if (result.box == resultBox) {
      return result.meaning;
    }
  }
  return u"";
}

std::u16string AllResultsText(const Form1Model& model, const Form1& form) {
  const std::optional<ExtraFigures> extras = ExtrasOnScreen(model, form);
  if (!extras) {
    return u"";
  }
  std::u16string text;
  for (const ResultLine& result : kResultLines) {
    if (model.Visible(result.box) && !model.Caption(result.box).empty()) {
      text += Line(result.meaning, model.Caption(result.box), result.unit);
    }
  }
  text += u"\n";
  text += SideB(*extras) + SideA(*extras) + PixelWidth(*extras) + PixelHeight(*extras) +
          Density(*extras) + Aspect(*extras);
  return Trimmed(std::move(text));
}

std::u16string ResultDetails(Control resultBox, const Form1Model& model, const Form1& form) {
  const std::optional<ExtraFigures> extras = ExtrasOnScreen(model, form);
  if (!extras || model.Caption(resultBox).empty()) {
    return u"";
  }
  switch (resultBox) {
    case Control::Label11:
      return Trimmed(SideB(*extras));
    case Control::Label12:
      return Trimmed(SideA(*extras));
    case Control::Label17:
      return Trimmed(PixelWidth(*extras) + Density(*extras));
    case Control::Label18:
      return Trimmed(PixelHeight(*extras) + Density(*extras));
    case Control::Label23:
      return Trimmed(Aspect(*extras));
    default:
      return u"";
  }
}

}  // namespace zendaro
