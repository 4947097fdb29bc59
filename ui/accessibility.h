#pragma once

namespace zendaro {

class Form1Face;

// Makes the window's face read well to a screen reader: each entry named by the label beside
// it, each result described by what it means (its value stays its name), the controls read row
// by row, and the drawing (the diagram that illustrates a, b and c, the bracket) left out.
void DescribeForAssistiveTechnology(Form1Face& face);

}  // namespace zendaro
