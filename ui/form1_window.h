#pragma once

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "control.h"
#include "form1.h"
#include "form1_model.h"
#include "layout.h"

namespace zendaro {

// The main window: the widgets of the layout tables, bound to the model. What the user types or
// selects reaches the model before any handler reads it; what a handler sets on the model
// reaches its widget at once; clicks run the handlers. Widgets carry their table names as
// object names.
class Form1Window : public QWidget, private Form1Observer {
  Q_OBJECT  // its class name is how assistive technology finds its own view of it

      public : Form1Window(Form1Model& model, Form1& form);
  ~Form1Window() override;

 private:
  void CaptionSet(Control resultBox, const std::u16string& caption) override;
  void VisibleSet(Control control, bool visible) override;

  QWidget* Create(const WidgetRow& row);
  void Connect(Control control, QWidget* widget);
  // Chains the focus through the widgets in the order of their tab indexes.
  void SetTabOrder(std::vector<std::pair<int, QWidget*>> chain);

  QWidget*& Bound(Control control) { return bound_[static_cast<std::size_t>(control)]; }

  Form1Model& model_;
  Form1& form_;
  std::array<QWidget*, kControlCount> bound_{};
};

}  // namespace zendaro
