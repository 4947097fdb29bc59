#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "form1_window.h"
#include "more_figures_window.h"

namespace zendaro {

// Open, "Altri dati" follows a compute once the main window has shown its results; false where it
// did not in time.
inline bool WaitForMoreFigures(Form1Window& window) {
  const auto* moreFigures = window.findChild<MoreFiguresWindow*>(QStringLiteral("MoreFigures"));
  return QTest::qWaitFor(
      [moreFigures] { return !moreFigures->isVisible() || moreFigures->ShowsResultsOnScreen(); });
}

// Whether "Altri dati", where open, followed it.
inline bool ComputeInWindow(Form1Window& window, const QString& diagonal, const QString& pixelsH,
                            const QString& pixelsV) {
  window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(diagonal);
  window.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(pixelsH);
  window.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(pixelsV);
  window.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
  // What follows a compute runs behind its repaint.
  QCoreApplication::sendPostedEvents();
  return WaitForMoreFigures(window);
}

// Active as its widgets see it: on X, QTest's wait for an active window can return before Qt has
// told the window's widgets, which a grab then draws in the inactive colours.
inline bool ActiveForItsWidgets(QWidget& window) {
  return QTest::qWaitFor([&window] { return window.isActiveWindow(); });
}

// "Altri dati" opened after two computes, so that it shows every figure and the drawing of both
// screens; null where it did not become the active window.
inline MoreFiguresWindow* OpenMoreFiguresAfterTwoComputes(Form1Window& window) {
  ComputeInWindow(window, QStringLiteral("27"), QStringLiteral("2560"), QStringLiteral("1440"));
  ComputeInWindow(window, QStringLiteral("32"), QStringLiteral("3840"), QStringLiteral("2160"));
  auto* moreFigures = window.findChild<MoreFiguresWindow*>(QStringLiteral("MoreFigures"));
  window.Actions().moreFigures->trigger();
  return ActiveForItsWidgets(*moreFigures) ? moreFigures : nullptr;
}

}  // namespace zendaro
