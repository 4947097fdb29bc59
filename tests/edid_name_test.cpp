#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "edid_name.h"

namespace zendaro {
namespace {

// A base block with the header, and `name` in a display product name descriptor at `slot`; the
// other descriptors a timing, a serial number and a range limits descriptor.
std::vector<std::uint8_t> Edid(const std::string& name, int slot) {
  std::vector<std::uint8_t> edid(128, 0);
  const std::array<std::uint8_t, 8> header = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  std::copy(header.begin(), header.end(), edid.begin());
  const std::uint8_t tags[] = {0x00, 0xFF, 0xFD, 0x00};  // the first is a timing's
  for (int i = 0; i < 4; ++i) {
    std::uint8_t* descriptor = &edid[54 + 18 * i];
    if (i == 0) {
      descriptor[0] = 0x3A;  // a pixel clock: a detailed timing
      descriptor[1] = 0x02;
      continue;
    }
    descriptor[3] = i == slot ? 0xFC : tags[i];
    if (i == slot) {
      std::fill(descriptor + 5, descriptor + 18, ' ');
      std::copy(name.begin(), name.end(), descriptor + 5);
      if (name.size() < 13) {
        descriptor[5 + name.size()] = '\n';
      }
    }
  }
  return edid;
}

TEST(EdidNameTest, TheDisplayProductNameOfTheBaseBlock) {
  const struct {
    std::vector<std::uint8_t> edid;
    std::string name;
  } cases[] = {
      {Edid("DELL U2720Q", 3), "DELL U2720Q"},
      {Edid("LG HDR 4K", 1), "LG HDR 4K"},
      {Edid("ABCDEFGHIJKLM", 2), "ABCDEFGHIJKLM"},  // thirteen characters, no line feed
      {Edid("Q27 ", 3), "Q27"},
      {Edid("", 3), ""},
      {Edid("DELL U2720Q", 0), ""},  // no such descriptor: the first is a timing
      {std::vector<std::uint8_t>(64, 0), ""},
      {std::vector<std::uint8_t>(128, 0), ""},  // no EDID header
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonitorNameOfEdid(c.edid), c.name) << c.name;
  }
}

}  // namespace
}  // namespace zendaro
