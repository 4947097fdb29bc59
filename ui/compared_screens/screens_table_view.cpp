#include "screens_table_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

namespace zendaro {

void ScreensTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && copy) {
    copy();
    return;
  }
  if (event->matches(QKeySequence::Delete) && remove) {
    remove();
    return;
  }
  QTableView::keyPressEvent(event);
}

// From the keyboard, on the current row, where the mouse would open it.
void ScreensTableView::contextMenuEvent(QContextMenuEvent* event) {
  if (!menu) {
    return;
  }
  if (event->reason() == QContextMenuEvent::Mouse) {
    menu(event->globalPos());
    return;
  }
  const QRect cell = visualRect(currentIndex());
  menu(viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint(0, 0)));
}

}  // namespace zendaro
