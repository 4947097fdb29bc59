#pragma once

#include <QWidget>

namespace zendaro {

// The drawn area of the main window: every control of the layout at its place, the window's
// face colour behind them. Its class name is how assistive technology finds its own view of it.
class Form1Face : public QWidget {
  Q_OBJECT

 public:
  explicit Form1Face(QWidget* parent = nullptr);
};

}  // namespace zendaro
