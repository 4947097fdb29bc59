#pragma once

#include <QIcon>

namespace zendaro {

// A computer monitor on a stand, in 16 colours, at 32 by 32 and 16 by 16 pixels: the window's
// icon and the program's.
QIcon AppIcon();

}  // namespace zendaro
