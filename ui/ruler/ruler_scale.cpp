/*
 * Draws one side of a ruler in device pixels and turns keys, pointer and assistive technology into
 * the length of its bar. Those inputs all go through MoveBarTo, which has SetBarPixels clamp the
 * length, then marks the bar as moved and signals a real change. A changed bar or scale is
 * announced to accessibility and repainted. Positions are worked out along and across the bar, and
 * Layout swaps the axes for a vertical ruler. The accessible interface gives and takes the same
 * length in millimetres when the scale is known, otherwise in pixels.
 */
#include "ruler_scale.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "look.h"
#include "number_text.h"
#include "qt_text.h"

namespace zendaro {

namespace {

// Room before the 0 mark for the units' names, in logical pixels.
constexpr int kOriginRoom = 36;
// How far across the scale each mark reaches, as a share of its thickness: millimetres, half
// centimetres and centimetres from one edge, eighths, halves and whole inches from the other.
constexpr double kMillimetreMark = 0.10;
constexpr double kHalfCentimetreMark = 0.17;
constexpr double kCentimetreMark = 0.28;
constexpr double kEighthMark = 0.06;
constexpr double kHalfInchMark = 0.12;
constexpr double kInchMark = 0.22;
constexpr int kEighthsPerInch = 8;
constexpr int kMillimetresPerHalfCentimetre = 5;
// The bar's band across the middle, and its end's line a little beyond it.
constexpr double kBandFrom = 0.46;
constexpr double kBandTo = 0.56;
constexpr double kEndFrom = 0.42;
constexpr double kEndTo = 0.60;
constexpr int kLabelGap = 2;  // device pixels between a mark and its number
constexpr int kLargeStep = 10;
constexpr int kSpanDecimals = 1;

const QString kCentimetres = QStringLiteral("cm");
const QString kInches = QStringLiteral("in");
const QString kAcrossName = QStringLiteral("Righello orizzontale");
const QString kDownName = QStringLiteral("Righello verticale");
const QString kSpan = QStringLiteral("la barra copre %1 mm (%2 pixel)");
const QString kSpanWithoutScale = QStringLiteral("la barra copre %1 pixel");

// Rounds to the nearest pixel, so a small share of a very thin scale can come to 0 and leave no
// mark.
int Share(int thickness, double share) {
  return static_cast<int>(std::lround(thickness * share));
}

// Whatever is drawn is given along the bar and across it; the scale lays it either way.
class Layout {
 public:
  Layout(Qt::Orientation orientation, int thickness)
      : horizontal_(orientation == Qt::Horizontal), thickness_(thickness) {}

  // A mark a pixel wide from the near edge, or from the far one.
  QRect Mark(int along, int length, bool farEdge) const {
    // With a thickness of 100, a far mark 22 long starts at 78 and ends on the last pixel.
    return Placed(along, farEdge ? thickness_ - length : 0, 1, length);
  }
  QRect Placed(int along, int across, int alongSize, int acrossSize) const {
    return horizontal_ ? QRect(along, across, alongSize, acrossSize)
                       : QRect(across, along, acrossSize, alongSize);
  }
  // A number beside the mark at `along`, its near side `across` from the near edge, or from the
  // far one.
  QRect Label(int along, int across, QSize size, bool farEdge) const {
    // Text stays upright on a vertical scale, so there its height runs along the bar and its width
    // across.
    const int alongSize = horizontal_ ? size.width() : size.height();
    const int acrossSize = horizontal_ ? size.height() : size.width();
    const int from = farEdge ? thickness_ - across - acrossSize : across;
    // Centred on the mark. At the far edge, with a thickness of 100, a start of 24 and a size of
    // 12, it covers 64 up to 76, two pixels short of a mark that begins at 78.
    return Placed(along - alongSize / 2, from, alongSize, acrossSize);
  }

 private:
  bool horizontal_;
  int thickness_;
};

// Draws in device pixels, from the device pixel nearest the widget's corner, whatever the scale
// factor: one unit of the painter is one pixel of the window.
void DrawInDevicePixels(QPainter& painter) {
  const QTransform toDevice = painter.deviceTransform();
  const QTransform whole =
      QTransform::fromTranslate(std::round(toDevice.dx()), std::round(toDevice.dy()));
  // The inverse cancels the scale factor and the offset the painter started with, leaving only the
  // rounded shift. It must be called before any other transform is set on the painter.
  painter.setWorldTransform(whole * toDevice.inverted());
}

class AccessibleRulerScale : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleRulerScale(RulerScale* scale)
      : QAccessibleWidget(scale, QAccessible::Slider), scale_(scale) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      // With two base classes the interfaces lie at different addresses, so the cast must be made
      // before the pointer becomes a void pointer.
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? scale_->SpanText() : QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return scale_->SpanValue(); }
  // In millimetres where the scale knows them, else in pixels, as the value is told.
  void setCurrentValue(const QVariant& value) override {
    const double perPixel = scale_->Scale().value_or(1);
    // At 4 pixels to the millimetre, 85.6 becomes 342.4 and so 342 pixels. It counts as a move by
    // the user and emits the signal.
    scale_->MoveBarTo(static_cast<int>(std::lround(value.toDouble() * perPixel)));
  }
  QVariant minimumValue() const override { return 0; }
  QVariant maximumValue() const override {
    return scale_->LongestBar() / scale_->Scale().value_or(1);
  }
  // One device pixel in the unit of the value: 0.25 mm at 4 pixels to the millimetre.
  QVariant minimumStepSize() const override { return 1 / scale_->Scale().value_or(1); }

