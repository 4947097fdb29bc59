#include "keyboard_menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "result_copying.h"

namespace zendaro {

namespace {

// Where and how Qt opens a menu for the Menu key: at the focused control's text cursor, or its
// middle when it has none.
void OpenFocusedMenu() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) {
    return;
  }
  const QPoint where = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, where, focused->mapToGlobal(where));
  QApplication::sendEvent(focused, &event);
}

// The option buttons and the compute button have no menu of their own.
void GiveResultCopyMenu(QWidget* widget, const Form1Model& model, const WindowActions& actions) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                   [widget, &model, actions](QPoint where) {
                     QMenu menu(widget);
                     AddResultCopyItems(menu, model, actions);
                     menu.exec(widget->mapToGlobal(where));
                   });
}

}  // namespace

void OpenMenusFromKeyboard(const Form1Controls& controls, const Form1Model& model,
                           const WindowActions& actions) {
  QObject::connect(actions.openMenu, &QAction::triggered, actions.openMenu, OpenFocusedMenu);
  for (const OptionHandle& option : controls.options) {
    GiveResultCopyMenu(option.button, model, actions);
  }
  GiveResultCopyMenu(controls.command1, model, actions);
}

}  // namespace zendaro
