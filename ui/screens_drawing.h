#pragma once

#include <QWidget>
#include <vector>

#include "more_figures_sheet.h"

namespace zendaro {

// Two screens drawn to one scale, standing on the same bottom-left corner, each labelled inside
// its top edge: the one on screen in a solid line, the one before it dashed, both in the
// palette's text colour on its base, so they read in any colour scheme and without colour.
class ScreensDrawing : public QWidget {
  Q_OBJECT

 public:
  ScreensDrawing(const MoreFiguresSheet::Screens& screens, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // One screen as it is drawn, in the widget's coordinates.
  struct Outline {
    QRectF rect;
    QString label;
    Qt::PenStyle style;
    QRectF labelRect;
  };
  // Both screens, the one whose label stands on top first; none where there is no room.
  std::vector<Outline> Outlines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MoreFiguresSheet::Screens screens_;
};

}  // namespace zendaro
