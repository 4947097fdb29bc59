/*
 * Puts the results of a compute into words for the main window: the number a box shows, its name
 * and unit, its tooltip and the text to copy. One table ties each box to its figure and to the
 * figures its tooltip adds; the lookups by box and the copied text both read it. Nothing is stored
 * between calls, so what comes out depends on the record or the results passed in.
 */
#include "results_text.h"

#include <array>
#include <span>

#include "desktop_texts.h"
#include "figure_texts.h"
#include "sitting_texts.h"

namespace zendaro {

namespace {

// Named arrays, since a row of the table holds only a span, which does not own its elements and
// needs storage that outlives it.
constexpr Figure kSideBDetails[] = {Figure::SideBInches};
constexpr Figure kSideADetails[] = {Figure::SideAInches};
constexpr Figure kPixelWidthDetails[] = {Figure::PitchWidth, Figure::Density};
constexpr Figure kPixelHeightDetails[] = {Figure::PitchHeight, Figure::Density};
constexpr Figure kRatioDetails[] = {Figure::Aspect};

struct ResultBox {
  Control box;
  Figure figure;
  std::span<const Figure> details;  // its tooltip's
};

// In the order the results are shown and copied.
constexpr std::array kResults = {
    ResultBox{Control::Label11, Figure::SideB, kSideBDetails},
    ResultBox{Control::Label12, Figure::SideA, kSideADetails},
    ResultBox{Control::Label17, Figure::PixelWidth, kPixelWidthDetails},
    ResultBox{Control::Label18, Figure::PixelHeight, kPixelHeightDetails},
    ResultBox{Control::Label23, Figure::Ratio, kRatioDetails},
};
// Compares counts alone: that each row names a different result box has to be kept by hand.
static_assert(kResults.size() == kResultBoxes.size());

// What the copied text gives below the results, before the desktops.
constexpr std::array kFiguresBehind = {
    Figure::SideBInches, Figure::SideAInches, Figure::PitchWidth,    Figure::PitchHeight,
    Figure::Density,     Figure::Aspect,      Figure::BlendDistance,
};

// A control that is no result box gets the first row, so the reference returned is valid for any
// argument.
const ResultBox& ResultOf(Control box) {
  for (const ResultBox& result : kResults) {
    if (result.box == box) {
      return result;
    }
  }
  return kResults.front();
}

std::u16string Line(const FigureLine& line) {
  return line.name + u" = " + line.value + u"\n";
}

// A figure that is absent adds no text, not even a blank line, so callers append without asking.
std::u16string Line(const std::optional<FigureLine>& line) {
  return line ? Line(*line) : std::u16string();
}

// Tooltips and the clipboard take the same lines, without the last line break.
std::u16string Trimmed(std::u16string text) {
  // Calling pop_back on an empty string is undefined, and the text is empty when no line was
  // added.
  if (!text.empty()) {
    text.pop_back();
  }
  return text;
}

}  // namespace

std::optional<std::u16string> ResultCaption(Control resultBox, const ComputeRecord& record,
                                            std::u16string_view separator) {
  return FigureNumber(ResultOf(resultBox).figure, record, separator);
}

std::u16string ResultValue(Control resultBox, const ResultsOnScreen& results) {
  if (results.Shown() == nullptr) {
    return u"";
  }
  return ResultCaption(resultBox, *results.Shown(), results.Separator()).value_or(u"");
}

std::u16string_view ResultName(Control resultBox) {
  return FigureName(ResultOf(resultBox).figure);
}

std::u16string ResultMeaning(Control resultBox) {
  const Figure figure = ResultOf(resultBox).figure;
  const std::u16string name(FigureName(figure));
  const std::u16string_view unit = FigureUnit(figure);
  return unit.empty() ? name : name + u" [" + std::u16string(unit) + u"]";
}

std::u16string AllResultsText(const ResultsOnScreen& results) {
  const ComputeRecord* record = results.Shown();
  if (record == nullptr) {
    return u"";
  }
  const std::u16string& separator = results.Separator();
  std::u16string text;
  // Each result as its box shows it.
  for (const ResultBox& result : kResults) {
    if (std::optional<std::u16string> value =
            FigureNumberWithUnit(result.figure, *record, separator)) {
      text += Line({std::u16string(FigureName(result.figure)), std::move(*value)});
    }
  }
  text += u"\n";
  for (const Figure figure : kFiguresBehind) {
    text += Line(LineOf(figure, *record, separator));
  }
  for (const FigureLine& sitting : SittingLines(*record, separator)) {
    text += Line(sitting);
  }
  for (const FigureLine& desktop : DesktopLines(*record, separator)) {
    text += Line(desktop);
  }
  // This is a bare sentence, not a name with a value, so it gets its line break here; Trimmed
  // removes the last character whatever it is.
  if (const std::u16string none = NoDesktopsText(*record); !none.empty()) {
    text += none + u"\n";
  }
  return Trimmed(std::move(text));
}

std::u16string ResultDetails(Control resultBox, const ResultsOnScreen& results) {
  const ComputeRecord* record = results.Shown();
  const ResultBox& result = ResultOf(resultBox);
  // The box's own figure decides: without a number in the box there are no details, even if some
  // of them could be computed.
  if (record == nullptr || !FigureNumber(result.figure, *record, results.Separator())) {
    return u"";
  }
  std::u16string text;
  for (const Figure figure : result.details) {
    text += Line(LineOf(figure, *record, results.Separator()));
  }
  return Trimmed(std::move(text));
}

}  // namespace zendaro
