#include "visible_boundaries.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "look.h"

namespace zendaro {

namespace {

// The radius of the corners of a text box's frame, as Qt's default style draws them.
constexpr qreal kFrameCornerRadius = 2;
// Over 3:1 by what antialiasing takes: the straight frame loses little, the small ring up to a
// fifth of its strongest pixels' colour.
constexpr double kFrameContrast = 3.3;
constexpr double kRingContrast = 4;

// Sets `painter` up for `widget`'s outline: a pen one pixel wide that stands out from the face by
// `ratio`, nothing filled.
QPainter& OutlinePainter(QPainter& painter, const QWidget& widget, double ratio) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(BoundaryOn(widget.palette(), ratio), 1));
  painter.setBrush(Qt::NoBrush);
  return painter;
}

// Where a one-pixel stroke covers exactly the outermost pixels of `box`.
QRectF AlongEdge(const QRect& box) {
  return QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
}

}  // namespace

void OutlinedOptionButton::paintEvent(QPaintEvent* event) {
  QRadioButton::paintEvent(event);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Focus reached from the keyboard the style shows on the ring itself, in its own colour.
  if (option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange)) {
    return;
  }
  const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  QPainter painter(this);
  OutlinePainter(painter, *this, kRingContrast).drawEllipse(AlongEdge(indicator));
}

void OutlinedLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (hasFocus() || !hasFrame()) {
    return;
  }
  QPainter painter(this);
  OutlinePainter(painter, *this, kFrameContrast)
      .drawRoundedRect(AlongEdge(rect()), kFrameCornerRadius, kFrameCornerRadius);
}

}  // namespace zendaro
