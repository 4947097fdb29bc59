#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calibration.h"
#include "compute_record.h"
#include "figure_texts.h"
#include "true_scale.h"

namespace zendaro {

// Said in place of the true size while no bar is matched.
inline constexpr char16_t kNothingMatched[] =
    u"Sposta l'estremità di una barra fino a coprire l'oggetto appoggiato sullo schermo.";

// The screen's true size as the ruler tells it, a line each: its pixels to the millimetre, width,
// height and diagonal, and how far that diagonal is from the size the screen reports and from the
// compute on screen, `shown` (none where there is none), where that compute is of this screen.
std::vector<FigureLine> CalibrationLines(const TrueSize& size, const ScreenReport& screen,
                                         const ComputeRecord* shown, std::u16string_view separator);

// The true diagonal as the diagonal's entry takes it, with a point and one decimal ("27.0").
std::u16string OfferedDiagonal(const TrueSize& size);

}  // namespace zendaro
