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
void Fill(QWidget* entry, const std::u16string& text) {
  auto* edit = static_cast<QLineEdit*>(entry);
  edit->selectAll();
  edit->insert(ToQString(text));
}

ScreenEntries EntriesOfScreen(const QWidget& window) {
  const ReportedScreenSize size = ReportedSizeOf(*window.screen());
  return ThisScreen(size.widthMm, size.heightMm, size.pixelsH, size.pixelsV);
}

void AddThisScreen(QMenu& menu, Form1Window& window) {
  const ScreenEntries entries = EntriesOfScreen(window);
  menu.addAction(entries.diagonal ? kThisScreen : kThisScreenPixelsOnly, &window,
                 [&window, entries] {
                   if (entries.diagonal) {
                     Fill(window.WidgetOf(Control::Text1), *entries.diagonal);
                   }
                   Fill(window.WidgetOf(Control::Text2), entries.pixelsH);
                   Fill(window.WidgetOf(Control::Text3), entries.pixelsV);
                 });
}

void AddCommonResolutions(QMenu& menu, Form1Window& window) {
  QMenu* resolutions = menu.addMenu(kCommonResolutionsMenu);
  for (const Resolution& resolution : kCommonResolutions) {
    const QString name = QStringLiteral("%1 × %2").arg(resolution.pixelsH).arg(resolution.pixelsV);
    resolutions->addAction(name, &window, [&window, resolution] {
      Fill(window.WidgetOf(Control::Text2), WholeNumber(resolution.pixelsH));
      Fill(window.WidgetOf(Control::Text3), WholeNumber(resolution.pixelsV));
    });
  }
}

}  // namespace

void ExtendEntryMenus(Form1Window& window, const Form1Model& model, const Form1& form) {
  for (Control control : {Control::Text1, Control::Text2, Control::Text3}) {
    auto* edit = static_cast<QLineEdit*>(window.WidgetOf(control));
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QLineEdit::customContextMenuRequested, edit,
                     [&window, &model, &form, edit, control](QPoint where) {
                       const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                       menu->addSeparator();
                       AddThisScreen(*menu, window);
                       if (control != Control::Text1) {
                         AddCommonResolutions(*menu, window);
                       }
                       menu->addSeparator();
                       AddResultCopyItems(*menu, model, form);
                       menu->exec(edit->mapToGlobal(where));
                     });
  }
}

}  // namespace zendaro
