#pragma once

#include "form1_controls.h"
#include "form1_model.h"

namespace zendaro {

// A result box's tooltip tells the extra figures behind its result; an empty box has none.
void ShowResultDetailsInTooltips(const Form1Controls& controls, const Form1Model& model);

}  // namespace zendaro
