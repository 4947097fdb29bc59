#pragma once

#include <QAction>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QTableWidget>
#include <map>
#include <vector>

#include "desktop_texts.h"
#include "window_actions.h"

namespace zendaro {

// The desktops' scales as one table: desktop, default scale, workspace, why, choices, a row a
// desktop and the one in use in bold; the rows of older releases only when asked. Its own height is
// that of all its rows at its width, so the window scrolls rather than the table. The Tab key
// reaches it as one control and the arrows its cells; a screen reader reads it row by row, each
// cell with its desktop's name and its column's title, and the focus on a cell only while the table
// has it. Ctrl+C copies the cells selected, hidden rows among them included, its menu that or all
// results.
class DesktopTable : public QTableWidget {
  Q_OBJECT

 public:
  DesktopTable(const std::vector<DesktopRow>& rows, const WindowActions& actions, QWidget* parent);

  // Writes the cells of as many rows anew, and sizes the columns and rows to them as a table made
  // for them would be; nothing stays selected.
  void Show(const std::vector<DesktopRow>& rows);
  // Shows the rows of older releases too, or hides them (AmongOlderReleases).
  void ShowOlderReleases(bool shown);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  int sizeHintForColumn(int column) const override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FitRows();
  void SizeShortColumns(QHeaderView::ResizeMode mode);
  QString SelectedText() const;
  int ShortColumnWidth(int column) const;
  int ShortColumnsWidth() const;
  QSize SizeWithLongColumns(int chars) const;
  std::vector<int> ColumnWidths(int width) const;
  std::vector<int> RowHeights(int width) const;
  std::vector<int> MeasureRows(int width) const;
  void Forget();
  void NoteOlderReleases(const std::vector<DesktopRow>& rows);
  void HideOlderReleases();

  WindowActions actions_;
  std::vector<bool> amongOlder_;  // by row
  bool olderShown_ = false;
  QPersistentModelIndex left_;  // the cell that had the focus when the table lost it
  // What measuring the cells found, kept until the cells or their font change: a layout asks for
  // the same sizes many times over, and each measure wraps every cell's text.
  mutable std::vector<int> shortColumns_;
  mutable std::map<int, std::vector<int>> rowHeights_;  // by the table's width
};

}  // namespace zendaro
