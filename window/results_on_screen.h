#pragma once

#include <optional>
#include <string>

#include "figures.h"

namespace zendaro {

// The results a compute put on screen, the one record that everything told about them is
// written from: the result boxes' captions, their tooltips, the copied text, what a screen
// reader hears. A change of mode takes them off the screen; the compute before them stays
// known, for comparing one screen with the other.
class ResultsOnScreen {
 public:
  // `separator` is the decimal separator their texts show.
  void Show(const Figures& figures, std::u16string separator);
  void Clear();

  // The figures on screen; none before the first compute or after a change of mode.
  const std::optional<Figures>& Shown() const { return shown_; }
  // The figures of the compute before the one on screen, if there was one.
  const std::optional<Figures>& Earlier() const { return earlier_; }
  const std::u16string& Separator() const { return separator_; }

 private:
  std::optional<Figures> shown_;
  std::optional<Figures> latest_;  // stays when the screen is cleared
  std::optional<Figures> earlier_;
  std::u16string separator_;
};

}  // namespace zendaro
