#pragma once

#include <QWidget>

#include "compared_screens_window.h"
#include "control.h"
#include "form1.h"
#include "form1_controls.h"
#include "form1_face.h"
#include "form1_model.h"
#include "scale_ranges_window.h"
#include "window_actions.h"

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
  const Form1Controls& Controls() const { return controls_; }
  // What the keys and every menu do alike here and in "Altri dati".
  const WindowActions& Actions() const { return actions_; }

 signals:
  // A compute or a change of mode changed the results on screen; their captions are set.
  void resultsChanged();

 private:
  void CaptionSet(Control resultBox, const std::u16string& caption) override;
  void VisibleSet(Control control, bool visible) override;
  void ResultsChanged() override;

  void BindToModel();
  void FocusRefusedEntry();
  void OpenScaleRanges();
  void FollowWithScreensList();
  void KeepScreen(const Figures& screen);
  void OpenComparedScreens();

  Form1Model& model_;
  Form1& form_;
  Form1Face* face_;
  Form1Controls controls_;
  WindowActions actions_;
  ScaleRangesWindow* scaleRanges_ = nullptr;
  ScreensFile screensFile_{ScreensFile::DefaultPath()};
  QString screensProblem_;  // why the file was put aside while the list's window was not made
  ComparedScreensWindow* comparedScreens_ = nullptr;
};

}  // namespace zendaro
