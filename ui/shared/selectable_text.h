#pragma once

#include <QLabel>
#include <QString>

namespace zendaro {

// Gives a label whose text can be selected a new text, laid out at once: left to its paint, the
// label lays the text out as it paints and asks for a second paint of itself.
void SetSelectableText(QLabel& label, const QString& text);

}  // namespace zendaro
