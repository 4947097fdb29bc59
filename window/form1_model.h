#pragma once

#include <array>
#include <string>

#include "control.h"
#include "results_on_screen.h"

namespace zendaro {

// Told of every caption and visibility a handler sets, so a real window can follow the model,
// and of each change of the results on screen, once their captions are set.
class Form1Observer {
 public:
  virtual ~Form1Observer() = default;
  virtual void CaptionSet(Control resultBox, const std::u16string& caption) = 0;
  virtual void VisibleSet(Control control, bool visible) = 0;
  virtual void ResultsChanged() = 0;
};

// The controls of Form1 as plain data, with the values the window starts with.
class Form1Model {
 public:
  Form1Model();

  // What the handlers use.
  const std::u16string& Text(Control textBox) const;
  bool Value(Control option) const;
  void SetCaption(Control resultBox, std::u16string caption);
  void SetVisible(Control control, bool visible);
  void ShowResults(ComputeRecord record, std::u16string separator);
  void ClearResults();

  // What the user does.
  void SetText(Control textBox, std::u16string text);
  void Select(Control option);

  // What a view reads back.
  const std::u16string& Caption(Control resultBox) const;
  bool Visible(Control control) const;
  const ResultsOnScreen& Results() const { return results_; }

  // The observer, or nullptr; it must outlive the model or be removed first.
  void SetObserver(Form1Observer* observer) { observer_ = observer; }

 private:
  struct ControlState {
    std::u16string text;  // a text box's text or a result box's caption
    bool visible = true;
    bool selected = false;
  };

  ControlState& State(Control control) { return controls_[static_cast<std::size_t>(control)]; }
  const ControlState& State(Control control) const {
    return controls_[static_cast<std::size_t>(control)];
  }

  std::array<ControlState, kControlCount> controls_;
  ResultsOnScreen results_;
  Form1Observer* observer_ = nullptr;
};

}  // namespace zendaro
