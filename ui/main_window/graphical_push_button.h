#pragma once

#include <QColor>
#include <QPushButton>

namespace zendaro {

// A push button drawn in the classic graphical style, the same under every Qt style and
// palette: a colour of its own with a raised bevel, sunken while pressed, a heavier frame and a
// dotted rectangle while it has the keyboard focus, and a black caption that wraps onto more
// lines when it is wider than the button. That colour must be light.
class GraphicalPushButton : public QPushButton {
  Q_OBJECT

 public:
  GraphicalPushButton(const QString& caption, QColor colour, QWidget* parent);

  // Where the caption is drawn, the same with or without the focus so that it never jumps.
  QRect CaptionRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace zendaro
