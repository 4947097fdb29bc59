#pragma once

#include <QLine>
#include <QWidget>

namespace zendaro {

// A straight line between two points of its parent, like a stroke on a drawing, in its palette's
// text colour: it takes no input and no focus, and paints nothing but the line.
class LineWidget : public QWidget {
  Q_OBJECT

 public:
  LineWidget(QLine line, int strokePixels, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLine line_;  // in the widget's own coordinates
  int strokePixels_;
};

}  // namespace zendaro
