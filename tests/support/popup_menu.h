#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace zendaro {

// What one popup menu offered: each item's text (submenus' items included), with the keys it
// shows after a tab as Qt's own items write them, and whether it could be chosen.
using MenuItems = std::map<QString, bool>;

inline QString Shown(const QAction& action) {
  if (action.shortcut().isEmpty() || !action.isShortcutVisibleInContextMenu()) {
    return action.text();
  }
  return action.text() + '\t' + action.shortcut().toString(QKeySequence::NativeText);
}

// Runs `open`, which opens a popup menu and waits in it, notes the menu's items, triggers the
// one with the text `choose` (if any; keys left out), closes the menu and waits for the focus to
// come back where there was one.
inline MenuItems InPopupMenu(const std::function<void()>& open, const QString& choose = {}) {
  MenuItems items;
  QTimer timer;
  // Where no window is active (no window manager), the platform activates no menu either.
  const bool activated = QGuiApplication::focusWindow() != nullptr;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Until the platform's activation of the menu has arrived: arriving after the menu is gone,
    // it would leave no window active, and the window's keys dead for the rest of the test.
    if (menu == nullptr || (activated && QGuiApplication::focusWindow() != menu->windowHandle())) {
      return;
    }
    timer.stop();
    QAction* chosen = nullptr;
    const std::function<void(QMenu*)> walk = [&](QMenu* level) {
      for (QAction* action : level->actions()) {
        items[Shown(*action)] = action->isEnabled();
        if (action->text() == choose) {
          chosen = action;
        }
        if (action->menu() != nullptr) {
          walk(action->menu());
        }
      }
    };
    walk(menu);
    menu->close();
    if (chosen != nullptr) {
      chosen->trigger();
    }
  });
  // A compositor may dismiss a popup before it could be read, as it does when no input grab
  // backs it; the user would open it again.
  constexpr int kAttempts = 5;
  QWidget* focused = QApplication::focusWidget();
  for (int attempt = 0; attempt < kAttempts && items.empty(); ++attempt) {
    timer.start(5);
    open();
  }
  // Closing the menu gives the window back its focus, but not always at once, and on Qt 6.8's
  // offscreen platform not always at all: then the window asks for its activation again.
  if (focused != nullptr) {
    if (QApplication::focusWidget() == nullptr) {
      focused->window()->activateWindow();
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
  }
  return items;
}

}  // namespace zendaro
