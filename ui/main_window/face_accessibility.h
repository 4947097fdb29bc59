#pragma once

#include <QMetaObject>

#include "form1_controls.h"

namespace zendaro {

// Makes the window's face read well to a screen reader: each entry named by the label beside
// it, each result described by what it means (its value stays its name), the controls read row
// by row, and the drawing (the diagram that illustrates a, b and c, the bracket) left out.
void DescribeForAssistiveTechnology(const Form1Controls& controls);

// Has the window of class `window` read as a window and its face as above; with the timing of
// ReadAsWindowForAssistiveTechnology.
void ReadWindowAndFaceForAssistiveTechnology(const QMetaObject& window);

}  // namespace zendaro
