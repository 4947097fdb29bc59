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
    program.Compute(std::move(diagonal), std::move(pixelsH), std::move(pixelsV));
  }
  void Widescreen() { program.Widescreen(); }

  HeadlessProgram program{u","};
  Form1Model& model = program.model;
  Form1& form = program.form;
};

}  // namespace zendaro
