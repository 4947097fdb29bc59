#pragma once

#include "form1_controls.h"
#include "form1_model.h"
#include "window_actions.h"

namespace zendaro {

// The window action of Shift+F10 opens the focused control's menu, as the Menu key does, in
// whichever window has the focus. The option buttons and the compute button get a menu that
// copies the results, so that every control the Tab key reaches has a menu and any single result
// can be copied without a mouse; the window actions end it.
void OpenMenusFromKeyboard(const Form1Controls& controls, const Form1Model& model,
                           const WindowActions& actions);

}  // namespace zendaro
