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

}  // namespace

void OpenMenusFromKeyboard(Form1Window& window, const Form1Model& model, const Form1& form) {
  auto* menuKeys = new QShortcut(kMenuKeys, &window);
  QObject::connect(menuKeys, &QShortcut::activated, &window,
                   [&window] { OpenFocusedMenu(window); });
  for (Control control : {Control::Option1, Control::Option3, Control::Command1}) {
    QWidget* widget = window.WidgetOf(control);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, &model, &form](QPoint where) {
                       QMenu menu(widget);
                       AddResultCopyItems(menu, model, form);
                       menu.exec(widget->mapToGlobal(where));
                     });
  }
}

}  // namespace zendaro
