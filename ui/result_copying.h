#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "form1_controls.h"
#include "form1_model.h"

namespace zendaro {

// Lets the user take the results away: a result box's right-click menu copies its selection
// or else its whole value, or all results; Ctrl+Shift+C copies all results from anywhere in the
// window. Each menu ends with `moreFigures`, which opens the window of further figures.
void OfferResultCopying(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                        QAction* moreFigures);

// Adds to a control's menu one item per result box on screen ("Copia b", ...), which copies its
// whole value, then "Copia tutti i risultati" and `moreFigures`; what has nothing to copy is
// disabled. The result boxes take no keyboard focus, so this is how the keyboard reaches them.
void AddResultCopyItems(QMenu& menu, const Form1Model& model, QAction* moreFigures);

}  // namespace zendaro
