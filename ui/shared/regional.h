#pragma once

#include <string>

namespace zendaro {

// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC, LANG on Linux).
std::u16string RegionalDecimalSeparator();

}  // namespace zendaro
