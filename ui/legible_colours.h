#pragma once

#include <QWidget>

namespace zendaro {

// Colours every control of the layout on `face` from the face's current palette, so that each
// text and line reads on what it is actually drawn on: black on the fixed light blue, the
// result boxes filled with system colour 9 and inked by its luminance, the bracket in the
// palette's text colour. Run again whenever the palette changes; nothing keeps an old colour.
void ApplyLegibleColours(QWidget& face);

}  // namespace zendaro
