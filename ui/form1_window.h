#pragma once

#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "control.h"
#include "form1.h"
#include "form1_face.h"
#include "form1_model.h"
#include "layout.h"

namespace zendaro {

// The main window: the widgets of the layout tables on its face, bound to the model. What the
// user types or selects reaches the model before any handler reads it; what a handler sets on
// the model reaches its widget at once; clicks run the handlers. Widgets carry their table
// names as object names.
class Form1Window : public QWidget, private Form1Observer {
  // Its class name is how assistive technology knows it for the program's window.
  Q_OBJECT

 public:
  Form1Window(Form1Model& model, Form1& form);
  ~Form1Window() override;

  // The area the controls are laid out on, scrolled when the window is smaller than it.
  Form1Face& Face() { return *face_; }
  // The widget that stands for a control of the model.
  QWidget* WidgetOf(Control control) { return Bound(control); }

 private:
  void CaptionSet(Control resultBox, const std::u16string& caption) override;
  void VisibleSet(Control control, bool visible) override;

  QWidget* Create(const WidgetRow& row);
  void Connect(Control control, QWidget* widget);
  void FocusRefusedEntry();
  // Chains the focus through the widgets in the order of their tab indexes.
  void SetTabOrder(std::vector<std::pair<int, QWidget*>> chain);

  QWidget*& Bound(Control control) { return bound_[static_cast<std::size_t>(control)]; }

  Form1Model& model_;
  Form1& form_;
  Form1Face* face_;
  std::array<QWidget*, kControlCount> bound_{};
};

}  // namespace zendaro
