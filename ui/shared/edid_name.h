#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zendaro {

// The monitor's own name as its EDID carries it, in the display product name descriptor of the
// base block ("DELL U2720Q"); empty where there is none, or the block is not an EDID's.
std::string MonitorNameOfEdid(std::span<const std::uint8_t> edid);

}  // namespace zendaro
