/*
 * Words a calibrated size as label and text pairs, in a fixed order. The first lines state the
 * size itself; the last two set its diagonal against the reported and the computed one, or say in
 * words that there is nothing to compare with. A gap is the true diagonal minus the other, so a
 * minus means that the screen is smaller than reported or computed.
 */
#include "calibration_texts.h"

#include <cmath>

#include "figures.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr int kPerMmDecimals = 3;
constexpr int kSideDecimals = 1;
// Used for inches, for centimetres and for the gap between two diagonals.
constexpr int kDiagonalDecimals = 2;
constexpr int kPercentDecimals = 1;
constexpr int kReportedDecimals = 0;  // millimetres as servers report them
constexpr int kOfferedDecimals = 1;   // as "Questo schermo" fills a diagonal

// A "+" before what is more than zero as shown; FormatReadable gives the "-" and the "<" or ">".
std::u16string Signed(double amount, int decimals, std::u16string_view separator) {
  std::u16string text = FormatReadable(amount, decimals, separator);
  // The text as shown decides, not the amount alone: what rounds to zero, or starts with "<" or
  // ">", gets no plus.
  const bool plain = !ShowsAsZero(text) && text.front() >= u'0' && text.front() <= u'9';
  return amount > 0 && plain ? u"+" + text : text;
}

std::u16string Inches(double inches, std::u16string_view separator) {
  return FormatReadable(inches, kDiagonalDecimals, separator) + u"\"";
}

// "quella vera -0,02\" (-0,1 %)"
std::u16string GapText(double trueInches, double otherInches, std::u16string_view separator) {
  // A true 27.00 against 26.50 gives +0.50 and, as a share of the other diagonal, +1.9 %. The
  // share comes from the unrounded gap, so it can differ slightly from what the shown figures
  // would give. `otherInches` must not be zero.
  const double gap = trueInches - otherInches;
  return u"quella vera " + Signed(gap, kDiagonalDecimals, separator) + u"\" (" +
         Signed(gap / otherInches * kPercent, kPercentDecimals, separator) + u" %)";
}

std::u16string PerMmText(const TrueSize& size, std::u16string_view separator) {
  // With one bar matched both ratios are the same number, so it is shown once, with a hint to
  // match the other bar too.
  const std::u16string across = FormatReadable(size.perMm.across, kPerMmDecimals, separator);
  if (size.squareAssumed) {
    return across + u" (pixel supposti quadrati: abbina anche l'altra barra per saperlo)";
  }
  return across + u" in larghezza, " + FormatReadable(size.perMm.down, kPerMmDecimals, separator) +
         u" in altezza";
}

std::u16string Millimetres(double mm, std::u16string_view separator) {
  return FormatReadable(mm, kSideDecimals, separator) + u" mm";
}

// "597 × 336 mm, 26,99\"; quella vera -0,02\" (-0,1 %)", with what can be trusted of the size.
std::u16string AgainstReported(const TrueSize& size, const ScreenReport& screen,
                               std::u16string_view separator) {
  // One missing side is enough to count as no reported size; this also keeps zero from becoming
  // the divisor in GapText.
  if (!(IsPositiveNumber(screen.widthMm) && IsPositiveNumber(screen.heightMm))) {
    return std::u16string(TrustNote(SizeTrust::None));
  }
  // The server gives only the sides: 600 × 340 mm make a diagonal of 689.6 mm, or 27.15 inches.
  const double reported = std::hypot(screen.widthMm, screen.heightMm) / kMillimetresPerInch;
  std::u16string text = FormatReadable(screen.widthMm, kReportedDecimals, separator) + u" × " +
                        FormatReadable(screen.heightMm, kReportedDecimals, separator) + u" mm, " +
                        Inches(reported, separator);
  const SizeTrust trust = TrustOf(screen.widthMm, screen.heightMm, screen.pixelsH, screen.pixelsV);
  // An empty note means there is nothing to add, and the brackets are left out with it.
  if (const std::u16string_view note = TrustNote(trust); !note.empty()) {
    text += u" (" + std::u16string(note) + u")";
  }
  return text + u"; " + GapText(size.diagonalInches, reported, separator);
}

std::u16string AgainstComputed(const TrueSize& size, const ScreenReport& screen,
                               const ComputeRecord* shown, std::u16string_view separator) {
  // The null check has to come first, as the record is dereferenced right after it. A compute that
  // is not of this screen gets the sentence instead of a gap that would mean nothing.
  if (shown == nullptr || !ComputesThisScreen(*shown, screen)) {
    return u"nessun calcolo con la risoluzione di questo schermo";
  }
  const double computed = shown->figures.diagonalInches;
  return Inches(computed, separator) + u"; " + GapText(size.diagonalInches, computed, separator);
}

}  // namespace

std::vector<FigureLine> CalibrationLines(const TrueSize& size, const ScreenReport& screen,
                                         const ComputeRecord* shown,
                                         std::u16string_view separator) {
  return {
      {u"pixel per millimetro", PerMmText(size, separator)},
      {u"larghezza", Millimetres(size.widthMm, separator)},
      {u"altezza", Millimetres(size.heightMm, separator)},
      {u"diagonale",
       Inches(size.diagonalInches, separator) + u" = " +
           FormatReadable(size.diagonalInches * kCentimetresPerInch, kDiagonalDecimals, separator) +
           u" cm"},
      {u"rispetto alla dimensione dichiarata", AgainstReported(size, screen, separator)},
      {u"rispetto al calcolo", AgainstComputed(size, screen, shown, separator)},
  };
}

// Takes no separator, unlike the lines above: the mark is a point even where those show a comma.
// Only one decimal is kept, so a compute made from this text can still show a small gap to the
// true diagonal.
std::u16string OfferedDiagonal(const TrueSize& size) {
  return FormatFixed(size.diagonalInches, kOfferedDecimals, u".");
}

}  // namespace zendaro
