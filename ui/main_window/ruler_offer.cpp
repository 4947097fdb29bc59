#include "ruler_offer.h"

#include "ruler_window.h"

namespace zendaro {

void OfferRuler(Form1Window& window, const ResultsOnScreen& results, std::u16string separator) {
  const Form1Controls& controls = window.Controls();
  auto* ruler = new RulerWindow(results, std::move(separator), window, window.Actions(),
                                {controls.Entry(Control::Text1), controls.Entry(Control::Text2),
                                 controls.Entry(Control::Text3)});
  QObject::connect(window.Actions().ruler, &QAction::triggered, ruler, &RulerWindow::Open);
  QObject::connect(&window, &Form1Window::resultsChanged, ruler, &RulerWindow::Follow);
}

}  // namespace zendaro
