#include "result_selection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "clipboard.h"

namespace zendaro {

namespace {

const QLabel* SelectedResult(const Form1Controls& controls) {
  for (const ResultHandle& result : controls.results) {
    if (result.label->hasSelectedText()) {
      return result.label;
    }
  }
  return nullptr;
}

class ResultSelection : public QObject {
 public:
  ResultSelection(QWidget& window, const Form1Controls& controls)
      : QObject(&window), controls_(controls) {
    for (const ResultHandle& result : controls.results) {
      result.label->setTextInteractionFlags(Qt::TextSelectableByMouse);
      // Selectable text would otherwise take the focus on a click.
      result.label->setFocusPolicy(Qt::NoFocus);
      result.label->installEventFilter(this);
    }
    // Ctrl+C is caught on the controls that take the focus, not bound in the window: a binding
    // would hide the key from the entries' own menus.
    for (QWidget* control : controls.FocusTaking()) {
      control->installEventFilter(this);
    }
    // A compute or a change of mode leaves no selection behind, even of a value that stays.
    connect(controls.command1, &QAbstractButton::clicked, this, [this] { SelectOnly(nullptr); });
    for (const OptionHandle& option : controls.options) {
      connect(option.button, &QAbstractButton::toggled, this, [this] { SelectOnly(nullptr); });
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr) {
      return event->type() == QEvent::KeyPress &&
             Copied(qobject_cast<const QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    }
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          SelectOnly(label);
        }
        return false;
      case QEvent::MouseButtonDblClick:
        SelectOnly(label);
        label->setSelection(0, static_cast<int>(label->text().size()));
        // As a drag over it would.
        ToSelection(label->text());
        return true;
      default:
        return false;
    }
  }

 private:
  // Ctrl+C on a control with no selection of its own takes the result box's, if any; in an entry
  // with neither, its whole text.
  bool Copied(const QLineEdit* entry, const QKeyEvent* key) const {
    if (!key->matches(QKeySequence::Copy) || (entry != nullptr && entry->hasSelectedText())) {
      return false;
    }
    if (entry != nullptr) {
      ToClipboard(CopiedFromEntry(controls_, *entry));
      return true;
    }
    const QLabel* selected = SelectedResult(controls_);
    if (selected == nullptr) {
      return false;
    }
    ToClipboard(selected->selectedText());
    return true;
  }

  // Clears the selection of every box but `keep` (of all, with nullptr).
  void SelectOnly(const QLabel* keep) {
    for (const ResultHandle& result : controls_.results) {
      if (result.label != keep && result.label->hasSelectedText()) {
        result.label->setSelection(0, 0);
      }
    }
  }

  const Form1Controls& controls_;
};

}  // namespace

void OfferResultSelection(QWidget& window, const Form1Controls& controls) {
  new ResultSelection(window, controls);
}

QString CopiedFromEntry(const Form1Controls& controls, const QLineEdit& entry) {
  if (entry.hasSelectedText()) {
    return entry.selectedText();
  }
  const QLabel* selected = SelectedResult(controls);
  return selected != nullptr ? selected->selectedText() : entry.text();
}

}  // namespace zendaro