 private:
  RulerScale* scale_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // The name match is what makes the static cast below valid. For any other class the null result
  // leaves the choice to Qt.
  if (className == QLatin1String(RulerScale::staticMetaObject.className())) {
    return new AccessibleRulerScale(static_cast<RulerScale*>(object));
  }
  return nullptr;
}

}  // namespace

void ReadRulerScalesAsSliders() {
  QAccessible::installFactory(Factory);
}

RulerScale::RulerScale(Qt::Orientation orientation, std::u16string separator, QWidget* parent)
    : QWidget(parent), orientation_(orientation), separator_(std::move(separator)) {
  // Installed before the first Announce, whose event can make Qt look up this widget's interface.
  ReadRulerScalesAsSliders();
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(orientation == Qt::Horizontal ? kAcrossName : kDownName);
  // Qt then leaves out clearing the background, so paintEvent has to fill it before it draws
  // anything else.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Announce();
}

// The bar keeps its pixels when the scale changes, so its length in millimetres changes and has to
// be announced anew.
void RulerScale::SetScale(std::optional<double> devicePixelsPerMm) {
  if (perMm_ != devicePixelsPerMm) {
    perMm_ = devicePixelsPerMm;
    Announce();
    update();
  }
}

void RulerScale::SetBarPixels(int pixels) {
  // LongestBar is at least 1, which keeps the bounds in the order std::clamp requires.
  const int kept = std::clamp(pixels, 1, LongestBar());
  moved_ = false;
  if (kept != bar_) {
    bar_ = kept;
    Announce();
    update();
  }
}

void RulerScale::MoveBarTo(int pixels) {
  const int before = bar_;
  SetBarPixels(pixels);
  // Must follow SetBarPixels, which clears the flag. It is set even when the bar was already at
  // its limit and stays where it is.
  moved_ = true;
  if (bar_ != before) {
    emit barMoved(bar_);
  }
}

int RulerScale::OriginPixels() const {
  // 36 logical pixels are 45 device pixels at a factor of 1.25.
  return static_cast<int>(std::lround(kOriginRoom * devicePixelRatioF()));
}

int RulerScale::LongestBar() const {
  // Leaves a pixel for the end's line: with a length of 500 and the origin at 45 the longest bar
  // is 454, and its line falls on 499, the last pixel. A widget with no room still gets 1.
  return std::max(1, LengthPixels() - OriginPixels() - 1);
}

int RulerScale::LengthPixels() const {
  const int logical = orientation_ == Qt::Horizontal ? width() : height();
  // Rounded down so that a pixel only partly inside the widget is not counted: 401 at 1.25 gives
  // 501.
  return static_cast<int>(std::floor(logical * devicePixelRatioF()));
}

int RulerScale::ThicknessPixels() const {
  const int logical = orientation_ == Qt::Horizontal ? height() : width();
  return static_cast<int>(std::floor(logical * devicePixelRatioF()));
}

double RulerScale::SpanValue() const {
  return perMm_ ? bar_ / *perMm_ : bar_;
}

QString RulerScale::SpanText() const {
  if (!perMm_) {
    return kSpanWithoutScale.arg(bar_);
  }
  return kSpan.arg(ToQString(FormatReadable(bar_ / *perMm_, kSpanDecimals, separator_))).arg(bar_);
}

// Reads the bar and the scale as they are now, so callers store the new value first.
void RulerScale::Announce() {
  setAccessibleDescription(SpanText());
  QAccessibleValueChangeEvent event(this, SpanValue());
  QAccessible::updateAccessibility(&event);
}

