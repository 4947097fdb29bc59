#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "range_table.h"
#include "results_on_screen.h"
#include "window_actions.h"

namespace zendaro {

// "Diagonali per ogni scala": for a resolution, the entries' or a common one, and a desktop or
// every one, a small table per desktop of the diagonals at which its default is each scale; below,
// the common resolutions and diagonals where a desktop's default is sharp with at least the
// workspace typed. The window actions' keys work here as in the other windows; Escape closes it.
// It belongs to the main window and ends with it.
class ScaleRangesWindow : public QWidget {
  // Its class name is how assistive technology knows it for a window.
  Q_OBJECT

 public:
  // Its diagonals written with `separator`, as the main window writes its results.
  ScaleRangesWindow(const ResultsOnScreen& results, std::u16string separator, QWidget& owner,
                    const WindowActions& actions);

  // Offers the resolution of the results on screen first, now or when it next opens; connected to
  // each change of them.
  void Follow();
  // Shows the window, or raises it where it is open already, and activates it.
  void Open();

 private:
  void FollowNow();
  QWidget* BuildChoices();
  QWidget* BuildFilter();
  void OfferResolutions();
  void ShowRanges();
  void ShowFilter();
  const KnownDesktop* ChosenDesktop() const;

  const ResultsOnScreen& results_;
  QList<QAction*> menuActions_;
  std::u16string separator_;
  QWidget* face_;
  QComboBox* resolution_;
  QComboBox* desktop_;
  QWidget* tables_;
  QLineEdit* workspace_;
  QLabel* filterNote_;
  RangeTable* filtered_;
  bool stale_ = true;  // the resolutions offered are not those of the results on screen
};

}  // namespace zendaro
