/*
 * Offers the results for copying through each result box's menu, the copy-all action and items
 * added to other controls' menus. Values are read from the model when a menu opens or the action
 * fires, so they need no refreshing; only the action's enabled state has to be told of changes.
 */
#include "result_copying.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>

#include "clipboard.h"
#include "menu_copy.h"
#include "qt_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

// The cast gives null both with no focus and with the focus on something other than a line edit,
// so a focused button counts as having no selection.
bool FocusHasSelection() {
  const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
  return edit != nullptr && edit->hasSelectedText();
}

// A result box's own menu: its selection or else its whole value, then the window actions.
class ResultMenu : public QObject {
 public:
  // The label owns this object and deletes it; the model is held by reference and has to outlive
  // the label.
  ResultMenu(const ResultHandle& result, const Form1Model& model, const WindowActions& actions)
      : QObject(result.label), result_(result), model_(model), actions_(actions) {
    result.label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) {
      return false;
    }
    Show(static_cast<QContextMenuEvent*>(event)->globalPos());
    // Consumed, so that the label's own menu for selectable text does not open as well.
    return true;
  }

 private:
  void Show(QPoint where) {
    QMenu menu(result_.label);
    const bool selected = result_.label->hasSelectedText();
    const QString value = selected ? result_.label->selectedText()
                                   : ToQString(ResultValue(result_.control, model_.Results()));
    // Ctrl+C does the same only while this box holds the selection and the focus has none.
    AddCopyItem(menu, value, selected && !FocusHasSelection());
    AddWindowActions(menu, actions_);
    menu.exec(where);
  }

  ResultHandle result_;
  const Form1Model& model_;
  WindowActions actions_;
};

}  // namespace

void OfferResultCopying(const Form1Controls& controls, const Form1Model& model,
                        const WindowActions& actions) {
  for (const ResultHandle& result : controls.results) {
    new ResultMenu(result, model, actions);
  }
  QObject::connect(actions.copyAll, &QAction::triggered, actions.copyAll,
                   [&model] { ToClipboard(ToQString(AllResultsText(model.Results()))); });
  // Sets the starting state, as no change of results has called it yet.
  FollowResultsOnScreen(actions, model);
}

void FollowResultsOnScreen(const WindowActions& actions, const Form1Model& model) {
  actions.copyAll->setEnabled(model.Results().Shown() != nullptr);
}

void AddResultCopyItems(QMenu& menu, const Form1Model& model, const WindowActions& actions) {
  for (Control box : kResultBoxes) {
    // A box hidden in the current mode gets no item.
    if (!model.Visible(box)) {
      continue;
    }
    AddCopyItemOf(menu, ToQString(ResultName(box)), ToQString(ResultValue(box, model.Results())));
  }
  AddWindowActions(menu, actions);
}

}  // namespace zendaro
