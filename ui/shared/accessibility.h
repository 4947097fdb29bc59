#pragma once

#include <QMetaObject>

#include "form1_controls.h"

namespace zendaro {

// Makes the window's face read well to a screen reader: each entry named by the label beside
// it, each result described by what it means (its value stays its name), the controls read row
// by row, and the drawing (the diagram that illustrates a, b and c, the bracket) left out.
void DescribeForAssistiveTechnology(const Form1Controls& controls);

// Has the window of class `window` read as a window and its face as above. Must come before
// anything asks for the window's accessible interface (Qt 6.8 does so while the window is being
// set up) since Qt keeps the first one it makes.
void ReadWindowAndFaceForAssistiveTechnology(const QMetaObject& window);

// Has a window of class `window`, other than the main one, read as a window; with the same
// timing.
void ReadAsWindowForAssistiveTechnology(const QMetaObject& window);

// Has the drawing of the screens read as a picture, by its name and description.
void ReadScreensDrawingAsPicture();

}  // namespace zendaro
