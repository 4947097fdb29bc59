#pragma once

class QScreen;

namespace zendaro {

// What the display server itself reports for the output a screen stands for: its physical size
// (0 when it reports none) and the pixel counts of its mode, turned as the screen is.
struct ReportedScreenSize {
  double widthMm = 0;
  double heightMm = 0;
  int pixelsH = 0;
  int pixelsV = 0;
};

// Asks X's RandR or the Wayland compositor, never Qt, whose sizes on those servers are made up
// from a DPI setting when the output has none. Elsewhere Qt's are all there is. Where the server
// cannot be asked, the size is 0 and the pixel counts come from Qt's.
ReportedScreenSize ReportedSizeOf(const QScreen& screen);

}  // namespace zendaro
