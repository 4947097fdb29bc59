#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <optional>
#include <string>

namespace zendaro {

// One side of the ruler: a scale in centimetres and millimetres along one edge, in inches along
// the other, and between them a bar from the 0 mark whose end the user drags, or moves with the
// arrow keys a device pixel at a time (ten with Shift), until it meets the end of something real
// laid on the glass. Drawn in the window's own device pixels, each mark a whole one, so that it
// is sharp at any scale factor. A screen reader is told the length the bar spans as it changes.
class RulerScale : public QWidget {
  // Its class name is how its accessible interface is found.
  Q_OBJECT

 public:
  RulerScale(Qt::Orientation orientation, std::u16string separator, QWidget* parent);

  Qt::Orientation Orientation() const { return orientation_; }
  // Device pixels to the millimetre along the bar; none where nothing tells them, and then the
  // scale shows no marks.
  void SetScale(std::optional<double> devicePixelsPerMm);
  std::optional<double> Scale() const { return perMm_; }

  // The device pixels the bar spans from the 0 mark, kept within the scale.
  int BarPixels() const { return bar_; }
  void SetBarPixels(int pixels);
  // As the user moves it, by a key, the pointer or assistive technology.
  void MoveBarTo(int pixels);
  int LongestBar() const;
  // Whether the user has moved the bar since it was last set.
  bool Moved() const { return moved_; }
  // Where the 0 mark is, in device pixels from the widget's edge.
  int OriginPixels() const;
  // What the bar spans, as a screen reader is told it: "85,6 mm (367 pixel)".
  QString SpanText() const;
  // Its length in millimetres at the scale, or else in pixels.
  double SpanValue() const;

 signals:
  // The user moved the bar's end.
  void barMoved(int pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int LengthPixels() const;
  int ThicknessPixels() const;
  void Announce();
  int PixelsAlong(const QPointF& position) const;

  Qt::Orientation orientation_;
  std::u16string separator_;
  std::optional<double> perMm_;
  int bar_ = 1;
  bool moved_ = false;
};

// Has every RulerScale read as a slider whose value is the length its bar spans.
void ReadRulerScalesAsSliders();

}  // namespace zendaro
