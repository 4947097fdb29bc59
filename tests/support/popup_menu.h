#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zendaro {

// What one popup menu offered, in its order: each item's text (submenus' items after their
// submenu's), with the keys it shows after a tab as Qt's own items write them, and whether it
// could be chosen.
using MenuList = std::vector<std::pair<QString, bool>>;
// The same by text.
using MenuItems = std::map<QString, bool>;

inline QString Shown(const QAction& action) {
  if (action.shortcut().isEmpty() || !action.isShortcutVisibleInContextMenu()) {
    return action.text();
  }
  return action.text() + '\t' + action.shortcut().toString(QKeySequence::NativeText);
}

// Notes the items of the first popup menu shown while it lives, as it is shown, and triggers the
// item with the text `choose` (if any) as the menu closes, however it closes: as Qt does for the
// item a user clicks, once the menu is hidden.
class MenuWatch : public QObject {
 public:
  explicit MenuWatch(QString choose) : choose_(std::move(choose)) {
    QApplication::instance()->installEventFilter(this);
  }

  QMenu* Menu() const { return menu_; }
  const MenuList& Items() const { return items_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
      return false;
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || !menu->isWindow()) {
      return false;
    }
    if (event->type() == QEvent::Show && menu_ == nullptr) {
      menu_ = menu;
      Note(*menu);
    } else if (event->type() == QEvent::Hide && menu == menu_ && chosen_ != nullptr) {
      std::exchange(chosen_, nullptr)->trigger();
    }
    return false;
  }

 private:
  void Note(const QMenu& level) {
    for (QAction* action : level.actions()) {
      items_.emplace_back(Shown(*action), action->isEnabled());
      if (action->text() == choose_) {
        chosen_ = action;
      }
      if (action->menu() != nullptr) {
        Note(*action->menu());
      }
    }
  }

  QString choose_;
  QPointer<QMenu> menu_;
  QPointer<QAction> chosen_;
  MenuList items_;
};

// Runs `open`, which opens a popup menu and waits in it, notes the menu's items, triggers the
// one with the text `choose` (if any; keys left out), closes the menu and waits for the focus to
// come back where there was one.
// The items are noted as the menu is shown: where no input has come from the compositor yet (a
// headless one has no seat), Qt 6.11's Wayland platform maps no popup and closes it at once, while
// earlier ones mapped it as a window of its own. A user opens menus by a click or a key, which is
// input, and meets the popup.
inline MenuList InPopupMenuInOrder(const std::function<void()>& open, const QString& choose = {}) {
  MenuWatch watch(choose);
  // Where no window is active (no window manager), the platform activates no menu either.
  const bool activated = QGuiApplication::focusWindow() != nullptr;
  constexpr int kPatienceMs = 5000;
  QDeadlineTimer patience(kPatienceMs);
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QMenu* menu = watch.Menu();
    // Until the platform's activation of the menu has arrived: arriving after the menu is gone,
    // it would leave no window active, and the window's keys dead for the rest of the test.
    if (menu == nullptr || !menu->isVisible() ||
        (activated && QGuiApplication::focusWindow() != menu->windowHandle() &&
         !patience.hasExpired())) {
      return;
    }
    timer.stop();
    menu->close();
  });
  QWidget* focused = QApplication::focusWidget();
  timer.start(5);
  open();
  timer.stop();
  // Closing the menu gives the window back its focus, but not always at once, and on Qt 6.8's
  // offscreen platform not always at all: then the window asks for its activation again.
  if (focused != nullptr) {
    if (QApplication::focusWidget() == nullptr) {
      focused->window()->activateWindow();
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
  }
  return watch.Items();
}

inline MenuItems InPopupMenu(const std::function<void()>& open, const QString& choose = {}) {
  MenuItems items;
  for (const auto& [text, enabled] : InPopupMenuInOrder(open, choose)) {
    items[text] = enabled;
  }
  return items;
}

}  // namespace zendaro
