#pragma once

#include <QMenu>

#include "form1_controls.h"
#include "form1_model.h"
#include "window_actions.h"

namespace zendaro {

// Lets the user take the results away: a result box's right-click menu copies its selection or
// else its whole value; the window action copies all results, where there are any.
void OfferResultCopying(const Form1Controls& controls, const Form1Model& model,
                        const WindowActions& actions);

// Keeps "Copia tutti i risultati" enabled only while there are results on screen; called on each
// change of them.
void FollowResultsOnScreen(const WindowActions& actions, const Form1Model& model);

// Adds to a control's menu one item per result box on screen ("Copia b", ...), which copies its
// whole value, then the window actions; what has nothing to copy is disabled. The result boxes
// take no keyboard focus, so this is how the keyboard reaches them.
void AddResultCopyItems(QMenu& menu, const Form1Model& model, const WindowActions& actions);

}  // namespace zendaro
