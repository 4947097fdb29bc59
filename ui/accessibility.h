#pragma once

namespace zendaro {

class Form1Window;

// Makes the window read well to a screen reader: each entry named by the label beside it, each
// result described by what it means (its value stays its name), and the diagram, which only
// illustrates the letters a, b and c, left out of what is read.
void DescribeForAssistiveTechnology(Form1Window& window);

}  // namespace zendaro
