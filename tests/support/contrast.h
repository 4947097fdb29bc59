#pragma once

#include <QImage>
#include <QMap>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace zendaro {

inline double Luminance(QRgb rgb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// WCAG 2.1 contrast ratio, from 1 to 21.
inline double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of `area` have each colour.
inline QMap<QRgb, int> ColourCounts(const QImage& image, const QRect& area) {
  QMap<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  return counts;
}

// The plain background of what is drawn in an area: its commonest colour.
inline QRgb Commonest(const QMap<QRgb, int>& counts) {
  return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Text drawn on a plain background: the text is the colour that stands out most from it, which
// the core of a bold stroke reaches.
inline double TextContrast(const QImage& image, const QRect& area) {
  const QMap<QRgb, int> counts = ColourCounts(image, area);
  const QRgb background = Commonest(counts);
  double best = 1;
  for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it) {
    best = std::max(best, Contrast(*it, background));
  }
  return best;
}

// A fill of `colour` drawn on a plain background; 1 where no pixel of `area` has that colour,
// within the rounding of its channels to 8 bits.
inline double DrawnContrast(const QImage& image, const QRect& area, QRgb colour) {
  const QMap<QRgb, int> counts = ColourCounts(image, area);
  const auto near = [colour](QRgb pixel) {
    return std::abs(qRed(pixel) - qRed(colour)) <= 1 &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= 1 &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= 1;
  };
  const auto drawn = std::find_if(counts.keyBegin(), counts.keyEnd(), near);
  return drawn == counts.keyEnd() ? 1 : Contrast(*drawn, Commonest(counts));
}

}  // namespace zendaro
