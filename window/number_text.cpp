#include "number_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zendaro {

namespace {

constexpr int kMaxDecimals = 17;
// The largest double has 309 whole digits; one more for a carry.
constexpr std::size_t kMaxScaledDigits = 309 + kMaxDecimals + 2;

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Longer than any text in memory, so a capped exponent still decides overflow against any
// mantissa, and far from overflowing the arithmetic below.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// Where the number's text lies, once scanned.
struct NumberSpan {
  std::size_t mantissaBegin = 0;  // after the sign
  std::size_t mantissaEnd = 0;    // before the exponent
  std::size_t end = 0;            // after the exponent, if one was read
  std::int64_t exponent = 0;      // capped at kExponentCap either way
  bool negative = false;
  bool hasDigit = false;
};

NumberSpan Scan(std::u16string_view text) {
  NumberSpan span;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    span.negative = text[i] == u'-';
    ++i;
  }
  span.mantissaBegin = i;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      span.hasDigit = true;
    } else if (text[i] == u'.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  span.mantissaEnd = span.end = i;
  if (!span.hasDigit || i == text.size() || (text[i] != u'e' && text[i] != u'E')) {
    return span;
  }
  std::size_t j = i + 1;
  bool negativeExponent = false;
  if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
    negativeExponent = text[j] == u'-';
    ++j;
  }
  if (j == text.size() || !IsDigit(text[j])) {
    return span;  // "1e" and "1e+" are just 1
  }
  std::int64_t exponent = 0;
  for (; j < text.size() && IsDigit(text[j]); ++j) {
    exponent = std::min(exponent * 10 + (text[j] - u'0'), kExponentCap);
  }
  span.exponent = negativeExponent ? -exponent : exponent;
  span.end = j;
  return span;
}

