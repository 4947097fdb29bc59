#pragma once

#include <string>
#include <utility>

#include "form1.h"
#include "form1_model.h"
#include "module1.h"
#include "recording_message_box.h"

namespace zendaro {

// One run of the program without a window, wired as the window wires it: the shared state
// showing its messages in a box that only records them, the window model, and the handlers.
struct HeadlessProgram {
  explicit HeadlessProgram(std::u16string decimalSeparator)
      : form(model, module, std::move(decimalSeparator)) {}

  // Types the entries and clicks compute, as the user does.
  void Compute(std::u16string diagonal, std::u16string pixelsH, std::u16string pixelsV) {
    model.SetText(Control::Text1, std::move(diagonal));
    model.SetText(Control::Text2, std::move(pixelsH));
    model.SetText(Control::Text3, std::move(pixelsV));
    form.Command1_Click();
  }
  // Selects a mode as the user does: a change of selection runs its handler.
  void SelectMode(Control option) {
    model.Select(option);
    option == Control::Option1 ? form.Option1_Click() : form.Option3_Click();
  }
  void Widescreen() { SelectMode(Control::Option1); }

  RecordingMessageBox box;
  Module1 module{box};
  Form1Model model;
  Form1 form;
};

}  // namespace zendaro
