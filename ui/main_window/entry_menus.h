#pragma once

#include <QWidget>

#include "form1_controls.h"
#include "form1_model.h"
#include "window_actions.h"

namespace zendaro {

// Adds to the text boxes' right-click menu (Qt's standard one, kept) "Questo schermo", which
// fills the entries with the values of the screen the window is on, and on the pixel boxes a
// submenu of common resolutions. Filling is like typing: nothing is computed until the user
// clicks the button. Below them come the items that copy the results, and the window actions.
void ExtendEntryMenus(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                      const WindowActions& actions);

}  // namespace zendaro
