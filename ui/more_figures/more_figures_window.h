#pragma once

#include <QEvent>
#include <QWidget>
#include <memory>

#include "more_figures_sheet.h"
#include "results_on_screen.h"
#include "window_actions.h"

namespace zendaro {

class FigureSheet;

// "Altri dati": a window of its own, beside the main one, with every figure worked out about the
// results on screen, each a caption and a read-only text the Tab key reaches and Ctrl+C copies.
// The window actions' keys work here as in the main window; Escape closes it too. It belongs to
// the main window and ends with it.
class MoreFiguresWindow : public QWidget {
  // Its class name is how assistive technology knows it for a window.
  Q_OBJECT

 public:
  MoreFiguresWindow(const ResultsOnScreen& results, QWidget& beside, const WindowActions& actions);
  ~MoreFiguresWindow() override;

  // Writes the figures again from the results on screen, now or when it next opens; connected
  // to each change of them.
  void Follow();
  // Shows the window beside the main one, or raises it where it is when it is open already, and
  // activates it.
  void Open();
  // Whether the figures shown are those of the results on screen.
  bool ShowsResultsOnScreen() const;

 private:
  void FollowNow();
  bool Rebuild();
  void Align();
  void BuildSheet(const MoreFiguresSheet& sheet);
  void Fit();
  void KeepOnScreen();
  QSize Wanted() const;
  int RoomForFace() const;
  int RoomBeside() const;
  int ScrollBarWidth() const;
  void StandBeside();

  const ResultsOnScreen& results_;
  QWidget& beside_;
  QWidget* face_;
  std::unique_ptr<FigureSheet> sheet_;
  WindowActions actions_;
  bool stale_ = true;  // the figures shown are not those on screen any more
};

}  // namespace zendaro
