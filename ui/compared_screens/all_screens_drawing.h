#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace zendaro {

// Every listed screen drawn to one scale from one bottom-left corner, the selected one in a bold
// line of the palette's highlight, the others in its text colour, each labelled inside its
// top-right corner where the label fits, below a legend of the two lines. It takes the focus,
// and a screen reader reads which is the largest, the smallest and the selected.
class AllScreensDrawing : public QWidget {
  Q_OBJECT

 public:
  struct Screen {
    double widthCm;
    double heightCm;
    QString label;
  };

  explicit AllScreensDrawing(QWidget* parent);

  // Screens without two positive sides are left out of the drawing.
  void SetScreens(std::vector<Screen> screens, std::optional<std::size_t> selected);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // One screen as it is drawn, in the widget's coordinates; the label's place empty where it
  // does not fit.
  struct Outline {
    QRectF rect;
    bool selected;
    QString label;
    QRectF labelRect;
  };
  // Largest first, so that the smaller are drawn over them.
  std::vector<Outline> Outlines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF Area() const;
  void Describe();

  std::vector<Screen> screens_;
  std::optional<std::size_t> selected_;
};

}  // namespace zendaro
