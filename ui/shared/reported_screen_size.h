#pragma once

#include <string>
#include <vector>

namespace zendaro {

// What the display server itself reports for an output: its physical size (0 when it reports
// none) and the pixel counts of its mode, turned as the screen is.
struct ReportedScreenSize {
  double widthMm = 0;
  double heightMm = 0;
  int pixelsH = 0;
  int pixelsV = 0;
};

// One screen the server reports as connected and showing.
struct ReportedScreen {
  std::string connector;  // the server's name for the output ("DP-1"), Qt's name for its screen
  std::string monitor;    // the monitor's own name where the server tells it ("DELL U2720Q")
  ReportedScreenSize size;
};

// Every screen, as the server lists them. Asks X's RandR or the Wayland compositor, never Qt,
// whose sizes on those servers are made up from a DPI setting when the output has none; the
// monitor's name from X's EDID property, or the compositor's description of the output.
// Elsewhere, or where the server cannot be asked, Qt's screens are all there is.
std::vector<ReportedScreen> ReportedScreens();

}  // namespace zendaro
