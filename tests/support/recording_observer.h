#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "form1_model.h"

namespace zendaro {

// One caption or visibility that a handler set, as the window would be told of it.
struct ViewEvent {
  Control control;
  bool isCaption;
  std::u16string caption;
  bool visible;

  static ViewEvent Caption(Control control, std::u16string caption) {
    return {control, true, std::move(caption), false};
  }
  static ViewEvent Visible(Control control, bool visible) { return {control, false, u"", visible}; }

  bool operator==(const ViewEvent&) const = default;
};

inline void PrintTo(const ViewEvent& event, std::ostream* os) {
  *os << "Control#" << static_cast<int>(event.control)
      << (event.isCaption ? " caption " : (event.visible ? " shown" : " hidden"));
  if (event.isCaption) {
    *os << std::string(event.caption.begin(), event.caption.end());
  }
}

class RecordingObserver : public Form1Observer {
 public:
  void CaptionSet(Control resultBox, const std::u16string& caption) override {
    events.push_back(ViewEvent::Caption(resultBox, caption));
  }
  void VisibleSet(Control control, bool visible) override {
    events.push_back(ViewEvent::Visible(control, visible));
  }
  // Widgets hold captions and visibility only; what the results mean is read from the model.
  void ResultsChanged() override {}

  std::vector<ViewEvent> events;
};

}  // namespace zendaro
