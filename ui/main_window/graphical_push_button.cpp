#include "graphical_push_button.h"

#include <QPainter>

namespace zendaro {

namespace {

// From the edge in: the frame, the heavier frame of the focus, the bevel, then some air.
constexpr int kCaptionInset = 1 + 1 + 1 + 4;
constexpr int kPressedShade = 112;  // QColor::darker factors
constexpr int kShadowShade = 160;
constexpr int kHoverLight = 104;  // QColor::lighter factor

// A one-pixel bevel inside `box`: `topLeft` along the top and left, `bottomRight` along the
// bottom and right.
void DrawBevel(QPainter& painter, const QRect& box, const QColor& topLeft,
               const QColor& bottomRight) {
  painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
  painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
  painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
  painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}

// The button's colour darkened while pressed, lightened under the mouse.
QColor FillColour(const QColor& colour, bool pressed, bool hovered) {
  if (pressed) {
    return colour.darker(kPressedShade);
  }
  if (hovered) {
    return colour.lighter(kHoverLight);
  }
  return colour;
}

// A frame one pixel wide just inside `box`.
void DrawFrame(QPainter& painter, const QRect& box, const QColor& colour) {
  DrawBevel(painter, box, colour, colour);
}

}  // namespace

GraphicalPushButton::GraphicalPushButton(const QString& caption, QColor colour, QWidget* parent)
    : QPushButton(caption, parent), colour_(colour) {
  setAttribute(Qt::WA_Hover);
}

QRect GraphicalPushButton::CaptionRect() const {
  return rect().marginsRemoved(
      QMargins(kCaptionInset, kCaptionInset, kCaptionInset, kCaptionInset));
}

void GraphicalPushButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown();
  const QColor ink(Qt::black);
  const QColor fill = FillColour(colour_, pressed, underMouse());
  QRect box = rect();
  painter.fillRect(box, fill);
  DrawFrame(painter, box, ink);
  box.adjust(1, 1, -1, -1);
  if (hasFocus()) {
    DrawFrame(painter, box, ink);
    box.adjust(1, 1, -1, -1);
  }
  const QColor shadow = colour_.darker(kShadowShade);
  if (pressed) {
    DrawBevel(painter, box, shadow, fill);
  } else {
    DrawBevel(painter, box, Qt::white, shadow);
  }

  QRect caption = CaptionRect();
  if (pressed) {
    caption.translate(1, 1);
  }
  painter.setPen(ink);
  painter.setFont(font());
  painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, text());
  if (hasFocus()) {
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawRect(caption.adjusted(-2, -2, 1, 1));
  }
}

}  // namespace zendaro
