/*
 * Opens the per-user settings store; each call makes a new QSettings that the caller owns.
 */
#include "user_settings.h"

namespace zendaro {

std::unique_ptr<QSettings> UserSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("zendaro"),
                                     QStringLiteral("dimensioni-zendaro"));
}

}  // namespace zendaro
