#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace zendaro {

// Waits, for at most `timeout` milliseconds, until `window` draws the same on two grabs in a row:
// what it does in answer to a change of colours or of the active window has run its course.
inline bool DrawsSteadily(QWidget& window, int timeout = 5000) {
  QImage last;
  return QTest::qWaitFor(
      [&] {
        QCoreApplication::sendPostedEvents();
        const QImage now = window.grab().toImage();
        const bool same = now == last;
        last = now;
        return same;
      },
      timeout);
}

}  // namespace zendaro
