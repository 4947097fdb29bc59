#pragma once

#include <QLineEdit>
#include <QRadioButton>

namespace zendaro {

// Controls whose outline stands out from the face by at least 3:1 in every style and palette:
// many styles draw it in a shade only a little off the face. Each draws the style's own look,
// then its outline again in BoundaryOn's colour; nothing else changes.

// An option button whose indicator's ring stands out; with the focus from the keyboard the style's
// own ring shows it instead.
class OutlinedOptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A text box whose frame stands out; with the focus the style's own frame shows it instead.
class OutlinedLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zendaro
