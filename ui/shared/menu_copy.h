#pragma once

#include <QMenu>
#include <QString>

namespace zendaro {

// Makes the "Copia" of a text box's standard menu copy `text` instead of the selection alone, and
// enabled wherever `text` holds something: what Ctrl+C copies there.
void CopyInStandardMenu(QMenu& menu, const QString& text);

// Adds a "Copia" that copies `text`, enabled wherever `text` holds something; `showKey` writes
// Ctrl+C beside it, for where that key copies the same.
void AddCopyItem(QMenu& menu, const QString& text, bool showKey);

// Adds "Copia `name`", for a menu that copies one of several things.
void AddCopyItemOf(QMenu& menu, const QString& name, const QString& text);

}  // namespace zendaro
