#pragma once

#include <optional>
#include <string>

#include "compute_record.h"

namespace zendaro {

// The record of the compute whose results are on screen, and of the compute before it. A change
// of mode takes the results off the screen; the latest compute stays known, to compare the next
// one with.
class ResultsOnScreen {
 public:
  // `separator` is the decimal separator their texts show.
  void Show(ComputeRecord record, std::u16string separator);
  void Clear();

  // The compute on screen; none before the first compute or after a change of mode.
  const ComputeRecord* Shown() const { return onScreen_ ? &*latest_ : nullptr; }
  // The compute before the one on screen, if there was one.
  const ComputeRecord* Earlier() const { return earlier_ ? &*earlier_ : nullptr; }
  // The last compute, on screen or not: the one a new compute is compared with.
  const ComputeRecord* Latest() const { return latest_ ? &*latest_ : nullptr; }
  const std::u16string& Separator() const { return separator_; }

 private:
  std::optional<ComputeRecord> latest_;
  std::optional<ComputeRecord> earlier_;
  bool onScreen_ = false;
  std::u16string separator_;
};

}  // namespace zendaro
