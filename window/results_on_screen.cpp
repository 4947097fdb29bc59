/*
 * Keeps the last two records: Show moves the latest to the earlier before replacing it, and Clear
 * only hides it.
 */
#include "results_on_screen.h"

#include <utility>

namespace zendaro {

void ResultsOnScreen::Show(ComputeRecord record, std::u16string separator) {
  earlier_ = std::move(latest_);
  latest_ = std::move(record);
  onScreen_ = true;
  separator_ = std::move(separator);
}

void ResultsOnScreen::Clear() {
  onScreen_ = false;
}

}  // namespace zendaro
