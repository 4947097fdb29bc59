#pragma once

#include <QWidget>
#include <vector>

#include "more_figures_sheet.h"

namespace zendaro {

// Two screens drawn to one scale, standing on the same bottom-left corner below a legend: the one
// on screen in a solid line, the one before dashed, both in the palette's text colour on its
// base, so they read in any colour scheme and without colour. They take the whole width, and the
// drawing as much height as that asks, up to its width. It takes the focus, and a screen reader
// reads what it shows.
class ScreensDrawing : public QWidget {
  Q_OBJECT

 public:
  ScreensDrawing(const MoreFiguresSheet::Screens& screens, QWidget* parent);

  // Draws other screens, told anew to a screen reader.
  void SetScreens(const MoreFiguresSheet::Screens& screens);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

  // One screen as it is drawn, in the widget's coordinates, with its line of the legend.
  struct Outline {
    QRectF rect;
    QString label;
    Qt::PenStyle style;
    QRectF labelRect;
  };
  // Both screens, the one on screen first; none where there is no room.
  std::vector<Outline> Outlines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Measures {
    double margin;  // around everything
    double legend;  // its two lines and the margin below them
    double sample;  // the length of each line's sample in the legend
  };
  Measures Measured() const;
  QRectF Area(int width, int height) const;

  MoreFiguresSheet::Screens screens_;
};

}  // namespace zendaro
