/*
 * Hands text to Qt's application clipboard, so a QApplication must exist first; the selection is
 * written only where supported.
 */
#include "clipboard.h"

#include <QApplication>
#include <QClipboard>

namespace zendaro {

void ToClipboard(const QString& text) {
  QApplication::clipboard()->setText(text);
}

void ToSelection(const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  if (clipboard->supportsSelection()) {
    clipboard->setText(text, QClipboard::Selection);
  }
}

}  // namespace zendaro
