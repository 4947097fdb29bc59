#include "result_copying.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolTip>
#include <array>
#include <map>

#include "qt_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

const QString kCopy = QStringLiteral("Copia");
const QString kCopyAll = QStringLiteral("Copia tutti i risultati");
const QKeySequence kCopyAllKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
constexpr std::array kFocusTaking = {Control::Text1,   Control::Text2,   Control::Text3,
                                     Control::Option1, Control::Option3, Control::Command1};

void ToClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
}

void CopyAll(const Form1Model& model, const Form1& form) {
  const std::u16string text = AllResultsText(model, form);
  if (!text.empty()) {
    ToClipboard(ToQString(text));
  }
}

// The item shows the key that does the same from the window. Its menu lives only while open,
// when the window's keys are not live, so the key is never bound twice in the window, which Qt
// would treat as ambiguous and ignore.
void ShowKeys(QAction* action, const QKeySequence& keys) {
  action->setShortcut(keys);
  action->setShortcutVisibleInContextMenu(true);
}

void AddCopyAll(QMenu& menu, const Form1Model& model, const Form1& form) {
  QAction* copyAll = menu.addAction(kCopyAll, &menu, [&model, &form] { CopyAll(model, form); });
  copyAll->setEnabled(!AllResultsText(model, form).empty());
  ShowKeys(copyAll, kCopyAllKeys);
}

bool FocusHasSelection() {
  const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
  return edit != nullptr && edit->hasSelectedText();
}

class ResultBoxes : public QObject {
 public:
  ResultBoxes(Form1Window& window, const Form1Model& model, const Form1& form)
      : QObject(&window), model_(model), form_(form) {
    for (Control box : kResultBoxes) {
      auto* label = static_cast<QLabel*>(window.WidgetOf(box));
      label->setTextInteractionFlags(Qt::TextSelectableByMouse);
      label->setFocusPolicy(Qt::NoFocus);  // selectable text would otherwise take clicks' focus
      label->installEventFilter(this);
      boxes_[label] = box;
    }
    // Ctrl+C is caught on the controls that take the focus, not bound in the window: a binding
    // would hide the key from the entries' own menus.
    for (Control control : kFocusTaking) {
      window.WidgetOf(control)->installEventFilter(this);
    }
    // A compute or a change of mode leaves no selection behind, even of a value that stays.
    connect(static_cast<QAbstractButton*>(window.WidgetOf(Control::Command1)),
            &QAbstractButton::clicked, this, [this] { SelectOnly(nullptr); });
    for (Control option : {Control::Option1, Control::Option3}) {
      connect(static_cast<QAbstractButton*>(window.WidgetOf(option)), &QAbstractButton::toggled,
              this, [this] { SelectOnly(nullptr); });
    }
    auto* copyAll = new QShortcut(kCopyAllKeys, &window);
    connect(copyAll, &QShortcut::activated, this, [this] { CopyAll(model_, form_); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr) {
      return event->type() == QEvent::KeyPress &&
             CopiedSelection(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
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
      case QEvent::ContextMenu:
        ShowMenu(label, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::ToolTip:
        ShowDetails(label, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
      default:
        return false;
    }
  }

 private:
  // Ctrl+C on a control with no selection of its own takes the result box's, if any.
  bool CopiedSelection(const QWidget* control, const QKeyEvent* key) const {
    const auto* entry = qobject_cast<const QLineEdit*>(control);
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
    for (const auto& [label, box] : boxes_) {
      if (label != keep && label->hasSelectedText()) {
        label->setSelection(0, 0);
      }
    }
  }

  QLabel* Selected() const {
    for (const auto& [label, box] : boxes_) {
      if (label->hasSelectedText()) {
        return label;
      }
    }
    return nullptr;
  }

  void ShowMenu(QLabel* label, QPoint where) {
    QMenu menu(label);
    const bool selected = label->hasSelectedText();
    const QString value = selected ? label->selectedText() : label->text();
    QAction* copy = menu.addAction(kCopy, &menu, [value] { ToClipboard(value); });
    copy->setEnabled(!value.isEmpty());
    // Ctrl+C does the same only while this box holds the selection and the focus has none.
    if (selected && !FocusHasSelection()) {
      ShowKeys(copy, QKeySequence::Copy);
    }
    AddCopyAll(menu, model_, form_);
    menu.exec(where);
  }

  void ShowDetails(QLabel* label, QPoint where) {
    const QString details = ToQString(ResultDetails(boxes_.at(label), model_, form_));
    if (details.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(where, details, label);
    }
  }

  const Form1Model& model_;
  const Form1& form_;
  std::map<QLabel*, Control> boxes_;
};

}  // namespace

void OfferResultCopying(Form1Window& window, const Form1Model& model, const Form1& form) {
  new ResultBoxes(window, model, form);
}

void AddResultCopyItems(QMenu& menu, const Form1Model& model, const Form1& form) {
  for (Control box : kResultBoxes) {
    if (!model.Visible(box)) {
      continue;
    }
    const QString value = ToQString(model.Caption(box));
    QAction* copy = menu.addAction(kCopy + u' ' + ToQString(ResultName(box)), &menu,
                                   [value] { ToClipboard(value); });
    copy->setEnabled(!value.isEmpty());
  }
  AddCopyAll(menu, model, form);
}

}  // namespace zendaro
