/*
 * Searches the descriptors of an EDID base block for the first one that holds a product name, and
 * returns its text.
 */
#include "edid_name.h"

#include <algorithm>
#include <array>

namespace zendaro {

namespace {

constexpr std::array<std::uint8_t, 8> kHeader = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::size_t kBaseBlock = 128;
constexpr std::size_t kFirstDescriptor = 54;
constexpr std::size_t kDescriptorSize = 18;
constexpr std::size_t kDescriptors = 4;
constexpr std::uint8_t kProductName = 0xFC;
constexpr std::size_t kTextOffset = 5;

bool IsPrintable(std::uint8_t c) {
  return c >= 0x20 && c < 0x7F;
}

}  // namespace

std::string MonitorNameOfEdid(std::span<const std::uint8_t> edid) {
  // The size is checked first: the header comparison and the descriptors then stay within the
  // bytes given, as the last descriptor ends at 54 + 4 * 18 = 126.
  if (edid.size() < kBaseBlock || !std::equal(kHeader.begin(), kHeader.end(), edid.begin())) {
    return {};
  }
  for (std::size_t i = 0; i < kDescriptors; ++i) {
    const std::span<const std::uint8_t> descriptor =
        edid.subspan(kFirstDescriptor + i * kDescriptorSize, kDescriptorSize);
    // A display descriptor starts with two zero bytes where a timing has its pixel clock.
    if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[3] != kProductName) {
      continue;
    }
    std::string name;
    for (const std::uint8_t c : descriptor.subspan(kTextOffset)) {
      // The text has 18 - 5 = 13 bytes at most; a shorter one ends with a line feed, and spaces
      // may fill it.
      if (c == '\n' || !IsPrintable(c)) {
        break;
      }
      name += static_cast<char>(c);
    }
    while (!name.empty() && name.back() == ' ') {
      name.pop_back();
    }
    return name;
  }
  return {};
}

}  // namespace zendaro
