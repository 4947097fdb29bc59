#pragma once

#include <string>
#include <string_view>

#include "control.h"
#include "form1.h"
#include "form1_model.h"

namespace zendaro {

// The results on screen as plain text, one line each with its meaning and unit ("b = 34,54 cm"),
// then the extra figures of the computation behind them. Only the result boxes shown and filled
// are written; empty when no computation's results are on screen.
std::u16string AllResultsText(const Form1Model& model, const Form1& form);

// The extra figures that belong to one result box, a line each ("b = 13,60 pollici"); empty
// when the box holds no result.
std::u16string ResultDetails(Control resultBox, const Form1Model& model, const Form1& form);

// What a result box holds, named as the copied text names it ("b", "larghezza pixel").
std::u16string_view ResultName(Control resultBox);

}  // namespace zendaro
