#pragma once

#include <QString>

namespace zendaro {

// The program's name as the user sees it: the window's caption and every message box's title.
inline QString ApplicationTitle() {
  return QStringLiteral("Dimensioni zendaro");
}

// The second window's caption, and the action's that opens it.
inline QString MoreFiguresTitle() {
  return QStringLiteral("Altri dati");
}

// The list of screens compared: its window's caption, and the action's that opens it.
inline QString ComparedScreensTitle() {
  return QStringLiteral("Schermi confrontati");
}

// The window of the diagonals at which each desktop's default is each scale, and its action's.
inline QString ScaleRangesTitle() {
  return QStringLiteral("Diagonali per ogni scala");
}

// The ruler's caption, and the action's that opens it.
inline QString RulerTitle() {
  return QStringLiteral("Righello");
}

}  // namespace zendaro
