#pragma once

#include <QWidget>

#include "form1_controls.h"

namespace zendaro {

// Colours every control of the layout on `face` from the face's current palette, so that each
// text and line reads on what it is actually drawn on: black on the fixed light blue, the
// result boxes filled with system colour 9 and inked by its luminance, the bracket in the
// palette's text colour. Keeps them so for the face's life: a platform theme may hand every
// widget a palette of its own, in any order, when the user switches colour schemes, so the
// colours are derived again whenever the face's palette or one of theirs changes.
void KeepColoursLegible(QWidget& face, const Form1Controls& controls);

}  // namespace zendaro
