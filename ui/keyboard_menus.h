#pragma once

#include "form1.h"
#include "form1_model.h"
#include "form1_window.h"

namespace zendaro {

// Shift+F10 opens the focused control's menu, as the Menu key does. The option buttons and the
// compute button get a menu that copies the results, so that every control the Tab key reaches
// has a menu and any single result can be copied without a mouse.
void OpenMenusFromKeyboard(Form1Window& window, const Form1Model& model, const Form1& form);

}  // namespace zendaro
