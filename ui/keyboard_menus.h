#pragma once

#include <QAction>
#include <QWidget>

#include "form1_controls.h"
#include "form1_model.h"

namespace zendaro {

// Shift+F10 opens the focused control's menu, as the Menu key does. The option buttons and the
// compute button get a menu that copies the results, so that every control the Tab key reaches
// has a menu and any single result can be copied without a mouse; `moreFigures` ends it.
void OpenMenusFromKeyboard(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                           QAction* moreFigures);

}  // namespace zendaro
