#pragma once

#include <QAction>
#include <QLabel>
#include <QString>
#include <optional>

#include "visible_boundaries.h"
#include "window_actions.h"

namespace zendaro {

// A figure's value in "Altri dati", selectable as a text box's. Where the box is too narrow for
// it, the value is cut with "…" and told whole in its tooltip and to a screen reader. Ctrl+C
// copies the selection, or the whole value where nothing is selected; a selection that reaches
// the "…" copies the value to its end. Its menu is a text box's, then copying all results.
class ValueBox : public OutlinedLineEdit {
 public:
  // At least as wide as the whole value and a little room, until given a narrower minimum.
  ValueBox(const QString& value, const WindowActions& actions, QWidget* parent);

  // Shows another value, with the minimum width a box made for it would have.
  void SetValue(const QString& value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowWhatFits();
  int WholeValueWidth() const;
  QString Copied() const;

  QString value_;
  WindowActions actions_;
};

// A figure's value told as a sentence, which wraps within its column rather than being cut: no
// narrower than its longest word, it gives no column its width. The Tab key reaches it, a screen
// reader reads it by its figure's name, with the value as its description; Ctrl+C and its menu
// copy as a ValueBox's.
class WrappedValueBox : public QLabel {
  Q_OBJECT

 public:
  WrappedValueBox(const QString& value, const WindowActions& actions, QWidget* parent);

  void SetValue(const QString& value);

  // Its longest word across, a line down: measured once for each text and font, where a label
  // lays its text out at several widths each time it is asked.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString Copied() const;

  WindowActions actions_;
  mutable std::optional<QSize> least_;
};

}  // namespace zendaro
