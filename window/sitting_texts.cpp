/*
 * Builds up to three explained lines from a compute record: two sitting distances and the angle of
 * view at the blend distance. Each reason is worded first, from the record's figures and the fixed
 * angles, then AddLine joins it to the figure's own line or drops it when the record has no such
 * line.
 */
#include "sitting_texts.h"

#include <optional>
#include <string>

#include "number_text.h"
#include "sitting_distance.h"

namespace zendaro {

namespace {

constexpr int kAngleDecimals = 1;

// "30°"
std::u16string AngleText(double degrees, std::u16string_view separator) {
  return FormatTrimmed(degrees, kAngleDecimals, separator) + u"°";
}

// "la larghezza b, 59,77 cm"
std::u16string WidthTold(const ComputeRecord& record, std::u16string_view separator) {
  // An absent figure becomes empty text, because reasons are worded before LineOf tells whether
  // there is a line to carry them.
  return u"la larghezza b, " + FigureValue(Figure::SideB, record, separator).value_or(u"");
}

// "la larghezza b, 59,77 cm, vi occupa 30° della vista, b / (2 · tan 15°)"
std::u16string DistanceWhy(const ComputeRecord& record, double degrees,
                           std::u16string_view separator) {
  // The formula takes half the angle: 30° is told as tan 15°, 40° as tan 20°.
  return WidthTold(record, separator) + u", da qui occupa " + AngleText(degrees, separator) +
         u" della vista, b / (2 · tan " + AngleText(degrees / 2, separator) + u")";
}

// "la larghezza b, 59,77 cm, vista da 80 cm, 2 · arctan(b / (2 · 80 cm))"
std::u16string AngleWhy(const ComputeRecord& record, std::u16string_view separator) {
  const std::u16string distance =
      FigureValue(Figure::BlendDistance, record, separator).value_or(u"");
  return WidthTold(record, separator) + u", vista da " + distance + u", 2 · arctan(b / (2 · " +
         distance + u"))";
}

void AddLine(std::vector<FigureLine>& lines, Figure figure, const ComputeRecord& record,
             const std::u16string& why, std::u16string_view separator) {
  if (std::optional<FigureLine> line = LineOf(figure, record, separator)) {
    line->value += u": " + why;
    lines.push_back(std::move(*line));
  }
}

}  // namespace

std::vector<FigureLine> SittingLines(const ComputeRecord& record, std::u16string_view separator) {
  std::vector<FigureLine> lines;
  // The angle passed must be the one the figure is worked out from, or the reason would contradict
  // the value beside it.
  AddLine(lines, Figure::CinemaDistance, record, DistanceWhy(record, kCinemaViewDegrees, separator),
          separator);
  AddLine(lines, Figure::TheatreDistance, record,
          DistanceWhy(record, kTheatreViewDegrees, separator), separator);
  AddLine(lines, Figure::BlendViewAngle, record, AngleWhy(record, separator), separator);
  return lines;
}

}  // namespace zendaro
