#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zendaro {

// Reads the longest leading number of the text: an optional sign, digits with at most one point,
// then an optional exponent of e or E, an optional sign and at least one digit. The rest of the
// text is ignored; a leading part with no digit reads as 0. The point is the only decimal mark,
// whatever the locale. A value past the range of a double reads as an infinity, one too small
// to tell from zero as zero.
double LeadingNumber(std::u16string_view text);

// The value with exactly `decimals` decimals after `separator` and at least one digit before it,
// no grouping. Halfway values round away from zero, judged on the shortest decimal text that
// reads back as the same double; a value that rounds to zero has no sign. The value must be
// finite.
std::u16string FormatFixed(double value, int decimals, std::u16string_view separator);

// A finite value as people can read it at `decimals`: as FormatFixed, but a value not 0 that it
// would show as 0 is told as lying below the least it shows ("< 0,1", "> -0,1"), and one of ten
// whole digits or more in scientific form, to four significant digits ("2,214 × 10¹⁰²").
std::u16string FormatReadable(double value, int decimals, std::u16string_view separator);

// As FormatReadable, without the zeros that end the decimals of a fixed text, nor the separator
// when none is left ("100", "112,5", "174,86" at two decimals; "< 0,01", "1,000 × 10¹⁰⁰" as they
// are).
std::u16string FormatTrimmed(double value, int decimals, std::u16string_view separator);

// Whether a fixed text shows nothing but zeros ("0,00", "-0"), whatever the value behind it.
bool ShowsAsZero(std::u16string_view text);

// The decimal digits of a whole number, with a leading "-" when it is negative.
std::u16string WholeNumber(std::int64_t value);

}  // namespace zendaro
