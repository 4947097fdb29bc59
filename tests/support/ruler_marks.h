#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <vector>

namespace zendaro {

// What a ruler's scale shows in a picture of it, in device pixels: `area` is the scale's place in
// `image`, `ink` the colour of its marks and `ground` that of what they are drawn on.
struct ScaleInPicture {
  const QImage& image;
  QRect area;
  bool horizontal;
  QColor ink;
  QColor ground;

  int Thickness() const { return horizontal ? area.height() : area.width(); }
  int Length() const { return horizontal ? area.width() : area.height(); }

  // The pixel `along` the bar and `across` it, from the edge the centimetres are on.
  QColor At(int along, int across) const {
    const QPoint point = horizontal ? QPoint(area.left() + along, area.top() + across)
                                    : QPoint(area.left() + across, area.top() + along);
    return image.pixelColor(point);
  }

  bool IsInk(QColor colour) const { return Distance(colour, ink) < Distance(colour, ground); }

  // Where each run of ink starts on the line `across` from the centimetres' edge.
  std::vector<int> InkRunsAt(int across) const {
    std::vector<int> starts;
    bool before = false;
    for (int along = 0; along < Length(); ++along) {
      const bool ink = IsInk(At(along, across));
      if (ink && !before) {
        starts.push_back(along);
      }
      before = ink;
    }
    return starts;
  }

  // The centimetre marks, from the 0 on: the only marks that reach a fifth of the way across,
  // below where their numbers start.
  std::vector<int> CentimetreMarks() const {
    return InkRunsAt(static_cast<int>(std::lround(Thickness() * 0.22)));
  }

  // The line at the bar's end, across the middle of its band: the first ink after `origin`.
  int BarEnd(int origin) const {
    const int middle = Thickness() / 2;
    for (int along = origin + 1; along < Length(); ++along) {
      if (IsInk(At(along, middle))) {
        return along;
      }
    }
    return -1;
  }

 private:
  static int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
  }
};

}  // namespace zendaro
