/*
 * Keeps the state of the window's controls in one array indexed by control, shared by the
 * handlers, the user's input and the view. What the handlers set is stored first and then told to
 * the observer, if there is one; SetText and Select notify nobody. The asserts on the kind of
 * control vanish in builds with NDEBUG, so callers must pass the right kind.
 */
#include "form1_model.h"

#include <cassert>
#include <utility>

namespace zendaro {

Form1Model::Form1Model() {
  State(Control::Text1).text = u"15.6";
  State(Control::Text2).text = u"1366";
  State(Control::Text3).text = u"768";
  // Controls start unselected, so without this neither mode would be chosen.
  State(Control::Option3).selected = true;
}

const std::u16string& Form1Model::Text(Control textBox) const {
  assert(KindOf(textBox) == ControlKind::TextBox);
  return State(textBox).text;
}

bool Form1Model::Value(Control option) const {
  assert(KindOf(option) == ControlKind::OptionButton);
  return State(option).selected;
}

void Form1Model::SetCaption(Control resultBox, std::u16string caption) {
  assert(KindOf(resultBox) == ControlKind::ResultBox);
  State(resultBox).text = std::move(caption);
  if (observer_ != nullptr) {
    // The stored text is passed because the parameter has been moved from.
    observer_->CaptionSet(resultBox, State(resultBox).text);
  }
}

void Form1Model::SetVisible(Control control, bool visible) {
  assert(KindOf(control) != ControlKind::OptionButton &&
         KindOf(control) != ControlKind::PushButton);
  State(control).visible = visible;
  if (observer_ != nullptr) {
    observer_->VisibleSet(control, visible);
  }
}

void Form1Model::ShowResults(ComputeRecord record, std::u16string separator) {
  // The results are replaced before the notice, so an observer that reads Results() finds the new
  // ones.
  results_.Show(std::move(record), std::move(separator));
  if (observer_ != nullptr) {
    observer_->ResultsChanged();
  }
}

void Form1Model::ClearResults() {
  results_.Clear();
  if (observer_ != nullptr) {
    observer_->ResultsChanged();
  }
}

void Form1Model::SetText(Control textBox, std::u16string text) {
  assert(KindOf(textBox) == ControlKind::TextBox);
  State(textBox).text = std::move(text);
}

void Form1Model::Select(Control option) {
  assert(KindOf(option) == ControlKind::OptionButton);
  // Both flags are rewritten each time, so choosing one option clears the other.
  State(Control::Option1).selected = option == Control::Option1;
  State(Control::Option3).selected = option == Control::Option3;
}

const std::u16string& Form1Model::Caption(Control resultBox) const {
  assert(KindOf(resultBox) == ControlKind::ResultBox);
  return State(resultBox).text;
}

bool Form1Model::Visible(Control control) const {
  return State(control).visible;
}

}  // namespace zendaro
