#pragma once

#include <QMenu>

#include "form1.h"
#include "form1_model.h"
#include "form1_window.h"

namespace zendaro {

// Lets the user take the results away. A result box's text can be selected with the mouse, a
// double click taking the whole value, without the box ever taking the keyboard focus. One box
// at a time holds a selection, until the next compute or mode change; Ctrl+C copies it unless the
// focused entry has a selection of its own. A result box's right-click menu copies its selection
// or else its whole value, or all results; Ctrl+Shift+C copies all results from anywhere in the
// window. Its tooltip tells the extra figures behind it.
void OfferResultCopying(Form1Window& window, const Form1Model& model, const Form1& form);

// Adds to a control's menu one item per result box on screen ("Copia b", ...), which copies its
// whole value, then "Copia tutti i risultati"; what has nothing to copy is disabled. The result
// boxes take no keyboard focus, so this is how the keyboard reaches them.
void AddResultCopyItems(QMenu& menu, const Form1Model& model, const Form1& form);

}  // namespace zendaro
