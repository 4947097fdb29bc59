#pragma once

#include <QSettings>
#include <memory>

namespace zendaro {

// What the user chose, kept between runs in the user's config folder
// (XDG_CONFIG_HOME/zendaro/dimensioni-zendaro.conf).
std::unique_ptr<QSettings> UserSettings();

}  // namespace zendaro
