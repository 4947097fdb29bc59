/*
 * Serves the compared screens to Qt's views, working out each cell and title when asked from the
 * stored row, the desktop and the separator. As no cell is stored, a change of desktop only has to
 * be announced, while new rows reset the whole model.
 */
#include "screens_table_model.h"

#include "compared_screens_table.h"
#include "qt_text.h"

namespace zendaro {

// Starting from the first known desktop keeps desktop_ from ever being null; the list of desktops
// must not be empty.
ScreensTableModel::ScreensTableModel(std::u16string separator, QObject* parent)
    : QAbstractTableModel(parent),
      desktop_(&KnownDesktops().front()),
      separator_(std::move(separator)) {}

// The reset makes views drop their selection and current row, and references into Rows() end here;
// a caller that needs them copies first.
void ScreensTableModel::SetRows(std::vector<ComputeRecord> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// The same rows, other cells: the selection and the current row stay.
void ScreensTableModel::SetDesktop(const KnownDesktop& desktop) {
  // Only the address is kept, so `desktop` must outlive its use here.
  desktop_ = &desktop;
  const int last = columnCount() - 1;
  emit headerDataChanged(Qt::Horizontal, 0, last);
  // With no rows the last index would be row -1, which is invalid; the titles change even so.
  if (!rows_.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, last));
  }
}

int ScreensTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells in a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScreensTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kScreenColumns.size());
}

QVariant ScreensTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) {
    return {};
  }
  const ComputeRecord& row = rows_[static_cast<std::size_t>(index.row())];
  const ScreenColumn column = kScreenColumns[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(CellOf(row, column, *desktop_, separator_).text);
    case SortRole:
      return CellOf(row, column, *desktop_, separator_).order;
    case Qt::TextAlignmentRole:
      // These three columns align left, the others right.
      return column == ScreenColumn::Resolution || column == ScreenColumn::Workspace ||
                     column == ScreenColumn::Sharp
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ScreensTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) {
    return {};
  }
  if (orientation == Qt::Horizontal) {
    return ToQString(ColumnTitle(kScreenColumns[static_cast<std::size_t>(section)], *desktop_));
  }
  return ToQString(ScreenLabel(rows_[static_cast<std::size_t>(section)], separator_));
}

}  // namespace zendaro
