#pragma once

#include "form1.h"
#include "form1_model.h"
#include "form1_window.h"

namespace zendaro {

// Lets the user take the results away. A result box's text can be selected with the mouse, a
// double click taking the whole value, without the box ever taking the keyboard focus; its
// right-click menu copies that value or all results, and Ctrl+Shift+C copies all results from
// anywhere in the window. Its tooltip tells the extra figures behind it.
void OfferResultCopying(Form1Window& window, const Form1Model& model, const Form1& form);

}  // namespace zendaro
