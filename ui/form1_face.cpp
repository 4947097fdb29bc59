#include "form1_face.h"

#include <QEvent>

#include "layout.h"
#include "legible_colours.h"

namespace zendaro {

Form1Face::Form1Face(QWidget* parent) : QWidget(parent) {
  setMinimumSize(Px(kClientWidth), Px(kClientHeight));
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

void Form1Face::changeEvent(QEvent* event) {
  // A new palette reaches the face when the desktop's or the application's changes.
  if (event->type() == QEvent::PaletteChange) {
    ApplyLegibleColours(*this);
  }
  QWidget::changeEvent(event);
}

}  // namespace zendaro
