// The leading-number conversion against the C library's own reading of the same prefix.
#include <bit>

#include "fuzz_support.h"
#include "number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendaro;
  // Half the inputs spelled in the alphabet alone, where the interesting numbers are.
  std::u16string text;
  if (size > 0 && data[0] % 2 == 0) {
    for (std::size_t i = 1; i < size; ++i) {
      text += kNumberAlphabet[data[i] % kNumberAlphabet.size()];
    }
  } else if (size > 0) {
    text = CodeUnits(data + 1, size - 1);
  }

  const double value = LeadingNumber(text);

  // Whatever follows the first character outside the alphabet cannot change the reading.
  std::size_t alphabetRun = 0;
  while (alphabetRun < text.size() && InAlphabet(text[alphabetRun])) {
    ++alphabetRun;
  }
  const std::u16string_view prefix = std::u16string_view(text).substr(0, alphabetRun);
  FUZZ_CHECK(std::bit_cast<std::uint64_t>(value) ==
             std::bit_cast<std::uint64_t>(LeadingNumber(prefix)));
  FUZZ_CHECK(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(CReading(prefix)));
  return 0;
}
