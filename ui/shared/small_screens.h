#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>

namespace zendaro {

// Puts `face` into a frameless scroll area that fills `window`. While the window is at least as
// large as the face's layout nothing shows but the face; when it is smaller, scroll bars
// appear, and whatever takes the keyboard focus is scrolled into view.
void ScrollWhenSmaller(QWidget& window, QWidget* face);

// Before a window is first shown its frame is not known yet: room for a title bar and thin
// borders as window managers draw them.
QMargins FrameBeforeShown(const QWidget& window);

// The window's first size, before it is shown: `layout`, or the screen's available area, frame
// included, where that is smaller.
void SizeToScreen(QWidget& window, QSize layout);

}  // namespace zendaro
