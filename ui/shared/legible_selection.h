#pragma once

#include <QAbstractItemView>

namespace zendaro {

// Draws the view's cells as the style does, but for a selected cell's text: in black or white,
// whichever reads more on the palette's highlight. Some palettes pair the highlight with a text
// colour that reads less than 4.5:1 on it (Fusion's own, 3.7:1).
void MakeSelectionLegible(QAbstractItemView& view);

}  // namespace zendaro
