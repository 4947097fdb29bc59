#include "result_copying.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

#include "clipboard.h"
#include "qt_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

const QString kCopy = QStringLiteral("Copia");
const QString kCopyAll = QStringLiteral("Copia tutti i risultati");
const QKeySequence kCopyAllKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

void CopyAll(const Form1Model& model) {
  const std::u16string text = AllResultsText(model.Results());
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

// The window's own action, whose key is bound once, in the window, wherever it is shown.
void AddCopyAllAndMore(QMenu& menu, const Form1Model& model, QAction* moreFigures) {
  QAction* copyAll = menu.addAction(kCopyAll, &menu, [&model] { CopyAll(model); });
  copyAll->setEnabled(model.Results().Shown().has_value());
  ShowKeys(copyAll, kCopyAllKeys);
  menu.addAction(moreFigures);
}

// With no focus widget the cast gives null and the answer is false; a selection in anything but a
// QLineEdit does not count.
bool FocusHasSelection() {
  const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
  return edit != nullptr && edit->hasSelectedText();
}

// A result box's own menu: its selection or else its whole value, then all results.
class ResultMenu : public QObject {
 public:
  ResultMenu(QLabel* label, const Form1Model& model, QAction* moreFigures)
      : QObject(label), label_(label), model_(model), moreFigures_(moreFigures) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) {
      return false;
    }
    Show(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Consumed, so that the label's own context menu does not open as well.
    return true;
  }

 private:
  void Show(QPoint where) {
    QMenu menu(label_);
    const bool selected = label_->hasSelectedText();
    const QString value = selected ? label_->selectedText() : label_->text();
    QAction* copy = menu.addAction(kCopy, &menu, [value] { ToClipboard(value); });
    copy->setEnabled(!value.isEmpty());
    // Ctrl+C does the same only while this box holds the selection and the focus has none.
    if (selected && !FocusHasSelection()) {
      ShowKeys(copy, QKeySequence::Copy);
    }
    AddCopyAllAndMore(menu, model_, moreFigures_);
    menu.exec(where);
  }

  QLabel* label_;
  const Form1Model& model_;
  QAction* moreFigures_;
};

// The whole value a result box shows, or nothing.
QString ValueOf(Control box, const ResultsOnScreen& results) {
  if (!results.Shown()) {
    return {};
  }
  return ToQString(ResultCaption(box, *results.Shown(), results.Separator()).value_or(u""));
}

}  // namespace

void AddResultCopyItems(QMenu& menu, const Form1Model& model, QAction* moreFigures) {
  for (Control box : kResultBoxes) {
    if (!model.Visible(box)) {
      continue;
    }
    const QString value = ValueOf(box, model.Results());
    QAction* copy = menu.addAction(kCopy + u' ' + ToQString(ResultName(box)), &menu,
                                   [value] { ToClipboard(value); });
    copy->setEnabled(!value.isEmpty());
  }
  AddCopyAllAndMore(menu, model, moreFigures);
}

void OfferResultCopying(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                        QAction* moreFigures) {
  for (const ResultHandle& result : controls.results) {
    new ResultMenu(result.label, model, moreFigures);
  }
  auto* copyAll = new QShortcut(kCopyAllKeys, &window);
  QObject::connect(copyAll, &QShortcut::activated, &window, [&model] { CopyAll(model); });
}

}  // namespace zendaro
