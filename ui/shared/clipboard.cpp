#include "clipboard.h"

#include <QApplication>
#include <QClipboard>

namespace zendaro {

namespace {

// What is pasted elsewhere, into a spreadsheet or a search, holds plain spaces: the no-break ones
// only keep a unit on the line of its number on screen.
QString Plain(QString text) {
  return text.replace(QChar(0x00A0), u' ');
}

}  // namespace

void ToClipboard(const QString& text) {
  QApplication::clipboard()->setText(Plain(text));
}

void ToSelection(const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  if (clipboard->supportsSelection()) {
    clipboard->setText(Plain(text), QClipboard::Selection);
  }
}

}  // namespace zendaro
