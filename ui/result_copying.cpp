#include "result_copying.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QToolTip>
#include <map>

#include "qt_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

const QString kCopy = QStringLiteral("Copia");
const QString kCopyAll = QStringLiteral("Copia tutti i risultati");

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
    auto* copyAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &window);
    connect(copyAll, &QShortcut::activated, this, &ResultBoxes::CopyAll);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonDblClick && type != QEvent::ContextMenu &&
        type != QEvent::ToolTip) {
      return false;
    }
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr) {
      return false;
    }
    if (type == QEvent::MouseButtonDblClick) {
      label->setSelection(0, static_cast<int>(label->text().size()));
    } else if (type == QEvent::ContextMenu) {
      ShowMenu(label, static_cast<QContextMenuEvent*>(event)->globalPos());
    } else {
      ShowDetails(label, static_cast<QHelpEvent*>(event)->globalPos());
    }
    return true;
  }

 private:
  void ShowMenu(QLabel* label, QPoint where) {
    QMenu menu(label);
    QAction* copy = menu.addAction(kCopy, label,
                                   [label] { QApplication::clipboard()->setText(label->text()); });
    copy->setEnabled(!label->text().isEmpty());
    QAction* copyAll = menu.addAction(kCopyAll, this, &ResultBoxes::CopyAll);
    copyAll->setEnabled(!AllResultsText(model_, form_).empty());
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

  void CopyAll() {
    const std::u16string text = AllResultsText(model_, form_);
    if (!text.empty()) {
      QApplication::clipboard()->setText(ToQString(text));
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

}  // namespace zendaro
