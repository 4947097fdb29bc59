#pragma once

#include <QMenu>
#include <QString>

namespace zendaro {

// Makes the "Copia" of a text box's standard menu copy `text` instead of the selection alone, and
// enabled wherever `text` holds something: what Ctrl+C copies there.
void CopyInStandardMenu(QMenu& menu, const QString& text);

}  // namespace zendaro
