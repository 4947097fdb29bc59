#include "results_on_screen.h"

#include <utility>

namespace zendaro {

void ResultsOnScreen::Show(const Figures& figures, std::u16string separator) {
  earlier_ = latest_;
  latest_ = figures;
  shown_ = figures;
  separator_ = std::move(separator);
}

void ResultsOnScreen::Clear() {
  shown_.reset();
}

}  // namespace zendaro
