/*
 * Chooses how many pixels go to a millimetre on a screen and words where that came from. A trusted
 * reported size wins; failing that, the shown compute's diagonal serves if its resolution matches
 * the screen's; otherwise the scale is zero. The trust verdict travels with the result, so the
 * sentence can say why a reported size was not enough.
 */
#include "true_scale.h"

#include <cmath>

#include "figures.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr int kSizeDecimals = 0;  // millimetres as servers report them
constexpr int kDiagonalDecimals = 2;

bool SameCounts(double h, double v, const ScreenReport& screen) {
  return h == screen.pixelsH && v == screen.pixelsV;
}

// "2560×1440"
std::u16string CountsText(const ScreenReport& screen) {
  return WholeNumber(screen.pixelsH) + u"×" + WholeNumber(screen.pixelsV);
}

// "597 × 336 mm"
std::u16string SizeText(const ScreenReport& screen, std::u16string_view separator) {
  return FormatReadable(screen.widthMm, kSizeDecimals, separator) + u" × " +
         FormatReadable(screen.heightMm, kSizeDecimals, separator) + u" mm";
}

// " (arrotondata al centimetro)", or nothing where the size is believable as it is.
std::u16string NoteText(SizeTrust trust) {
  const std::u16string_view note = TrustNote(trust);
  return note.empty() ? u"" : u" (" + std::u16string(note) + u")";
}

}  // namespace

bool ComputesThisScreen(const ComputeRecord& record, const ScreenReport& screen) {
  const std::optional<PixelFigures>& pixels = record.figures.pixels;
  // TrueScaleOf divides by this diagonal, so it must be positive here. Counts match either way up:
  // a 1440×2560 screen accepts a compute made for 2560×1440.
  return pixels && IsPositiveNumber(record.figures.diagonalInches) &&
         (SameCounts(pixels->countH, pixels->countV, screen) ||
          SameCounts(pixels->countV, pixels->countH, screen));
}

TrueScale TrueScaleOf(const ScreenReport& screen, const ComputeRecord* shown) {
  const SizeTrust trust = TrustOf(screen.widthMm, screen.heightMm, screen.pixelsH, screen.pixelsV);
  // TrustOf answers None unless both sides and both counts are positive, so neither division below
  // meets a zero. For 2560×1440 on 597 × 336 mm they give about 4.288 across and 4.286 down.
  if (TellsTheDiagonal(trust)) {
    return {ScaleSource::ReportedSize,
            {screen.pixelsH / screen.widthMm, screen.pixelsV / screen.heightMm},
            trust};
  }
  if (shown != nullptr && ComputesThisScreen(*shown, screen)) {
    const double diagonalMm = shown->figures.diagonalInches * kMillimetresPerInch;
    // Pixels along the diagonal over its millimetres, which is the same whichever way the screen
    // is turned: 2560×1440 at 27 inches is 2937.2 / 685.8, about 4.28.
    const double perMm = std::hypot(screen.pixelsH, screen.pixelsV) / diagonalMm;
    // An extreme diagonal can still push the quotient to zero or infinity, which then counts as no
    // scale.
    if (IsPositiveNumber(perMm)) {
      return {ScaleSource::Computed, {perMm, perMm}, trust};
    }
  }
  return {ScaleSource::None, {0, 0}, trust};
}

std::u16string ScaleSourceText(const TrueScale& scale, const ScreenReport& screen,
                               const ComputeRecord* shown, std::u16string_view separator) {
  switch (scale.source) {
    case ScaleSource::ReportedSize:
      return u"Misure vere dalla dimensione che lo schermo dichiara, " +
             SizeText(screen, separator) + NoteText(scale.trust) + u".";
    case ScaleSource::Computed:
      // `shown` is read without a null check: pass the same record that made TrueScaleOf answer
      // Computed.
      return u"Misure vere dalla diagonale del calcolo, " +
             FormatTrimmed(shown->figures.diagonalInches, kDiagonalDecimals, separator) +
             u"\", con la risoluzione di questo schermo, " + CountsText(screen) +
             u"; la dimensione che lo schermo dichiara non basta" + NoteText(scale.trust) + u".";
    case ScaleSource::None:
      break;
  }
  return u"Nessuna misura vera: serve una dimensione attendibile dichiarata dallo schermo" +
         NoteText(scale.trust) + u" o un calcolo con la risoluzione di questo schermo, " +
         CountsText(screen) + u", e la sua diagonale.";
}

}  // namespace zendaro
