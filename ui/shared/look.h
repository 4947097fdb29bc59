#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace zendaro {

// The font of every control that shows text. "MS Sans Serif" where the system has it; Carlito
// otherwise, whose metrics let every caption fit its box.
QFont ControlFont();

// The light blue of the diagram, of its letter c and of the compute button.
inline constexpr QColor kLightBlue(192, 192, 255);

// The result boxes' background: the colour of text on an active title bar, white in the
// standard schemes. Qt's nearest role is the text drawn over a highlight.
inline QColor ResultBackground(const QPalette& palette) {
  return palette.color(QPalette::Active, QPalette::HighlightedText);
}

// Black on a light background, white on a dark one: whichever contrasts more.
QColor InkOn(const QColor& background);

// The colour of a control's outline on the window colour of `palette`: the shade nearest it, on the
// way to the window's text colour, that stands out from it by at least `ratio`. WCAG asks 3:1; an
// antialiased stroke needs some more, as its edge pixels take some of what lies under them.
QColor BoundaryOn(const QPalette& palette, double ratio);

// What a part of a drawing or a control stands out from what it is drawn on by, at least: WCAG's
// ratio for anything that tells a part or a state apart.
inline constexpr double kPartContrast = 3;

// `colour` where it stands out from `ground` by at least `ratio`; else the nearest shade of it, on
// the way to the ink on `ground`, that does.
QColor StandingOut(const QColor& colour, const QColor& ground, double ratio = kPartContrast);

}  // namespace zendaro
