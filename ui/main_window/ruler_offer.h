#pragma once

#include <string>

#include "form1_window.h"
#include "results_on_screen.h"

namespace zendaro {

// Makes the ruler: opened by the window actions' item and key, it follows the results on screen
// and fills the main window's entries.
void OfferRuler(Form1Window& window, const ResultsOnScreen& results, std::u16string separator);

}  // namespace zendaro
