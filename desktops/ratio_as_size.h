#pragma once

#include <span>

#include "size_mm.h"

namespace zendaro {

// Those sizes, each once.
std::span<const SizeMm> AspectsWrittenAsSizes();

// Whether a reported size, in millimetres, is one of those some displays report in place of
// their own: their aspect written in millimetres or centimetres (1600 by 900, 16 by 10 ...),
// landscape as they write it.
bool IsAspectWrittenAsSize(double widthMm, double heightMm);

}  // namespace zendaro
