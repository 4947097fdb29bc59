#pragma once

#include <optional>

namespace zendaro {

// Pixels per inch along the diagonal: the diagonal's pixels over its inches. Nothing when the
// diagonal or a count is not a positive number, or the density leaves a double's range.
std::optional<double> PixelsPerInch(double diagonalInches, double countH, double countV);

}  // namespace zendaro
