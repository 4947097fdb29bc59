#pragma once

#include <QAction>
#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace zendaro {

// A small read-only table, as tall as its rows, named for a screen reader by its title. Tab reaches
// it as one control and the arrows its cells, which a screen reader reads with their column's
// title. Ctrl+C copies the line of each row selected, of every row where none is; its menu offers
// that and the window actions it is given.
class RangeTable : public QTableWidget {
  Q_OBJECT

 public:
  struct Row {
    QStringList cells;
    QString line;  // what is copied of it
  };

  RangeTable(const QString& title, const QStringList& columns, QWidget* parent);

  // Writes its rows anew; nothing stays selected.
  void Show(const std::vector<Row>& rows);
  // Where none is selected, every line.
  QString SelectedLines() const;
  void OfferInMenu(const QList<QAction*>& actions);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::vector<QString> lines_;
  QList<QAction*> menuActions_;
};

}  // namespace zendaro
