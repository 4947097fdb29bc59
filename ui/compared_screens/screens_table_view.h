#pragma once

#include <QTableView>
#include <functional>

namespace zendaro {

// The table of the list: Ctrl+C copies and Delete removes what `copy` and `remove` say, and its
// menu, from the mouse or the keyboard, is what `menu` fills for the row it is opened on.
class ScreensTableView : public QTableView {
  Q_OBJECT

 public:
  explicit ScreensTableView(QWidget* parent) : QTableView(parent) {}

  std::function<void()> copy;
  std::function<void()> remove;
  std::function<void(QPoint globalWhere)> menu;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace zendaro
