#pragma once

#include <gtest/gtest.h>

#include <string>

#include "compute_record.h"
#include "headless_program.h"

namespace zendaro {

// The entries of one compute, as typed; no counts for one at 16:9.
struct Entries {
  std::u16string diagonal, pixelsH, pixelsV;

  std::string Text() const {
    return testing::PrintToString(diagonal + u" " + pixelsH + u"x" + pixelsV);
  }
};

// Computes each of `computes` in turn as the user does, and gives the record of the last one.
inline ComputeRecord RecordOfComputes(std::initializer_list<Entries> computes) {
  HeadlessProgram program{u","};
  for (const Entries& entries : computes) {
    if (entries.pixelsH.empty() != program.model.Value(Control::Option1)) {
      program.SelectMode(entries.pixelsH.empty() ? Control::Option1 : Control::Option3);
    }
    program.Compute(entries.diagonal, entries.pixelsH, entries.pixelsV);
    EXPECT_TRUE(program.box.shown.empty()) << entries.Text() << " was refused";
  }
  EXPECT_NE(program.model.Results().Shown(), nullptr);
  const ComputeRecord* record = program.model.Results().Shown();
  return record != nullptr ? *record : ComputeRecord{};
}

inline ComputeRecord RecordOfCompute(const Entries& entries) {
  return RecordOfComputes({entries});
}

}  // namespace zendaro
