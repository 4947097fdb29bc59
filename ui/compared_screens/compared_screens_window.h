#pragma once

#include <QComboBox>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "compute_record.h"
#include "screens_file.h"
#include "window_actions.h"

namespace zendaro {

class AllScreensDrawing;
class ScreensTableModel;
class ScreensTableView;

// "Schermi confrontati": a window of its own with every screen computed, kept between runs, as a
// table that sorts by any column and beside it all of them drawn to scale. Its rows are copied,
// exported as CSV, removed, emptied, or one put back into the main window's entries. The window
// actions' keys work here as in the main window; Escape closes it too. It belongs to the main
// window and ends with it.
class ComparedScreensWindow : public QWidget {
  Q_OBJECT

 public:
  ComparedScreensWindow(ScreensFile file, std::u16string separator, QWidget& mainWindow,
                        const WindowActions& actions, std::function<void(const Figures&)> putBack);

  // Adds the screen of a compute to the list, drawn bold.
  void Add(const Figures& screen);
  // Shows the window, or raises it where it is already open, and activates it.
  void Open();
  // Tells a problem with the file met before the window was made.
  void Tell(const QString& problem);

  // What the tests reach.
  ScreensTableView* Table() const { return table_; }
  AllScreensDrawing* Drawing() const { return drawing_; }
  QString Problem() const { return problem_->text(); }
  QString CopiedText() const;
  // Writes the rows as CSV to `path`; false, telling why in the window, where it cannot.
  bool ExportTo(const QString& path);
  void ChooseDesktop(const KnownDesktop& desktop);
  void RemoveSelected();
  void Empty();
  void PutBackCurrent();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Change(const std::function<bool(ComparedScreens&)>& change);
  void Show(const ScreensFile::Outcome& outcome);
  void BuildFace();
  void FillDesktops();
  void MakeCurrent(std::size_t row);
  void Redraw();
  void OpenMenu(QPoint where);
  void Export();
  std::vector<const ComputeRecord*> SelectedRows() const;
  std::optional<std::size_t> CurrentRow() const;

  ScreensFile file_;
  QWidget& mainWindow_;
  WindowActions actions_;
  std::function<void(const Figures&)> putBack_;
  ScreensTableModel* model_;
  QSortFilterProxyModel* sorted_;
  ScreensTableView* table_;
  AllScreensDrawing* drawing_;
  QComboBox* desktops_;
  QLabel* problem_;
  bool read_ = false;  // the file has been read since the program started
  bool desktopChosen_ = false;
};

}  // namespace zendaro
