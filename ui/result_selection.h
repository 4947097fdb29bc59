#pragma once

#include <QWidget>

#include "form1_controls.h"

namespace zendaro {

// Lets the user select a result box's text with the mouse, a double click taking the whole
// value, without the box ever taking the keyboard focus. One box at a time holds a selection,
// until the next compute or change of mode; Ctrl+C copies it unless the focused entry has a
// selection of its own.
void OfferResultSelection(QWidget& window, const Form1Controls& controls);

}  // namespace zendaro
