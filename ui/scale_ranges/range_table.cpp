/*
 * Fills a read-only table and measures it at its full height, leaving vertical scrolling to the
 * window around it. Show writes the cells and, in the same order, the lines to copy; SelectedLines
 * reads those back by row number, and the copy key and the context menu both take their text from
 * it. The size hints add up the header, rows and columns as they stand, so Show ends by telling
 * the layout to ask again.
 */
#include "range_table.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <set>

#include "clipboard.h"
#include "legible_selection.h"
#include "menu_copy.h"

namespace zendaro {

RangeTable::RangeTable(const QString& title, const QStringList& columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent) {
  setHorizontalHeaderLabels(columns);
  setAccessibleName(title);
  MakeSelectionLegible(*this);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setStretchLastSection(true);
  // The window scrolls, not the table: it is as tall as its rows.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RangeTable::Show(const std::vector<Row>& rows) {
  // Cleared first because setRowCount keeps the rows that still fit, and their selection would
  // pass to the new contents.
  clearSelection();
  setRowCount(static_cast<int>(rows.size()));
  lines_.clear();
  for (int row = 0; row < rowCount(); ++row) {
    const Row& shown = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < columnCount(); ++column) {
      auto* item = new QTableWidgetItem(shown.cells.value(column));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      setItem(row, column, item);
    }
    // A screen reader names a row by its first cell, as the header would show it.
    setVerticalHeaderItem(row, new QTableWidgetItem(shown.cells.value(0)));
    lines_.push_back(shown.line);
  }
  resizeRowsToContents();
  updateGeometry();
}

QString RangeTable::SelectedLines() const {
  // Whole rows are selected, so the indexes hold one entry per cell: rows 2 and 0 of a four-column
  // table give eight, which the set reduces to 0 and 2. The lines come out in table order,
  // whatever the order of selection.
  std::set<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
  }
  QStringList lines;
  for (int row = 0; row < rowCount(); ++row) {
    if (rows.empty() || rows.count(row) > 0) {
      lines.append(lines_[static_cast<std::size_t>(row)]);
    }
  }
  return lines.join(u'\n');
}

void RangeTable::OfferInMenu(const QList<QAction*>& actions) {
  menuActions_ = actions;
}

QSize RangeTable::sizeHint() const {
  int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
  for (int row = 0; row < rowCount(); ++row) {
    height += rowHeight(row);
  }
  int width = 2 * frameWidth();
  for (int column = 0; column < columnCount(); ++column) {
    width += std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
  }
  return {width, height};
}

QSize RangeTable::minimumSizeHint() const {
  return {QTableWidget::minimumSizeHint().width(), sizeHint().height()};
}

void RangeTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    ToClipboard(SelectedLines());
    // Returning here keeps the base class from answering the same key with the current cell's text
    // alone.
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void RangeTable::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  AddCopyItem(menu, SelectedLines(), true);
  menu.addSeparator();
  menu.addActions(menuActions_);
  menu.exec(event->globalPos());
}

}  // namespace zendaro
