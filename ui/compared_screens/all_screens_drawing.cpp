/*
 * Draws screens as outlines to one common scale, all standing on the same bottom left corner,
 * below a legend that tells the selected one from the others. SetScreens keeps the screens that
 * can be drawn, renews the description read by assistive technology and asks for a repaint.
 * paintEvent then has Outlines() work out the rectangles and label places from the current size
 * and font. None of that geometry is stored, so it cannot go stale when the widget is resized.
 */
#include "all_screens_drawing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "look.h"

namespace zendaro {

namespace {

constexpr double kMarginLines = 0.5;  // around everything, in lines of text
constexpr double kSampleEms = 3.5;    // the legend's line samples
constexpr int kHintWidthEms = 40;
constexpr int kLeastWidthEms = 16;
constexpr int kPenWidth = 1;
constexpr int kSelectedPenWidth = 3;

const QString kName = QStringLiteral("Disegno in scala degli schermi confrontati");
const QString kSelectedLine = QStringLiteral("selezionato");
const QString kOtherLine = QStringLiteral("gli altri");
const QString kNone = QStringLiteral("Nessuno schermo da disegnare.");
const QString kOne = QStringLiteral("Uno schermo: %1.");
const QString kMany = QStringLiteral("%1 schermi; il più grande: %2; il più piccolo: %3.");
const QString kSelected = QStringLiteral(" Selezionato: %1.");

// Read as a picture, by its name and description.
QAccessibleInterface* ReadAsPicture(const QString& className, QObject* object) {
  if (className == QLatin1String(AllScreensDrawing::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

// Refuses NaN, infinite, zero and negative sizes. Outlines() divides by the largest width and
// height and relies on this.
bool Drawable(const AllScreensDrawing::Screen& screen) {
  return std::isfinite(screen.widthCm) && std::isfinite(screen.heightCm) && screen.widthCm > 0 &&
         screen.heightCm > 0;
}

double AreaOf(const AllScreensDrawing::Screen& screen) {
  return screen.widthCm * screen.heightCm;
}

}  // namespace

AllScreensDrawing::AllScreensDrawing(QWidget* parent) : QWidget(parent) {
  QAccessible::installFactory(ReadAsPicture);
  setAccessibleName(kName);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Gives the empty drawing its description even before SetScreens is first called.
  Describe();
}

void AllScreensDrawing::SetScreens(std::vector<Screen> screens,
                                   std::optional<std::size_t> selected) {
  screens_.clear();
  selected_.reset();
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (Drawable(screens[i])) {
      if (selected == i) {
        // The index given counts all screens, the one kept counts only those drawn. With the first
        // of three screens not drawable and selected 2, this stores 1. If the selected screen is
        // itself dropped, nothing is selected.
        selected_ = screens_.size();
      }
      screens_.push_back(std::move(screens[i]));
    }
  }
  Describe();
  update();
}

void AllScreensDrawing::Describe() {
  QString description;
  if (screens_.empty()) {
    description = kNone;
  } else if (screens_.size() == 1) {
    description = kOne.arg(screens_.front().label);
  } else {
    const auto [smallest, largest] =
        std::minmax_element(screens_.begin(), screens_.end(),
                            [](const Screen& a, const Screen& b) { return AreaOf(a) < AreaOf(b); });
    // The two labels go in with a single arg call, so a label that happens to contain something
    // like %3 is not taken for a place marker.
    description = kMany.arg(screens_.size()).arg(largest->label, smallest->label);
  }
  if (selected_) {
    description += kSelected.arg(screens_[*selected_].label);
  }
  setAccessibleDescription(description);
}

QSize AllScreensDrawing::sizeHint() const {
  const int width = fontMetrics().averageCharWidth() * kHintWidthEms;
  return {width, width * 3 / 4};
}

QSize AllScreensDrawing::minimumSizeHint() const {
  const int width = fontMetrics().averageCharWidth() * kLeastWidthEms;
  return {width, width * 3 / 4};
}

// Where the screens stand: below the legend's line, inside the margin.
QRectF AllScreensDrawing::Area() const {
  const double margin = fontMetrics().height() * kMarginLines;
  const double legend = fontMetrics().height() + margin;
  // The selected pen's width is kept free at the sides and bottom, so that its thick line is not
  // cut off. With text 16 high the margin is 8 and the area starts 32 below the top: margin,
  // legend, margin.
  return QRectF(rect()).adjusted(margin + kSelectedPenWidth, margin + legend,
                                 -margin - kSelectedPenWidth, -margin - kSelectedPenWidth);
}

std::vector<AllScreensDrawing::Outline> AllScreensDrawing::Outlines() const {
  const QRectF area = Area();
  if (screens_.empty() || area.width() <= 0 || area.height() <= 0) {
    return {};
  }
  double widest = 0;
  double tallest = 0;
  for (const Screen& screen : screens_) {
    widest = std::max(widest, screen.widthCm);
    tallest = std::max(tallest, screen.heightCm);
  }
  // The widest and the tallest may be different screens. For 60×34 and 30×53 cm in an area of
  // 400×300 the scale is the smaller of 400 / 60 = 6.67 and 300 / 53 = 5.66, so both fit.
  const double scale = std::min(area.width() / widest, area.height() / tallest);
  std::vector<std::size_t> order(screens_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  // Larger screens come first here so that their labels get their places before those of smaller
  // ones.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return AreaOf(screens_[a]) > AreaOf(screens_[b]);
  });
  std::vector<Outline> outlines;
  std::vector<QRectF> labelled;
  const QFontMetricsF metrics(font());
  // The selected one's label is placed first, so that no other takes its room.
  std::stable_partition(order.begin(), order.end(),
                        [this](std::size_t i) { return selected_ == i; });
  for (std::size_t i : order) {
    const Screen& screen = screens_[i];
    // y grows downwards, so the top is the common bottom line less the scaled height.
    const QRectF rect(area.left(), area.bottom() - screen.heightCm * scale, screen.widthCm * scale,
                      screen.heightCm * scale);
    // Measured only where a line of text can fit at all: most of a long list is too small.
    if (rect.height() < metrics.height()) {
      outlines.push_back({rect, selected_ == i, screen.label, QRectF()});
      continue;
    }
    const QSizeF text = metrics.size(Qt::TextSingleLine, screen.label) + QSizeF(4, 2);
    // Placed in the top right corner, because the outlines share the bottom left one and differ
    // there.
    QRectF label(rect.right() - text.width() - 2, rect.top() + 2, text.width(), text.height());
    const bool fits = rect.contains(label) &&
                      std::none_of(labelled.begin(), labelled.end(), [&label](const QRectF& other) {
                        return other.intersects(label);
                      });
    if (fits) {
      labelled.push_back(label);
    } else {
      // An empty rectangle means no label; paintEvent skips it but still draws the outline.
      label = QRectF();
    }
    outlines.push_back({rect, selected_ == i, screen.label, label});
  }
  // Drawn largest first, the selected last, over the others.
  std::stable_sort(outlines.begin(), outlines.end(), [](const Outline& a, const Outline& b) {
    // When just one of the two is selected, a goes first only if b is the selected one, which puts
    // the selected outline at the end.
    if (a.selected != b.selected) {
      return b.selected;
    }
    return a.rect.width() * a.rect.height() > b.rect.width() * b.rect.height();
  });
  return outlines;
}

void AllScreensDrawing::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  const QColor ink = palette().color(QPalette::Text);
  // The palette's highlight, as far as it stands out from the fill: some schemes make the two
  // alike.
  const QColor highlight =
      StandingOut(palette().color(QPalette::Highlight), palette().color(QPalette::Base));
  painter.fillRect(rect(), palette().color(QPalette::Base));
  // The legend: a sample of each line with its name.
  const double margin = fontMetrics().height() * kMarginLines;
  const double sample = fontMetrics().averageCharWidth() * kSampleEms;
  const double lineY = margin + fontMetrics().height() / 2.0;
  double x = margin;
  // The samples use the same colours and widths as the outlines below, so the legend matches the
  // drawing.
  for (const auto& [name, colour, width] : {std::tuple{kSelectedLine, highlight, kSelectedPenWidth},
                                            std::tuple{kOtherLine, ink, kPenWidth}}) {
    painter.setPen(QPen(colour, width));
    painter.drawLine(QPointF(x, lineY), QPointF(x + sample, lineY));
    x += sample + margin;
    painter.setPen(ink);
    const double textWidth = fontMetrics().horizontalAdvance(name);
    painter.drawText(QRectF(x, margin, textWidth + 1, fontMetrics().height()), Qt::AlignLeft, name);
    x += textWidth + 2 * margin;
  }
  const std::vector<Outline> outlines = Outlines();
  painter.setBrush(Qt::NoBrush);
  for (const Outline& outline : outlines) {
    painter.setPen(
        QPen(outline.selected ? highlight : ink, outline.selected ? kSelectedPenWidth : kPenWidth));
    painter.drawRect(outline.rect);
  }
  // Over every line, each on the base colour, so that no line crosses a label.
  painter.setPen(ink);
  for (const Outline& outline : outlines) {
    if (!outline.labelRect.isEmpty()) {
      painter.fillRect(outline.labelRect, palette().color(QPalette::Base));
      painter.drawText(outline.labelRect, Qt::AlignCenter, outline.label);
    }
  }
  // The widget accepts the keyboard focus, so it must show when it has it.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace zendaro
