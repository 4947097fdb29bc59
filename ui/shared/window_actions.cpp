/*
 * Creates the program's shared actions once and gives out plain pointers to them.
 * MakeWindowActions comes first; its result is then bound to a window, which makes the keys work
 * there, and put into controls' menus. Only close and quit are connected to something here.
 */
#include "window_actions.h"

#include <QApplication>
#include <QKeySequence>

#include "titles.h"

namespace zendaro {

namespace {

const QString kCopyAll = QStringLiteral("Copia tutti i risultati");
const QString kClose = QStringLiteral("Chiudi");
const QString kQuit = QStringLiteral("Esci");
const QString kOpenMenu = QStringLiteral("Menu");

// The desktop's own keys for what it has a standard key for, else `ours`.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QKeySequence& ours) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  return keys.isEmpty() ? QList{ours} : keys;
}

// The action is a child of `owner` and is deleted with it, so no pointer to it may be used after
// that.
QAction* NewAction(const QString& text, const QList<QKeySequence>& keys, QWidget& owner) {
  auto* action = new QAction(text, &owner);
  action->setShortcuts(keys);
  // Without this, some platforms leave the key out of context menus.
  action->setShortcutVisibleInContextMenu(true);
  return action;
}

}  // namespace

WindowActions MakeWindowActions(QWidget& mainWindow) {
  // Filled in by position, so the order has to follow the fields of WindowActions: two swapped
  // lines would still compile.
  const WindowActions actions{
      NewAction(kCopyAll, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, mainWindow),
      NewAction(MoreFiguresTitle(), {QKeySequence(Qt::CTRL | Qt::Key_I)}, mainWindow),
      NewAction(ComparedScreensTitle(), {QKeySequence(Qt::CTRL | Qt::Key_L)}, mainWindow),
      NewAction(ScaleRangesTitle(), {QKeySequence(Qt::CTRL | Qt::Key_D)}, mainWindow),
      NewAction(RulerTitle(), {QKeySequence(Qt::CTRL | Qt::Key_R)}, mainWindow),
      NewAction(kClose, KeysOf(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)),
                mainWindow),
      // Ctrl+Q as in other programs where the desktop's key bindings name no quit key.
      NewAction(kQuit, KeysOf(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)), mainWindow),
      NewAction(kOpenMenu, {QKeySequence(Qt::SHIFT | Qt::Key_F10)}, mainWindow),
  };
  // One action serves several windows, so the one to close is looked up when the key is pressed;
  // there is none while no window of the program is active.
  QObject::connect(actions.close, &QAction::triggered, [] {
    if (QWidget* window = QApplication::activeWindow()) {
      window->close();
    }
  });
  QObject::connect(actions.quit, &QAction::triggered, &mainWindow, &QWidget::close);
  return actions;
}

// An action's key works only in windows the action has been added to. Being a child of the main
// window is not enough, so that window needs this call too.
void BindWindowActions(QWidget& window, const WindowActions& actions) {
  window.addActions({actions.copyAll, actions.moreFigures, actions.comparedScreens,
                     actions.scaleRanges, actions.ruler, actions.close, actions.quit,
                     actions.openMenu});
}

// The menu only shows the actions and does not own them, so deleting it leaves them intact.
void AddWindowActions(QMenu& menu, const WindowActions& actions) {
  menu.addAction(actions.copyAll);
  menu.addAction(actions.moreFigures);
  menu.addAction(actions.comparedScreens);
  menu.addAction(actions.scaleRanges);
  menu.addAction(actions.ruler);
}

}  // namespace zendaro
