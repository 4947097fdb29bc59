#pragma once

#include <string_view>
#include <vector>

#include "compute_record.h"
#include "figure_texts.h"

namespace zendaro {

// The distances to sit at and the angle of view where pixels blend, each a line named as the
// figure, its value followed by why: the angle and the width it is worked out from
// ("111,5 cm: la larghezza b, 59,77 cm, da qui occupa 30° della vista, b / (2 · tan 15°)"). As
// "Altri dati" shows them and the copied text gives them; only those the record has.
std::vector<FigureLine> SittingLines(const ComputeRecord& record, std::u16string_view separator);

}  // namespace zendaro
