#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "compute_record.h"
#include "known_desktops.h"

namespace zendaro {

// The rows of the list as a table: each cell's text, and the value it sorts by under SortRole;
// each row headed by its screen's label, each column by its title.
class ScreensTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int SortRole = Qt::UserRole;

  ScreensTableModel(std::u16string separator, QObject* parent);

  void SetRows(std::vector<ComputeRecord> rows);
  void SetDesktop(const KnownDesktop& desktop);
  const std::vector<ComputeRecord>& Rows() const { return rows_; }
  const KnownDesktop& Desktop() const { return *desktop_; }
  const std::u16string& Separator() const { return separator_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ComputeRecord> rows_;
  const KnownDesktop* desktop_;
  std::u16string separator_;
};

}  // namespace zendaro
