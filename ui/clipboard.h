#pragma once

#include <QString>

namespace zendaro {

// Everything the program copies goes through here.
void ToClipboard(const QString& text);

}  // namespace zendaro
