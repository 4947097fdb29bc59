// Any finite double at any number of decimals: the text has the pattern's shape and reads back
// as the value rounded.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "fuzz_support.h"
#include "number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendaro;
  if (size < 10) {
    return 0;
  }
  std::uint64_t bits;
  std::memcpy(&bits, data, sizeof bits);
  const double value = std::bit_cast<double>(bits);
  if (!std::isfinite(value)) {
    return 0;
  }
  const int decimals = data[8] % 18;
  const std::u16string separator = data[9] % 2 == 0 ? u"," : u".";

  const std::u16string text = FormatFixed(value, decimals, separator);

  // -?digits, then the separator and exactly `decimals` digits.
  const std::size_t sign = !text.empty() && text[0] == u'-' ? 1 : 0;
  const std::size_t whole = decimals == 0 ? text.size() : text.size() - decimals - 1;
  FUZZ_CHECK(whole > sign && whole <= text.size());
  std::string ascii = sign ? "-" : "";
  bool allZero = true;
  for (std::size_t i = sign; i < text.size(); ++i) {
    if (i == whole) {
      FUZZ_CHECK(text.substr(i, 1) == separator);
      ascii += '.';
      continue;
    }
    FUZZ_CHECK(text[i] >= u'0' && text[i] <= u'9');
    allZero &= text[i] == u'0';
    ascii += static_cast<char>(text[i]);
  }
  FUZZ_CHECK(!(sign && allZero));                       // no "-0,00"
  FUZZ_CHECK(whole - sign == 1 || text[sign] != u'0');  // no leading zeros

  // Off by at most half the last decimal, give or take the double's own precision.
  const double back = std::strtod(ascii.c_str(), nullptr);
  const double half = 0.5 * std::pow(10.0, -decimals);
  const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fabs(value) +
                       std::numeric_limits<double>::denorm_min();
  FUZZ_CHECK(std::fabs(back - value) <= half * (1 + 1e-12) + slack);
  return 0;
}
