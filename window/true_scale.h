#pragma once

#include <string>
#include <string_view>

#include "compute_record.h"
#include "screen_entries.h"

namespace zendaro {

// A screen as its display server reports it: the pixel counts of its mode, turned as the screen
// is, and its physical size, 0 where it reports none.
struct ScreenReport {
  int pixelsH;
  int pixelsV;
  double widthMm;
  double heightMm;
};

// Screen pixels to the millimetre along each side; the two differ where pixels are not square.
struct PixelsPerMm {
  double across;
  double down;

  bool operator==(const PixelsPerMm&) const = default;
};

// Where a ruler at true size takes its millimetres from.
enum class ScaleSource {
  ReportedSize,  // the size the screen reports, where it can be trusted
  Computed,      // the diagonal of the compute on screen, whose resolution is this screen's
  None,          // neither: nothing tells how large a pixel is
};

struct TrueScale {
  ScaleSource source;
  PixelsPerMm perMm;  // 0 either way where the source is none
  SizeTrust trust;    // of the size the screen reports
};

// Whether the compute was made from this screen's resolution, either way up, with a diagonal
// that means something.
bool ComputesThisScreen(const ComputeRecord& record, const ScreenReport& screen);

// The reported size where its trust tells the diagonal; else the compute on screen, `shown`
// (none where there is none), where it computes this screen, with square pixels; else none.
TrueScale TrueScaleOf(const ScreenReport& screen, const ComputeRecord* shown);

// What the scale comes from, or what it needs, in a sentence: "Misure vere dalla dimensione che
// lo schermo dichiara, 597 × 336 mm.", "Nessuna misura vera: serve …".
std::u16string ScaleSourceText(const TrueScale& scale, const ScreenReport& screen,
                               const ComputeRecord* shown, std::u16string_view separator);

}  // namespace zendaro
