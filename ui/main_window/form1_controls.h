#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <vector>

#include "control.h"
#include "form1_model.h"
#include "graphical_push_button.h"
#include "layout.h"
#include "line_widget.h"

namespace zendaro {

// A widget of the layout with the row it was built from.
struct PlacedWidget {
  const WidgetRow* row;
  QWidget* widget;
  QLabel* label;  // the same widget when it is a label or a result box, else nullptr
};

struct PlacedLine {
  const LineRow* row;
  LineWidget* widget;
};

struct EntryHandle {
  Control control;
  QLineEdit* edit;
};

struct OptionHandle {
  Control control;
  QRadioButton* button;
};

struct ResultHandle {
  Control control;
  QLabel* label;
};

// The window's widgets as the layout tables build them, with typed handles to those that the
// handlers and the window's features act on. The widgets belong to the face they are built on.
struct Form1Controls {
  std::vector<PlacedWidget> widgets;  // every widget row, bottom of the stack first
  std::vector<PlacedLine> lines;
  std::array<EntryHandle, 3> entries;   // Text1, Text2, Text3
  std::array<OptionHandle, 2> options;  // Option1, Option3
  GraphicalPushButton* command1 = nullptr;
  std::array<ResultHandle, kResultBoxes.size()> results;  // as kResultBoxes lists them

  // The widget that stands for a control of the model.
  QWidget* Widget(Control control) const { return byControl[static_cast<std::size_t>(control)]; }
  QLineEdit* Entry(Control textBox) const;
  QLabel* Result(Control resultBox) const;
  // What the Tab key reaches, whichever option is selected.
  std::array<QWidget*, 6> FocusTaking() const;

  std::array<QWidget*, kControlCount> byControl{};
};

// Builds every widget of the layout tables on `face`, at its place and stacked as listed, with
// its caption, alignment, frame, object name and the model's starting state, and chains the Tab
// key through them in the order of their tab indexes.
Form1Controls BuildControls(QWidget& face, const Form1Model& model);

}  // namespace zendaro
