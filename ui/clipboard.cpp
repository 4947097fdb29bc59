#include "clipboard.h"

#include <QApplication>
#include <QClipboard>

namespace zendaro {

void ToClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
}

}  // namespace zendaro
