#pragma once

#include <QAction>
#include <QWidget>

#include "results_on_screen.h"

namespace zendaro {

// "Altri dati": a window of its own, beside the main one, with every figure worked out about the
// results on screen, each a caption and a read-only text the Tab key reaches and Ctrl+C copies.
// Escape and Ctrl+W close it. It belongs to the main window and ends with it.
class MoreFiguresWindow : public QWidget {
  // Its class name is how assistive technology knows it for a window.
  Q_OBJECT

 public:
  MoreFiguresWindow(const ResultsOnScreen& results, QWidget& beside);

  // Writes the figures again from the results on screen, now or when it next opens; connected
  // to each change of them.
  void Follow();
  // Shows the window beside the main one the first time, then raises it where it is, and
  // activates it.
  void Open();
  // "Altri dati" with its key, Ctrl+I, live wherever the focus is in the main window, for the
  // menus to show too.
  QAction* OpenAction() const { return open_; }

 private:
  void Rebuild();
  void Grow();
  QSize Wanted() const;
  int RoomBeside() const;
  void PlaceBeside();

  const ResultsOnScreen& results_;
  QWidget& beside_;
  QWidget* face_;
  QWidget* sheet_ = nullptr;
  QAction* open_;
  bool placed_ = false;
  bool stale_ = true;  // the figures shown are not those on screen any more
};

}  // namespace zendaro
