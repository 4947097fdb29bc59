#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace zendaro {

// The screen a test on two screens moves a window to, named by MOVE_TO: null where it names none
// of the screens here.
inline const QScreen* ScreenToMoveTo() {
  const QString to = qEnvironmentVariable("MOVE_TO");
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == to) {
      return screen;
    }
  }
  return nullptr;
}

}  // namespace zendaro
