#include "line_widget.h"

#include <QPainter>
#include <QPen>

namespace zendaro {

LineWidget::LineWidget(QLine line, int strokePixels, QWidget* parent)
    : QWidget(parent), strokePixels_(strokePixels) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Room for the whole stroke on every side, square caps included: at a scale factor that is
  // not whole, half a stroke falls on a fraction of a pixel, which a tighter box would cut.
  const int margin = strokePixels;
  const QRect bounds =
      QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
  setGeometry(bounds);
  line_ = line.translated(-bounds.topLeft());
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Square caps close the corners where the bracket's strokes meet.
  painter.setPen(
      QPen(palette().color(QPalette::WindowText), strokePixels_, Qt::SolidLine, Qt::SquareCap));
  painter.drawLine(line_);
}

}  // namespace zendaro
