/*
 * Reads the system's locale, not the default one of the application.
 */
#include "regional.h"

#include <QLocale>

#include "qt_text.h"

namespace zendaro {

std::u16string RegionalDecimalSeparator() {
  return ToU16String(QLocale::system().decimalPoint());
}

}  // namespace zendaro
