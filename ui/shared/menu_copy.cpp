/*
 * Gives menus an entry that puts a given text on the clipboard, either by rewiring the one Qt made
 * or by adding a new one. The lambdas hold their own copy of the text, so it may end before the
 * menu does.
 */
#include "menu_copy.h"

#include <QAction>
#include <QKeySequence>

#include "clipboard.h"

namespace zendaro {

namespace {

const QString kCopy = QStringLiteral("Copia");

// Qt names the action where it does (6.5 on), and writes its key after a tab everywhere.
QAction* CopyAction(const QMenu& menu) {
  const QString key =
      QLatin1Char('\t') + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
  for (QAction* action : menu.actions()) {
    if (action->objectName() == QLatin1String("edit-copy") || action->text().endsWith(key)) {
      return action;
    }
  }
  return nullptr;
}

QAction* AddCopying(QMenu& menu, const QString& caption, const QString& text) {
  QAction* copy = menu.addAction(caption, &menu, [text] { ToClipboard(text); });
  copy->setEnabled(!text.isEmpty());
  return copy;
}

}  // namespace

void CopyInStandardMenu(QMenu& menu, const QString& text) {
  QAction* copy = CopyAction(menu);
  // A standard menu without a copy entry is left as it is.
  if (copy == nullptr) {
    return;
  }
  // Without this, Qt's own copying of the selection would still run on the same trigger.
  copy->disconnect();
  QObject::connect(copy, &QAction::triggered, &menu, [text] { ToClipboard(text); });
  copy->setEnabled(!text.isEmpty());
}

void AddCopyItem(QMenu& menu, const QString& text, bool showKey) {
  QAction* copy = AddCopying(menu, kCopy, text);
  if (showKey) {
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutVisibleInContextMenu(true);
  }
}

void AddCopyItemOf(QMenu& menu, const QString& name, const QString& text) {
  AddCopying(menu, kCopy + u' ' + name, text);
}

}  // namespace zendaro
