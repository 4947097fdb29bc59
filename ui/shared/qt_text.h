#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace zendaro {

// The model's texts and Qt's are both UTF-16: these copy code units, one for one.
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Names from the layout tables, which are plain ASCII.
inline QString FromAscii(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16String(QStringView text) {
  return std::u16string(text.utf16(), static_cast<std::size_t>(text.size()));
}

}  // namespace zendaro
