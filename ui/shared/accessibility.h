#pragma once

#include <QMetaObject>

namespace zendaro {

// Has a window of class `window` read as a window, which Qt would read as a mere client area.
// Must come before anything asks for the window's accessible interface (Qt 6.8 does so while the
// window is being set up) since Qt keeps the first one it makes.
void ReadAsWindowForAssistiveTechnology(const QMetaObject& window);

}  // namespace zendaro
