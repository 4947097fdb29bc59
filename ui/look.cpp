#include "look.h"

#include <QStringList>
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

}  // namespace zendaro