void RulerScale::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  DrawInDevicePixels(painter);
  const int length = LengthPixels();
  const int thickness = ThicknessPixels();
  const int origin = OriginPixels();
  const Layout layout(orientation_, thickness);
  const QColor ink = palette().color(QPalette::Text);
  painter.fillRect(layout.Placed(0, 0, length, thickness), palette().color(QPalette::Base));
  QFont font = this->font();
  // The painter's unit is a device pixel, so the font has to be scaled by hand. QFontInfo gives a
  // pixel size even for a font set in points, where QFont's own is -1.
  font.setPixelSize(std::max(
      1, static_cast<int>(std::lround(QFontInfo(this->font()).pixelSize() * devicePixelRatioF()))));
  painter.setFont(font);
  painter.setPen(ink);
  const QFontMetrics metrics(font);
  const auto label = [&](int along, int across, const QString& text, bool farEdge) {
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    painter.drawText(layout.Label(along, across, size, farEdge), Qt::AlignCenter, text);
  };
  if (perMm_) {
    const double perMm = *perMm_;
    for (int mm = 0;; ++mm) {
      // Each mark is rounded from its own distance, so errors do not add up: at 3.78 pixels to the
      // millimetre the tenth falls at 38, where steps of 4 would reach 40. The scale must be above
      // zero, or the loop would not reach its end.
      const int along = origin + static_cast<int>(std::lround(mm * perMm));
      if (along >= length - 1) {
        break;
      }
      const bool centimetre = mm % static_cast<int>(kMillimetresPerCentimetre) == 0;
      // The longest mark is tested first because whole centimetres also divide by five: 20 gets
      // the centimetre mark, 15 the half and 13 the short one.
      const double share = centimetre                                ? kCentimetreMark
                           : mm % kMillimetresPerHalfCentimetre == 0 ? kHalfCentimetreMark
                                                                     : kMillimetreMark;
      painter.fillRect(layout.Mark(along, Share(thickness, share), false), ink);
      if (centimetre) {
        label(along, Share(thickness, kCentimetreMark) + kLabelGap,
              QString::number(mm / static_cast<int>(kMillimetresPerCentimetre)), false);
      }
    }
    // At 4 pixels to the millimetre an eighth of an inch is 12.7 pixels, kept as a fraction until
    // each mark is rounded.
    const double perEighth = perMm * kMillimetresPerInch / kEighthsPerInch;
    for (int eighth = 0;; ++eighth) {
      const int along = origin + static_cast<int>(std::lround(eighth * perEighth));
      if (along >= length - 1) {
        break;
      }
      const bool inch = eighth % kEighthsPerInch == 0;
      // Eighth 8 gets the inch mark and the number 1, eighth 4 the half-inch mark and eighth 3 the
      // short one.
      const double share = inch                                  ? kInchMark
                           : eighth % (kEighthsPerInch / 2) == 0 ? kHalfInchMark
                                                                 : kEighthMark;
      painter.fillRect(layout.Mark(along, Share(thickness, share), true), ink);
      if (inch) {
        label(along, Share(thickness, kInchMark) + kLabelGap,
              QString::number(eighth / kEighthsPerInch), true);
      }
    }
    // The units' names are centred in the room before the 0 mark, level with the numbers of their
    // own edge.
    label(origin / 2, Share(thickness, kCentimetreMark) + kLabelGap, kCentimetres, false);
    label(origin / 2, Share(thickness, kInchMark) + kLabelGap, kInches, true);
  }
  // The palette's highlight, as far as it stands out from the fill: some schemes make the two
  // alike.
  const QColor bar =
      StandingOut(palette().color(QPalette::Highlight), palette().color(QPalette::Base));
  const int bandFrom = Share(thickness, kBandFrom);
  painter.fillRect(layout.Placed(origin, bandFrom, bar_, Share(thickness, kBandTo) - bandFrom),
                   bar);
  const int endFrom = Share(thickness, kEndFrom);
  // The line takes the first pixel after the band: from an origin of 45, a bar of 100 fills 45 to
  // 144 and the line is at 145.
  painter.fillRect(layout.Placed(origin + bar_, endFrom, 1, Share(thickness, kEndTo) - endFrom),
                   ink);
  if (hasFocus()) {
    painter.setPen(bar);
    // The outline reaches one pixel beyond the size given, hence one less each way to keep it
    // inside.
    painter.drawRect(layout.Placed(0, 0, length - 1, thickness - 1));
  }
}

void RulerScale::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? kLargeStep : 1;
  // Right and Down lengthen the bar in both orientations. No limit is checked here, since
  // MoveBarTo clamps.
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      MoveBarTo(bar_ + step);
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      MoveBarTo(bar_ - step);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

int RulerScale::PixelsAlong(const QPointF& position) const {
  const double logical = orientation_ == Qt::Horizontal ? position.x() : position.y();
  // Undoes the placing done when painting: at a factor of 1.25, a pointer at 100 is device pixel
  // 125, which is 80 past the origin. Before the 0 mark the result is negative and is clamped to 1
  // later.
  return static_cast<int>(std::lround(logical * devicePixelRatioF())) - OriginPixels();
}

void RulerScale::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    MoveBarTo(PixelsAlong(event->position()));
  }
}

void RulerScale::mouseMoveEvent(QMouseEvent* event) {
  // A move event names no button of its own, so the held buttons are tested instead.
  if (event->buttons().testFlag(Qt::LeftButton)) {
    MoveBarTo(PixelsAlong(event->position()));
  }
}

}  // namespace zendaro
