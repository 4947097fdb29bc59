#pragma once

#include <locale.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zendaro {

// A broken invariant is a finding: say which, then abort so the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

inline constexpr std::u16string_view kNumberAlphabet = u"0123456789eE.+-";

inline bool InAlphabet(char16_t c) {
  return kNumberAlphabet.find(c) != std::u16string_view::npos;
}

// strtod in the "C" locale, which reads the number alphabet with the grammar the program's own
// conversion must follow: the reference both are compared with.
inline double CReading(std::u16string_view alphabetOnly) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string ascii(alphabetOnly.begin(), alphabetOnly.end());
  return strtod_l(ascii.c_str(), nullptr, c);
}

// The input's bytes as little-endian UTF-16 code units; an odd last byte is dropped.
inline std::u16string CodeUnits(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  return text;
}

}  // namespace zendaro
