#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "figures.h"
#include "headless_program.h"

namespace zendaro {

// The figures of one compute as the user makes it, from a resolution or, with no counts, at
// 16:9.
inline Figures FiguresOf(std::u16string diagonal, std::u16string pixelsH, std::u16string pixelsV) {
  HeadlessProgram program{u","};
  if (pixelsH.empty()) {
    program.Widescreen();
  }
  program.Compute(std::move(diagonal), std::move(pixelsH), std::move(pixelsV));
  EXPECT_TRUE(program.model.Results().Shown());
  return program.model.Results().Shown().value_or(Figures{});
}

}  // namespace zendaro
