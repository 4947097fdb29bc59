/*
 * Answers each tooltip request on a result box with details worked out from the results at that
 * moment, so a new compute needs no update here. Each filter belongs to its label, while the model
 * has to outlive them.
 */
#include "result_tooltips.h"

#include <QHelpEvent>
#include <QToolTip>

#include "qt_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

class ResultTooltip : public QObject {
 public:
  ResultTooltip(const ResultHandle& result, const Form1Model& model)
      : QObject(result.label), result_(result), model_(model) {
    result.label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) {
      return false;
    }
    const QString details = ToQString(ResultDetails(result_.control, model_.Results()));
    if (details.isEmpty()) {
      // With nothing to tell, a tooltip still showing is taken away.
      QToolTip::hideText();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), details, result_.label);
    }
    // Handled in both cases, so the label does not show a tooltip of its own.
    return true;
  }

 private:
  ResultHandle result_;
  const Form1Model& model_;
};

}  // namespace

void ShowResultDetailsInTooltips(const Form1Controls& controls, const Form1Model& model) {
  for (const ResultHandle& result : controls.results) {
    new ResultTooltip(result, model);
  }
}

}  // namespace zendaro
