#pragma once

#include <optional>
#include <string>

#include "control.h"
#include "figures.h"
#include "form1_model.h"
#include "module1.h"

namespace zendaro {

// The three click handlers of the main window, working on its model and the shared state.
class Form1 {
 public:
  // Results show `decimalSeparator`; the window passes the one of the user's regional settings.
  Form1(Form1Model& model, Module1& module, std::u16string decimalSeparator);

  void Command1_Click();  // compute
  void Option1_Click();   // 16:9 mode
  void Option3_Click();   // pixel mode

  // The decimal separator its results show.
  const std::u16string& DecimalSeparator() const { return decimalSeparator_; }

  // The entry that the last compute click refused with a message, if it did.
  std::optional<Control> RefusedEntry() const { return refusedEntry_; }

 private:
  void ComputeWidescreen();
  void ComputeFromPixels();
  bool Accepts(Control textBox);
  void Refuse(Control entry, const std::u16string& message);
  void Present(const Figures& figures);

  Form1Model& model_;
  Module1& module_;
  std::u16string decimalSeparator_;
  std::optional<Control> refusedEntry_;
};

}  // namespace zendaro
