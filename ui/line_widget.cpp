#include "line_widget.h"

#include <QPainter>
#include <QPen>

namespace zendaro {

LineWidget::LineWidget(QLine line, int strokePixels, QWidget* parent)
    : QWidget(parent), strokePixels_(strokePixels) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Room for the stroke on every side, square caps included.
  const int margin = strokePixels / 2;
  const QRect bounds =
      QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
  setGeometry(bounds);
  line_ = line.translated(-bounds.topLeft());
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Square caps close the corners where the bracket's strokes meet.
  painter.setPen(QPen(Qt::black, strokePixels_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(line_);
}

}  // namespace zendaro
