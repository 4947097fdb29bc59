#pragma once

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <string>

#include "calibration.h"
#include "results_on_screen.h"
#include "ruler_scale.h"
#include "true_scale.h"
#include "window_actions.h"

namespace zendaro {

// The main window's entries that the ruler fills with the true diagonal and this screen's counts.
struct DiagonalEntries {
  QLineEdit* diagonal;
  QLineEdit* pixelsH;
  QLineEdit* pixelsV;
};

// "Righello": the screen the main window is on at its true size, a scale across it and one down
// it, from this screen's pixels to the millimetre; and the true size of the screen once the bars
// are matched against something real, with its diagonal offered to the main window. The window
// actions' keys work here as in the main window; Escape closes it too. It belongs to the main
// window and ends with it.
class RulerWindow : public QWidget {
  // Its class name is how assistive technology knows it for a window.
  Q_OBJECT

 public:
  RulerWindow(const ResultsOnScreen& results, std::u16string separator, QWidget& mainWindow,
              const WindowActions& actions, DiagonalEntries entries);

  // Shows it over the screen the main window is on, drawn for that screen, and activates it.
  void Open();
  // Draws it again for the results on screen, whose compute may be this screen's; connected to
  // each change of them.
  void Follow();

  RulerScale* Across() const { return across_; }
  RulerScale* Down() const { return down_; }
  // What the scales were drawn from.
  const TrueScale& Scale() const { return scale_; }
  const ScreenReport& Screen() const { return screen_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void Refresh();
  void ResetBars();
  void ResetBar(RulerScale& scale);
  const QLineEdit& LengthOf(const RulerScale& scale) const;
  void LengthTyped(RulerScale& scale);
  void ShowTrueSize();
  std::optional<BarMatch> MatchOf(const RulerScale& scale) const;
  void ObjectChosen(int index);
  void UseDiagonal();

  const ResultsOnScreen& results_;
  std::u16string separator_;
  QWidget& mainWindow_;
  DiagonalEntries entries_;
  QLabel* source_;
  RulerScale* across_;
  RulerScale* down_;
  QComboBox* object_;
  QLineEdit* acrossLength_;
  QLineEdit* downLength_;
  QLabel* trueSize_;
  QPushButton* use_;
  ScreenReport screen_{};
  TrueScale scale_{ScaleSource::None, {0, 0}, SizeTrust::None};
  // Screen pixels to each of the window's device pixels: 1 unless the compositor scales it.
  double screenPerDevice_ = 1;
  std::optional<TrueSize> matched_;
  QString drawnFor_;  // the screen and scale factor the bars were last set for
};

}  // namespace zendaro
