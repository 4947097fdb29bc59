#pragma once

#include "figures.h"
#include "form1_controls.h"

namespace zendaro {

// Puts a screen back into the entries as the user would: its mode chosen, its diagonal and
// resolution typed. Nothing is computed until the button is clicked.
void PutScreenIntoEntries(const Form1Controls& controls, const Figures& screen);

}  // namespace zendaro
