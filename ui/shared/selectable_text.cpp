/*
 * Replaces a label's text and lays it out at once.
 */
#include "selectable_text.h"

namespace zendaro {

void SetSelectableText(QLabel& label, const QString& text) {
  label.setText(text);
  // Asked for the layout it causes; the size is dropped.
  label.sizeHint();
}

}  // namespace zendaro
