#include "screens_drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "qt_text.h"

namespace zendaro {

namespace {

constexpr double kMarginLines = 0.5;  // around everything, in lines of text
constexpr double kSampleEms = 3.5;    // the legend's line samples
constexpr int kHintWidthEms = 22;
constexpr int kLeastWidthEms = 11;
constexpr int kPenWidth = 2;

// Read as a picture, by its name and description. Installed by the first drawing made, before
// anything asks for its accessible interface: Qt ignores it once installed.
QAccessibleInterface* ReadAsPicture(const QString& className, QObject* object) {
  if (className == QLatin1String(ScreensDrawing::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

ScreensDrawing::ScreensDrawing(const MoreFiguresSheet::Screens& screens, QWidget* parent)
    : QWidget(parent), screens_(screens) {
  QAccessible::installFactory(ReadAsPicture);
  setAccessibleName(QStringLiteral("Disegno in scala dei due schermi"));
  setAccessibleDescription(ToQString(screens.description));
  setFocusPolicy(Qt::StrongFocus);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void ScreensDrawing::SetScreens(const MoreFiguresSheet::Screens& screens) {
  screens_ = screens;
  setAccessibleDescription(ToQString(screens.description));
  // Their shapes set the height the drawing asks for at its width.
  updateGeometry();
  update();
}

QSize ScreensDrawing::sizeHint() const {
  const int width = fontMetrics().averageCharWidth() * kHintWidthEms;
  return {width, heightForWidth(width)};
}

QSize ScreensDrawing::minimumSizeHint() const {
  const int width = fontMetrics().averageCharWidth() * kLeastWidthEms;
  return {width, heightForWidth(width)};
}

// The margin and the legend's lines from the font, so that they grow with the text.
ScreensDrawing::Measures ScreensDrawing::Measured() const {
  const QFontMetricsF metrics(font());
  const double margin = metrics.height() * kMarginLines;
  return {margin, 2 * metrics.height() + margin, metrics.averageCharWidth() * kSampleEms};
}

// The legend's two lines and the margins, and the screens at the width's scale, no taller than
// the drawing is wide.
int ScreensDrawing::heightForWidth(int width) const {
  const Measures measures = Measured();
  const double widest = std::max(screens_.now.widthCm, screens_.before.widthCm);
  const double tallest = std::max(screens_.now.heightCm, screens_.before.heightCm);
  const double room = std::max(0.0, width - 2 * measures.margin);
  const double screens = widest > 0 ? std::min<double>(width, room * tallest / widest) : 0;
  return static_cast<int>(std::ceil(2 * measures.margin + measures.legend + screens));
}

// Where the screens are drawn, below the legend.
QRectF ScreensDrawing::Area(int width, int height) const {
  const Measures measures = Measured();
  return QRectF(measures.margin, measures.margin + measures.legend, width - 2 * measures.margin,
                height - 2 * measures.margin - measures.legend);
}

std::vector<ScreensDrawing::Outline> ScreensDrawing::Outlines() const {
  const QFontMetricsF metrics(font());
  const Measures measures = Measured();
  const QRectF area = Area(width(), height());
  const ScreenOutline& now = screens_.now;
  const ScreenOutline& before = screens_.before;
  const double widest = std::max(now.widthCm, before.widthCm);
  const double tallest = std::max(now.heightCm, before.heightCm);
  if (widest <= 0 || tallest <= 0 || area.isEmpty()) {
    return {};
  }
  const double scale = std::min(area.width() / widest, area.height() / tallest);
  const QPointF corner = area.bottomLeft();
  const auto outline = [&](const ScreenOutline& screen, Qt::PenStyle style, int row) {
    const QRectF rect(corner.x(), corner.y() - screen.heightCm * scale, screen.widthCm * scale,
                      screen.heightCm * scale);
    const QString legend = ToQString(screen.legend);
    const QRectF label(measures.margin + measures.sample + metrics.averageCharWidth(),
                       measures.margin + row * metrics.height(), metrics.horizontalAdvance(legend),
                       metrics.height());
    return Outline{rect, legend, style, label};
  };
  return {outline(now, Qt::SolidLine, 0), outline(before, Qt::DashLine, 1)};
}

void ScreensDrawing::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QColor ink = palette().color(QPalette::Text);
  const Measures measures = Measured();
  for (const Outline& outline : Outlines()) {
    painter.setPen(QPen(ink, kPenWidth, outline.style, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outline.rect);
    // The legend's sample of the line, then what it stands for.
    const double y = outline.labelRect.center().y();
    painter.drawLine(QPointF(measures.margin, y), QPointF(measures.margin + measures.sample, y));
    painter.setPen(ink);
    painter.drawText(outline.labelRect, Qt::AlignLeft | Qt::AlignVCenter, outline.label);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Base);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace zendaro
