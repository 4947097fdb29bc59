#pragma once

#include <QPushButton>

namespace zendaro {

// A push button whose caption wraps onto more lines when it is wider than the button.
class WrappingPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zendaro
