#include "look.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zendaro {

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// WCAG's ratio, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Fine enough that the shade found lies within a step of the least one that will do.
constexpr int kBlendSteps = 64;

QColor Blend(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                          static_cast<float>(mix(from.greenF(), to.greenF())),
                          static_cast<float>(mix(from.blueF(), to.blueF())));
}

// Above it black text has more contrast than white: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
constexpr double kEqualContrastLuminance = 0.179;

}  // namespace

QFont ControlFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Carlito")});
  font.setPointSize(12);
  font.setWeight(QFont::Bold);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

QColor InkOn(const QColor& background) {
  return Luminance(background) > kEqualContrastLuminance ? QColor(Qt::black) : QColor(Qt::white);
}

QColor BoundaryOn(const QPalette& palette, double ratio) {
  const QColor face = palette.color(QPalette::Window);
  QColor text = palette.color(QPalette::WindowText);
  if (ContrastRatio(face, text) < ratio) {
    text = InkOn(face);  // a palette whose text hardly reads on its face
  }
  for (int step = 1; step < kBlendSteps; ++step) {
    const QColor shade = Blend(face, text, static_cast<double>(step) / kBlendSteps);
    if (ContrastRatio(face, shade) >= ratio) {
      return shade;
    }
  }
  return text;
}

QColor StandingOut(const QColor& colour, const QColor& ground, double ratio) {
  const QColor ink = InkOn(ground);
  for (int step = 0; step < kBlendSteps; ++step) {
    const QColor shade = Blend(colour, ink, static_cast<double>(step) / kBlendSteps);
    if (ContrastRatio(ground, shade) >= ratio) {
      return shade;
    }
  }
  return ink;
}

}  // namespace zendaro
