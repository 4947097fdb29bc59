#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "control.h"
#include "form1.h"
#include "form1_model.h"
#include "headless_program.h"

namespace zendaro {

// Entries typed and computed as the user does it, with a comma as decimal separator.
class ComputeFixture : public testing::Test {
 protected:
  void Compute(std::u16string diagonal, std::u16string pixelsH, std::u16string pixelsV) {
    model.SetText(Control::Text1, std::move(diagonal));
    model.SetText(Control::Text2, std::move(pixelsH));
    model.SetText(Control::Text3, std::move(pixelsV));
    form.Command1_Click();
  }
  void Widescreen() {
    model.Select(Control::Option1);
    form.Option1_Click();
  }

  HeadlessProgram program{u","};
  Form1Model& model = program.model;
  Form1& form = program.form;
};

}  // namespace zendaro
