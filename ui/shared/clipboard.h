#pragma once

#include <QString>

namespace zendaro {

// Everything the program copies goes through here, with plain spaces where it shows no-break ones.
void ToClipboard(const QString& text);

// The X primary selection, which the middle button pastes, where the platform has one.
void ToSelection(const QString& text);

}  // namespace zendaro
