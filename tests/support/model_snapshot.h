#pragma once

#include <array>
#include <string>
#include <vector>

#include "control.h"
#include "form1_model.h"
#include "module1.h"

namespace zendaro {

// Everything a click may change that the user or the results can see, to compare before and
// after.
struct Snapshot {
  std::vector<std::u16string> captions;  // the result boxes
  std::vector<bool> visible;             // every control
  std::array<double, 6> numbers;         // RatioBA, SideB, SideA, DiagonalCm, PixelsH, PixelsV

  bool operator==(const Snapshot&) const = default;
};

inline Snapshot TakeSnapshot(const Form1Model& model, const Module1& module) {
  Snapshot snapshot;
  for (Control resultBox : kResultBoxes) {
    snapshot.captions.push_back(model.Caption(resultBox));
  }
  for (std::size_t i = 0; i < kControlCount; ++i) {
    snapshot.visible.push_back(model.Visible(static_cast<Control>(i)));
  }
  snapshot.numbers = {module.RatioBA,    module.SideB,   module.SideA,
                      module.DiagonalCm, module.PixelsH, module.PixelsV};
  return snapshot;
}

}  // namespace zendaro