// The decimal order of magnitude of a non-zero mantissa (3 for "1234.5", -2 for "0.012").
std::int64_t OrderOfMagnitude(std::u16string_view mantissa) {
  const std::size_t point = std::min(mantissa.find(u'.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of(u"0.");
  if (first < point) {
    return static_cast<std::int64_t>(point - first) - 1;
  }
  return -static_cast<std::int64_t>(first - point);
}

// A magnitude's decimal digits, kept in front of a spare place for a carry into a new leading
// digit.
struct ScaledDigits {
  std::array<char, kMaxScaledDigits> digits;
  std::size_t first = 1;  // where the digits begin: 0 once a carry took the spare place
  std::size_t count = 0;
  int exponent = 0;  // of the first digit

  std::string_view Whole() const { return {digits.data() + first, count}; }
};

// The shortest digits that read back as `magnitude`, from to_chars' d[.ddd]e±x.
ScaledDigits ShortestDigits(double magnitude) {
  char buffer[32];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  ScaledDigits scaled;
  const char* c = buffer;
  for (; *c != 'e'; ++c) {
    if (*c != '.') {
      scaled.digits[scaled.first + scaled.count++] = *c;
    }
  }
  std::from_chars(c + (c[1] == '+' ? 2 : 1), written.ptr, scaled.exponent);
  return scaled;
}

// Makes the digits those of the magnitude times 10^decimals as a whole number: the digits down to
// the last decimal, rounded half away from zero on the next one. False when a non-zero magnitude
// rounds to 0.
bool RoundToDecimals(ScaledDigits& scaled, int decimals) {
  const long kept = static_cast<long>(scaled.exponent) + decimals + 1;
  const std::size_t size = kept > 0 ? static_cast<std::size_t>(kept) : 0;
  const char next = size < scaled.count ? scaled.digits[scaled.first + size] : '0';
  const bool roundUp = kept >= 0 && next >= '5';
  char* const first = scaled.digits.data() + scaled.first;
  std::fill(first + std::min(size, scaled.count), first + size, '0');
  scaled.count = size;
  if (roundUp) {
    std::size_t digit = size;
    while (digit > 0 && first[digit - 1] == '9') {
      first[--digit] = '0';
    }
    if (digit == 0) {
      --scaled.first;
      ++scaled.count;
      scaled.digits[scaled.first] = '1';
    } else {
      ++first[digit - 1];
    }
  }
  // A non-zero magnitude's digits start with a non-zero one; only rounding away leaves nothing.
  return size > 0 || roundUp;
}

// Sign, whole digits (at least one), separator, and the decimals padded with leading zeros, from
// the value times 10^decimals as whole digits.
std::u16string FixedText(bool negative, std::string_view scaled, int decimals,
                         std::u16string_view separator) {
  const std::size_t fraction = static_cast<std::size_t>(decimals);
  const std::size_t wholeDigits = scaled.size() > fraction ? scaled.size() - fraction : 0;
  const std::size_t padding = fraction - (scaled.size() - wholeDigits);
  const std::size_t fractionPart = fraction > 0 ? separator.size() + fraction : 0;
  std::u16string text(negative + std::max<std::size_t>(wholeDigits, 1) + fractionPart, u'0');
  char16_t* out = text.data();
  if (negative) {
    *out++ = u'-';
  }
  if (wholeDigits == 0) {
    ++out;  // the one whole digit is the zero already there
  } else {
    out = std::copy(scaled.begin(), scaled.begin() + wholeDigits, out);
  }
  if (fraction > 0) {
    out = std::copy(separator.begin(), separator.end(), out) + padding;
    std::copy(scaled.begin() + wholeDigits, scaled.end(), out);
  }
  return text;
}

constexpr double kLeastInScientificForm = 1e9;
constexpr int kScientificDecimals = 3;  // after the first of four significant digits

std::u16string Superscript(int number) {
  static constexpr char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  const std::u16string digits = WholeNumber(number);
  std::u16string text;
  for (const char16_t c : digits) {
    text += c == u'-' ? u'⁻' : kDigits[c - u'0'];
  }
  return text;
}

// "2,214 × 10¹⁰²", from to_chars' own rounding to four significant digits.
std::u16string Scientific(double value, std::u16string_view separator) {
  char buffer[32];
  const std::to_chars_result written = std::to_chars(
      buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kScientificDecimals);
  const std::string text(buffer, written.ptr);
  const std::size_t e = text.find('e');
  std::u16string mantissa;
  for (const char c : text.substr(0, e)) {
    if (c == '.') {
      mantissa += separator;
    } else {
      mantissa += static_cast<char16_t>(c);
    }
  }
  return mantissa + u" × 10" + Superscript(std::stoi(text.substr(e + 1)));
}

// The fixed text, or where it would mislead the readable form in its place.
struct ReadableText {
  std::u16string text;
  bool fixed;
};

ReadableText Readable(double value, int decimals, std::u16string_view separator) {
  if (std::fabs(value) >= kLeastInScientificForm) {
    return {Scientific(value, separator), false};
  }
  std::u16string text = FormatFixed(value, decimals, separator);
  if (!ShowsAsZero(text) || value == 0) {
    return {text, true};
  }
  // The least it shows: a 1 in the last decimal.
  std::u16string least = FormatFixed(0, decimals, separator);
  least.back() = u'1';
  return {value > 0 ? u"< " + least : u"> -" + least, false};
}

}  // namespace

double LeadingNumber(std::u16string_view text) {
  const NumberSpan span = Scan(text);
  if (!span.hasDigit) {
    return 0;
  }
  // Everything scanned is ASCII; from_chars wants no sign and ignores the locale.
  const std::u16string_view unsignedText =
      text.substr(span.mantissaBegin, span.end - span.mantissaBegin);
  std::string ascii(unsignedText.size(), '\0');
  std::transform(unsignedText.begin(), unsignedText.end(), ascii.begin(),
                 [](char16_t c) { return static_cast<char>(c); });

  double value = 0;
  const char* const asciiEnd = ascii.data() + ascii.size();
  const auto [last, error] = std::from_chars(ascii.data(), asciiEnd, value);
  assert(last == asciiEnd);
  if (error == std::errc::result_out_of_range) {
    const std::u16string_view mantissa =
        text.substr(span.mantissaBegin, span.mantissaEnd - span.mantissaBegin);
    const bool tooLarge = OrderOfMagnitude(mantissa) + span.exponent > 0;
    value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return span.negative ? -value : value;
}

std::u16string FormatFixed(double value, int decimals, std::u16string_view separator) {
  assert(std::isfinite(value) && decimals >= 0 && decimals <= kMaxDecimals);
  ScaledDigits scaled = ShortestDigits(std::fabs(value));
  const bool negative = RoundToDecimals(scaled, decimals) && value < 0;
  return FixedText(negative, scaled.Whole(), decimals, separator);
}

std::u16string FormatReadable(double value, int decimals, std::u16string_view separator) {
  return Readable(value, decimals, separator).text;
}

std::u16string FormatTrimmed(double value, int decimals, std::u16string_view separator) {
  ReadableText readable = Readable(value, decimals, separator);
  std::u16string& text = readable.text;
  if (!readable.fixed || decimals == 0) {
    return text;
  }
  const std::size_t decimalsBegin = text.size() - static_cast<std::size_t>(decimals);
  std::size_t end = text.size();
  while (end > decimalsBegin && text[end - 1] == u'0') {
    --end;
  }
  if (end == decimalsBegin) {
    end -= separator.size();
  }
  text.resize(end);
  return text;
}

bool ShowsAsZero(std::u16string_view text) {
  return std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= u'1' && c <= u'9'; });
}

std::u16string WholeNumber(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace zendaro
