/*
 * Puts together the right-click menu of each text box afresh at every request. ExtendEntryMenus
 * connects each box once, and the connection runs ShowMenu, which starts from Qt's standard menu,
 * adds the reported screens, the common resolutions and the result copying, then waits for a
 * choice. The items that change a box go through Fill, so the box signals the change as it does
 * for typing. The connections keep references to the window, the controls and the model, so these
 * must stay alive as long as a box can ask for its menu.
 */
#include "entry_menus.h"

#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <vector>

#include "menu_copy.h"
#include "number_text.h"
#include "qt_text.h"
#include "reported_screen_size.h"
#include "result_copying.h"
#include "result_selection.h"
#include "screen_entries.h"

namespace zendaro {

namespace {

const QString kThisScreen = QStringLiteral("Questo schermo: %1");
const QString kOtherScreen = QStringLiteral("Schermo %1:");
const QString kPixelsOnly = QStringLiteral("solo la risoluzione: %1");
const QString kCommonResolutionsMenu = QStringLiteral("Risoluzioni comuni");

// Replaces the entry's text as typing over a selection would, so that undo still works.
void Fill(QLineEdit* edit, const std::u16string& text) {
  // insert() puts its text in place of the selection, so selecting everything first replaces the
  // whole content; setText() would clear the undo history.
  edit->selectAll();
  edit->insert(ToQString(text));
}

// What the menu items fill.
struct Entries {
  QLineEdit* diagonal;
  QLineEdit* pixelsH;
  QLineEdit* pixelsV;
};

// The monitor's own name, with the server's name for it, as menus take them ("&" is a mnemonic).
QString LabelOf(const ReportedScreen& screen) {
  const QString connector = QString::fromStdString(screen.connector);
  QString label = screen.monitor.empty()
                      ? connector
                      : QString::fromStdString(screen.monitor) + QStringLiteral(" (") + connector +
                            QStringLiteral(")");
  // Doubled once both names are joined, so that a "&" in either one is covered: "A&B" becomes
  // "A&&B", which the menu shows as "A&B".
  return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "Questo schermo: DELL U2720Q (DP-1), 3840×2160, 597×336 mm", what can be trusted of its size
// in brackets, and whether the item fills the diagonal.
QString ItemText(const ReportedScreen& screen, bool thisOne, bool fillsDiagonal) {
  const ReportedScreenSize& size = screen.size;
  QString text = thisOne ? kThisScreen.arg(LabelOf(screen)) + QLatin1Char(',')
                         : kOtherScreen.arg(LabelOf(screen));
  // The numbers are formatted in a string of their own, so that a "%1" inside a monitor's name is
  // not taken for a placeholder.
  text += QStringLiteral(" %1×%2").arg(size.pixelsH).arg(size.pixelsV);
  // The millimetres are left out unless both are above zero. Rounding is for display only: TrustOf
  // below gets the sizes as reported.
  if (size.widthMm > 0 && size.heightMm > 0) {
    text += QStringLiteral(", %1×%2 mm").arg(qRound(size.widthMm)).arg(qRound(size.heightMm));
  }
  const SizeTrust trust = TrustOf(size.widthMm, size.heightMm, size.pixelsH, size.pixelsV);
  const QString note = ToQString(TrustNote(trust));
  if (!fillsDiagonal) {
    text += QStringLiteral(" (") + kPixelsOnly.arg(note) + QLatin1Char(')');
  } else if (!note.isEmpty()) {
    text += QStringLiteral(" (") + note + QLatin1Char(')');
  }
  return text;
}

// Each screen the server reports, the one the window is on first.
void AddScreens(QMenu& menu, const QWidget& window, Entries entries) {
  std::vector<ReportedScreen> screens = ReportedScreens();
  const std::string current = window.screen()->name().toStdString();
  // Being stable, the partition keeps the other screens in their reported order. When no name
  // matches, nothing moves.
  std::stable_partition(screens.begin(), screens.end(),
                        [&current](const ReportedScreen& s) { return s.connector == current; });
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const ReportedScreenSize& size = screens[i].size;
    const ScreenEntries filled =
        ThisScreen(size.widthMm, size.heightMm, size.pixelsH, size.pixelsV);
    // The first place alone is not enough: without a match it holds some other screen. The index
    // in turn lets one item at most be called this screen, even if two shared a name.
    const bool thisOne = i == 0 && screens[i].connector == current;
    const QString text = ItemText(screens[i], thisOne, filled.diagonal.has_value());
    // Captured by value, because the menu runs after this function has returned and its list of
    // screens is gone.
    menu.addAction(text, &menu, [entries, filled] {
      // Without a diagonal the box keeps what the user typed, and the pixels alone are filled.
      if (filled.diagonal) {
        Fill(entries.diagonal, *filled.diagonal);
      }
      Fill(entries.pixelsH, filled.pixelsH);
      Fill(entries.pixelsV, filled.pixelsV);
    });
  }
}

void AddCommonResolutions(QMenu& menu, Entries entries) {
  QMenu* resolutions = menu.addMenu(kCommonResolutionsMenu);
  for (const Resolution& resolution : kCommonResolutions) {
    const QString name = QStringLiteral("%1×%2").arg(resolution.pixelsH).arg(resolution.pixelsV);
    resolutions->addAction(name, &menu, [entries, resolution] {
      Fill(entries.pixelsH, WholeNumber(resolution.pixelsH));
      Fill(entries.pixelsV, WholeNumber(resolution.pixelsV));
    });
  }
}

void ShowMenu(QLineEdit* edit, QPoint where, const QWidget& window, const Form1Controls& controls,
              Entries entries, const Form1Model& model, const WindowActions& actions) {
  // The caller owns the standard menu. It is deleted on return, together with the items and the
  // submenu added to it.
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  CopyInStandardMenu(*menu, CopiedFromEntry(controls, *edit));
  menu->addSeparator();
  AddScreens(*menu, window, entries);
  // A resolution fills the two pixel boxes only, so the diagonal's box does not offer the list.
  if (edit != entries.diagonal) {
    AddCommonResolutions(*menu, entries);
  }
  menu->addSeparator();
  AddResultCopyItems(*menu, model, actions);
  // exec() returns once the menu has closed, so the menu outlives the choice. The position comes
  // in the box's own coordinates.
  menu->exec(edit->mapToGlobal(where));
}

}  // namespace

void ExtendEntryMenus(QWidget& window, const Form1Controls& controls, const Form1Model& model,
                      const WindowActions& actions) {
  const Entries entries{controls.Entry(Control::Text1), controls.Entry(Control::Text2),
                        controls.Entry(Control::Text3)};
  for (const EntryHandle& entry : controls.entries) {
    QLineEdit* edit = entry.edit;
    // Under the default policy Qt would open its own menu and customContextMenuRequested would not
    // be emitted.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QLineEdit::customContextMenuRequested, edit,
                     [&window, &controls, &model, edit, entries, actions](QPoint where) {
                       ShowMenu(edit, where, window, controls, entries, model, actions);
                     });
  }
}

}  // namespace zendaro
