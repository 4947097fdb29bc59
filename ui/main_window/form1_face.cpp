/*
 * Keeps the face at least as large as the layout and fills it with the palette's window colour.
 */
#include "form1_face.h"

#include "layout.h"

namespace zendaro {

Form1Face::Form1Face(QWidget* parent) : QWidget(parent) {
  setMinimumSize(Px(kClientWidth), Px(kClientHeight));
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

}  // namespace zendaro
