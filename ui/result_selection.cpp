#include "result_selection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "clipboard.h"

namespace zendaro {

namespace {

class ResultSelection : public QObject {
 public:
  ResultSelection(QWidget& window, const Form1Controls& controls) : QObject(&window) {
    for (const ResultHandle& result : controls.results) {
      result.label->setTextInteractionFlags(Qt::TextSelectableByMouse);
      // Selectable text would otherwise take the focus on a click.
      result.label->setFocusPolicy(Qt::NoFocus);
      result.label->installEventFilter(this);
      labels_.push_back(result.label);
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
             CopiedSelection(qobject_cast<const QLineEdit*>(watched),
                             static_cast<QKeyEvent*>(event));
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
        return true;
      default:
        return false;
    }
  }

 private:
  // Ctrl+C on a control with no selection of its own takes the result box's, if any.
  bool CopiedSelection(const QLineEdit* entry, const QKeyEvent* key) const {
    const QLabel* selected = Selected();
    if (!key->matches(QKeySequence::Copy) || selected == nullptr ||
        (entry != nullptr && entry->hasSelectedText())) {
      return false;
    }
    ToClipboard(selected->selectedText());
    return true;
  }

  // Clears the selection of every box but `keep` (of all, with nullptr).
  void SelectOnly(const QLabel* keep) {
    for (QLabel* label : labels_) {
      if (label != keep && label->hasSelectedText()) {
        label->setSelection(0, 0);
      }
    }
  }

  QLabel* Selected() const {
    for (QLabel* label : labels_) {
      if (label->hasSelectedText()) {
        return label;
      }
    }
    return nullptr;
  }

  std::vector<QLabel*> labels_;
};

}  // namespace

void OfferResultSelection(QWidget& window, const Form1Controls& controls) {
  new ResultSelection(window, controls);
}

}  // namespace zendaro
