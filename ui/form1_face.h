#pragma once

#include <QWidget>

namespace zendaro {

// The drawn area of the main window: every control of the layout at its place, the window's
// face colour behind them. It keeps its controls legible whenever the palette changes. Its
// class name is how assistive technology finds its own view of it.
class Form1Face : public QWidget {
  Q_OBJECT

 public:
  explicit Form1Face(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace zendaro
