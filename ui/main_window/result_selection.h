#pragma once

#include <QWidget>

#include "form1_controls.h"

namespace zendaro {

// Lets the user select a result box's text with the mouse, a double click taking the whole
// value, without the box ever taking the keyboard focus. One box at a time holds a selection,
// until the next compute or change of mode; Ctrl+C copies it unless the focused entry has a
// selection of its own. With nothing selected at all, Ctrl+C in an entry copies its whole text.
void OfferResultSelection(QWidget& window, const Form1Controls& controls);

// What Ctrl+C copies with the focus in `entry`, as above.
QString CopiedFromEntry(const Form1Controls& controls, const QLineEdit& entry);

}  // namespace zendaro
