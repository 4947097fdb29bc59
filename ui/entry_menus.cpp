/*
 * Adds filling and copying items to the standard context menu of every text entry.
 * ExtendEntryMenus only connects the entries; ShowMenu builds a new menu at each request, so the
 * screen is read afresh every time it opens. The filling items write through Fill, so the text
 * reaches the model by the same textChanged signal as typing.
 */
#include "entry_menus.h"

#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <memory>

#include "number_text.h"
#include "qt_text.h"
#include "reported_screen_size.h"
#include "result_copying.h"
#include "screen_entries.h"

namespace zendaro {

namespace {

const QString kThisScreen = QStringLiteral("Questo schermo");
const QString kThisScreenPixelsOnly =
    QStringLiteral("Questo schermo (solo la risoluzione: la sua dimensione fisica non è nota)");
const QString kCommonResolutionsMenu = QStringLiteral("Risoluzioni comuni");

// Replaces the entry's text as typing over a selection would, so that undo still works.
void Fill(QLineEdit* edit, const std::u16string& text) {
  // insert() replaces only what is selected: without selectAll(), filling 2560 with the cursor at
  // the end of 1920 would give 19202560.
  edit->selectAll();
  edit->insert(ToQString(text));
}

ScreenEntries EntriesOfScreen(const QWidget& window) {
  const ReportedScreenSize size = ReportedSizeOf(*window.screen());
  return ThisScreen(size.widthMm, size.heightMm, size.pixelsH, size.pixelsV);
}

// What the menu items fill.
struct Entries {
  QLineEdit* diagonal;
  QLineEdit* pixelsH;
  QLineEdit* pixelsV;
};

// When the screen yields no diagonal, the item's name says so and choosing it leaves the diagonal
// entry as it was.
void AddThisScreen(QMenu& menu, const QWidget& window, Entries entries) {
  const ScreenEntries screen = EntriesOfScreen(window);
  const QString name = screen.diagonal ? kThisScreen : kThisScreenPixelsOnly;
  menu.addAction(name, &menu, [entries, screen] {
    if (screen.diagonal) {
      Fill(entries.diagonal, *screen.diagonal);
    }
    Fill(entries.pixelsH, screen.pixelsH);
    Fill(entries.pixelsV, screen.pixelsV);
  });
}

void AddCommonResolutions(QMenu& menu, Entries entries) {
  QMenu* resolutions = menu.addMenu(kCommonResolutionsMenu);
  for (const Resolution& resolution : kCommonResolutions) {
    const QString name = QStringLiteral("%1 × %2").arg(resolution.pixelsH).arg(resolution.pixelsV);
    // The connection's context is the outer menu, which also owns the submenu, so both end
    // together.
    resolutions->addAction(name, &menu, [entries, resolution] {
      Fill(entries.pixelsH, WholeNumber(resolution.pixelsH));
      Fill(entries.pixelsV, WholeNumber(resolution.pixelsV));
    });
  }
}

void ShowMenu(QLineEdit* edit, QPoint where, const QWidget& window, Entries entries,
              const Form1Model& model, const WindowActions& actions) {
  // The caller owns the menu Qt creates here. exec() returns only once the menu has closed, so a
  // chosen item has run before the pointer deletes it.
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  menu->addSeparator();
  AddThisScreen(*menu, window, entries);
  // The resolutions fill only the two pixel entries, so the diagonal's menu leaves them out.
  if (edit != entries.diagonal) {
    AddCommonResolutions(*menu, entries);
  }
  menu->addSeparator();
  AddResultCopyItems(*menu, model, actions);
  menu->exec(edit->mapToGlobal(where));
}

}  // namespace

// The handlers hold `window` and `model` by reference, so both must outlive the entries'
// connections; `entries` and `actions` are copied. Call it once per window, as a second call would
// connect a second menu to each entry.
void ExtendEntryMenus(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                      const WindowActions& actions) {
  const Entries entries{controls.Entry(Control::Text1), controls.Entry(Control::Text2),
                        controls.Entry(Control::Text3)};
  for (const EntryHandle& entry : controls.entries) {
    QLineEdit* edit = entry.edit;
    // Without this policy Qt would show the entry's own menu and never emit the signal connected
    // below.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QLineEdit::customContextMenuRequested, edit,
                     [&window, &model, edit, entries, actions](QPoint where) {
                       ShowMenu(edit, where, window, entries, model, actions);
                     });
  }
}

}  // namespace zendaro
