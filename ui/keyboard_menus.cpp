#include "keyboard_menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include "result_copying.h"

namespace zendaro {

namespace {

const QKeySequence kMenuKeys(Qt::SHIFT | Qt::Key_F10);

// Where and how Qt opens a menu for the Menu key: at the focused control's text cursor, or its
// middle when it has none.
void OpenFocusedMenu(const QWidget& window) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || focused->window() != &window || !focused->isEnabled()) {
    return;
  }
  const QPoint where = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, where, focused->mapToGlobal(where));
  QApplication::sendEvent(focused, &event);
}

// The option buttons and the compute button have no menu of their own.
void GiveResultCopyMenu(QWidget* widget, const Form1Model& model, QAction* moreFigures) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                   [widget, &model, moreFigures](QPoint where) {
                     QMenu menu(widget);
                     AddResultCopyItems(menu, model, moreFigures);
                     menu.exec(widget->mapToGlobal(where));
                   });
}

}  // namespace

void OpenMenusFromKeyboard(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                           QAction* moreFigures) {
  auto* menuKeys = new QShortcut(kMenuKeys, &window);
  QObject::connect(menuKeys, &QShortcut::activated, &window,
                   [&window] { OpenFocusedMenu(window); });
  for (const OptionHandle& option : controls.options) {
    GiveResultCopyMenu(option.button, model, moreFigures);
  }
  GiveResultCopyMenu(controls.command1, model, moreFigures);
}

}  // namespace zendaro
