#pragma once

#include <QObject>
#include <functional>

namespace zendaro {

// Runs `work` behind the repaints asked for before it: posted as Qt posts a repaint, at the lowest
// priority, which the event loop delivers in the order posted. What a compute changes on screen
// is painted first, and the work that follows it waits no longer than that. Dropped, unrun, where
// `owner` ends first.
void AfterRepaint(QObject& owner, std::function<void()> work);

}  // namespace zendaro
