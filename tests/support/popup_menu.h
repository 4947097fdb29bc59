#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <map>

namespace zendaro {

// What one popup menu offered: each item's text (submenus' items included) and whether it could
// be chosen.
using MenuItems = std::map<QString, bool>;

// Runs `open`, which opens a popup menu and waits in it, notes the menu's items, triggers the
// one with the text `choose` (if any) and closes the menu.
inline MenuItems InPopupMenu(const std::function<void()>& open, const QString& choose = {}) {
  MenuItems items;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return;
    }
    timer.stop();
    QAction* chosen = nullptr;
    const std::function<void(QMenu*)> walk = [&](QMenu* level) {
      for (QAction* action : level->actions()) {
        items[action->text()] = action->isEnabled();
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
  timer.start(5);
  open();
  return items;
}

}  // namespace zendaro
