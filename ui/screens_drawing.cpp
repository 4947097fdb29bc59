#include "screens_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

#include "qt_text.h"

namespace zendaro {

namespace {

constexpr double kMarginLines = 0.5;  // around the screens, in lines of text
constexpr double kTopLines = 1.5;     // above them, for the label that stands on the top edge
constexpr int kHintHeightLines = 8;   // the drawing's height as it asks for it
constexpr int kLeastHeightLines = 6;
constexpr int kHintWidthEms = 22;
constexpr int kPenWidth = 2;
const QString kNow = QStringLiteral("ora: ");
const QString kBefore = QStringLiteral("prima: ");

// The first label stands on its outline's top edge, the other hangs inside its own, below the
// first where it would cover it; each at the right end of its outline, or at its left where the
// outline is narrower than the label.
QRectF LabelRect(const ScreensDrawing::Outline& outline, const QFontMetricsF& metrics,
                 const QRectF& taken) {
  const qreal inset = metrics.height() / 4;
  const QSizeF size(metrics.horizontalAdvance(outline.label), metrics.height());
  const qreal left =
      std::max(outline.rect.right() - inset - size.width(), outline.rect.left() + inset);
  if (taken.isNull()) {
    return {QPointF(left, outline.rect.top() - inset - size.height()), size};
  }
  QRectF rect(QPointF(left, outline.rect.top() + inset), size);
  if (rect.intersects(taken)) {
    rect.moveTop(taken.bottom() + inset);
  }
  return rect;
}

}  // namespace

ScreensDrawing::ScreensDrawing(const MoreFiguresSheet::Screens& screens, QWidget* parent)
    : QWidget(parent), screens_(screens) {
  setAccessibleName(QStringLiteral("Disegno in scala dei due schermi"));
  setAccessibleDescription(kNow + ToQString(screens.now.label) + QStringLiteral(", ") + kBefore +
                           ToQString(screens.before.label));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ScreensDrawing::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.averageCharWidth() * kHintWidthEms, metrics.height() * kHintHeightLines};
}

QSize ScreensDrawing::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.averageCharWidth() * kHintWidthEms / 2, metrics.height() * kLeastHeightLines};
}

std::vector<ScreensDrawing::Outline> ScreensDrawing::Outlines() const {
  const QFontMetricsF metrics(font());
  const qreal margin = metrics.height() * kMarginLines;
  const QRectF area =
      QRectF(rect()).adjusted(margin, metrics.height() * kTopLines, -margin, -margin);
  const ScreenOutline& now = screens_.now;
  const ScreenOutline& before = screens_.before;
  const double widest = std::max(now.widthCm, before.widthCm);
  const double tallest = std::max(now.heightCm, before.heightCm);
  if (widest <= 0 || tallest <= 0 || area.isEmpty()) {
    return {};
  }
  const double scale = std::min(area.width() / widest, area.height() / tallest);
  const QPointF corner = area.bottomLeft();
  const auto rectOf = [&](const ScreenOutline& screen) {
    return QRectF(corner.x(), corner.y() - screen.heightCm * scale, screen.widthCm * scale,
                  screen.heightCm * scale);
  };
  std::vector<Outline> outlines = {
      {rectOf(now), kNow + ToQString(now.label), Qt::SolidLine, {}},
      {rectOf(before), kBefore + ToQString(before.label), Qt::DashLine, {}},
  };
  // The taller one's label goes on top, where the other's outline does not reach.
  if (before.heightCm > now.heightCm) {
    std::swap(outlines[0], outlines[1]);
  }
  QRectF taken;
  for (Outline& outline : outlines) {
    outline.labelRect = LabelRect(outline, metrics, taken);
    taken = outline.labelRect;
  }
  return outlines;
}

void ScreensDrawing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const std::vector<Outline> outlines = Outlines();
  const QColor ink = palette().color(QPalette::Text);
  for (const Outline& outline : outlines) {
    painter.setPen(QPen(ink, kPenWidth, outline.style, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outline.rect);
  }
  // Over the lines, each on the base colour, so no line strikes through a label.
  painter.setPen(ink);
  for (const Outline& outline : outlines) {
    painter.fillRect(outline.labelRect, palette().color(QPalette::Base));
    painter.drawText(outline.labelRect, Qt::AlignLeft | Qt::AlignVCenter, outline.label);
  }
}

}  // namespace zendaro
