#include "ruler_offer.h"

#include "ruler_window.h"

namespace zendaro {

// Made at its first opening: the start does not pay for a window it may never show; it reads
// the results on screen as it opens.
void OfferRuler(Form1Window& window, const ResultsOnScreen& results, std::u16string separator) {
  QObject::connect(
      window.Actions().ruler, &QAction::triggered, &window,
      [&window, &results, separator = std::move(separator),
       ruler = static_cast<RulerWindow*>(nullptr)]() mutable {
        if (ruler == nullptr) {
          const Form1Controls& controls = window.Controls();
          ruler = new RulerWindow(results, separator, window, window.Actions(),
                                  {controls.Entry(Control::Text1), controls.Entry(Control::Text2),
                                   controls.Entry(Control::Text3)});
          QObject::connect(&window, &Form1Window::resultsChanged, ruler, &RulerWindow::Follow);
        }
        ruler->Open();
      });
}

}  // namespace zendaro
