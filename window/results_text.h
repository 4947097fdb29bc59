#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compute_record.h"
#include "control.h"
#include "results_on_screen.h"

namespace zendaro {

// Everything written about the results in the main window, from the record of their compute.

// What a result box shows, with `separator` as decimal separator ("34,54"); none when the
// compute has no such result.
std::optional<std::u16string> ResultCaption(Control resultBox, const ComputeRecord& record,
                                            std::u16string_view separator);

// The whole value a result box shows for the results on screen; empty when it shows none.
std::u16string ResultValue(Control resultBox, const ResultsOnScreen& results);

// What a result box holds, named as the copied text names it ("b", "larghezza pixel").
std::u16string_view ResultName(Control resultBox);

// What a result box means, with its unit, for those who cannot see the captions beside it
// ("b [cm]").
std::u16string ResultMeaning(Control resultBox);

// The results on screen as plain text, one line each with its meaning and unit ("b = 34,54 cm"),
// then the figures behind them, from a resolution with the distance past which pixels blend
// and each desktop's default scale; empty when no results are on screen.
std::u16string AllResultsText(const ResultsOnScreen& results);

// The figures behind one result box, a line each ("b = 13,60 pollici"); empty when the box
// holds no result.
std::u16string ResultDetails(Control resultBox, const ResultsOnScreen& results);

}  // namespace zendaro
