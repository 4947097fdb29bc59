#pragma once

#include <QWidget>

#include "form1_controls.h"

namespace zendaro {

// Where the system has neither "MS Sans Serif" nor the stand-in, its fallback font may be wider:
// steps the font of `face` down from its size until every caption of the layout fits its
// control, the same size for all. With the expected font it changes nothing.
void FitCaptions(QWidget& face, const Form1Controls& controls);

}  // namespace zendaro
