/*
 * Builds and refreshes a window of two parts: the tables for a chosen resolution, and a filter
 * over the common resolutions by a typed workspace. The choice of desktop is shared, so changing
 * it redraws both, while the resolution affects the first part and the workspace the second. A
 * change in the results goes through Follow, which marks a hidden window stale or refreshes an
 * open one after a repaint. Open does the work left by that mark before it measures and shows the
 * window.
 */
#include "scale_ranges_window.h"

#include <QFormLayout>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "after_repaint.h"
#include "known_desktops.h"
#include "look.h"
#include "qt_text.h"
#include "scale_range_texts.h"
#include "small_screens.h"
#include "titles.h"
#include "visible_boundaries.h"
#include "workspace_filter.h"

namespace zendaro {

namespace {

// The letter after & is the key that, with Alt, moves to the field: QFormLayout makes a caption
// the buddy of its row's widget. The letters R, D and S must stay distinct within the window.
const QString kResolutionCaption = QStringLiteral("&Risoluzione:");
const QString kDesktopCaption = QStringLiteral("&Desktop:");
const QString kEveryDesktop = QStringLiteral("Tutti");
const QString kFromEntries = QStringLiteral("Dai dati: %1");
const QString kSpanNote = QStringLiteral(
    "Diagonali da %1 a %2, a un decimo di pollice; nitida: ogni pixel logico copre pixel interi.");
const QString kFilterTitle = QStringLiteral("Predefinita nitida tra le risoluzioni comuni");
const QString kWorkspaceCaption = QStringLiteral("&Spazio di lavoro almeno:");
const QString kWorkspaceExample = QStringLiteral("2560×1440");
const QString kTypeAWorkspace =
    QStringLiteral("Scrivere larghezza×altezza, per esempio 2560×1440.");
const QString kNoneMeetsIt =
    QStringLiteral("Nessuna risoluzione comune lascia tanto spazio con una predefinita nitida.");
const QStringList kRangeColumns = {QStringLiteral("Scala"), QStringLiteral("Spazio di lavoro"),
                                   QStringLiteral("Nitida"), QStringLiteral("Diagonali")};
const QStringList kFilterColumns = {QStringLiteral("Risoluzione"), QStringLiteral("Desktop"),
                                    QStringLiteral("Scala"), QStringLiteral("Spazio di lavoro"),
                                    QStringLiteral("Diagonali")};

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  QFont font = heading->font();
  font.setBold(true);
  heading->setFont(font);
  return heading;
}

QString InchesNote(double inches) {
  return QString::number(inches) + QStringLiteral("″");
}

// Cells follow the order of kRangeColumns: RangeTable::Show places them by position alone, so a
// column moved there must move here too. The other overload is tied to kFilterColumns in the same
// way.
std::vector<RangeTable::Row> RowsOf(const DesktopRangeTable& table) {
  std::vector<RangeTable::Row> rows;
  for (const ScaleRangeRow& row : table.rows) {
    rows.push_back({{ToQString(row.scale), ToQString(row.workspace), ToQString(row.sharp),
                     ToQString(row.diagonals)},
                    ToQString(row.line)});
  }
  return rows;
}

std::vector<RangeTable::Row> RowsOf(const std::vector<SharpRangeRow>& found) {
  std::vector<RangeTable::Row> rows;
  for (const SharpRangeRow& row : found) {
    rows.push_back({{ToQString(row.resolution), ToQString(row.desktop), ToQString(row.scale),
                     ToQString(row.workspace), ToQString(row.diagonals)},
                    ToQString(row.line)});
  }
  return rows;
}

}  // namespace

ScaleRangesWindow::ScaleRangesWindow(const ResultsOnScreen& results, std::u16string separator,
                                     QWidget& owner, const WindowActions& actions)
    : QWidget(&owner, Qt::Window),
      results_(results),
      menuActions_({actions.copyAll, actions.moreFigures}),
      separator_(std::move(separator)) {
  ReadAsWindowForAssistiveTechnology(staticMetaObject);
  setObjectName(QStringLiteral("ScaleRanges"));
  setWindowTitle(ScaleRangesTitle());
  setFont(ControlFont());
  // Left open, it does not keep the program running once the main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  face_ = new QWidget;
  auto* layout = new QVBoxLayout(face_);
  // The choices come before the filter: BuildFilter ends in ShowFilter, which can read desktop_
  // through ChosenDesktop.
  layout->addWidget(BuildChoices());
  layout->addWidget(new QLabel(
      kSpanNote.arg(InchesNote(kLeastRangeDiagonal), InchesNote(kMostRangeDiagonal)), face_));
  tables_ = new QWidget(face_);
  new QVBoxLayout(tables_);
  tables_->layout()->setContentsMargins({});
  layout->addWidget(tables_);
  layout->addWidget(BuildFilter());
  layout->addStretch();
  ScrollWhenSmaller(*this, face_);
  BindWindowActions(*this, actions);
  // As a dialog closes.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // Its tables are made when it first opens: the program starts without them.
}

QWidget* ScaleRangesWindow::BuildChoices() {
  auto* choices = new QWidget;
  auto* form = new QFormLayout(choices);
  form->setContentsMargins({});
  resolution_ = new QComboBox(choices);
  desktop_ = new QComboBox(choices);
  desktop_->addItem(kEveryDesktop);
  for (const KnownDesktop& desktop : KnownDesktops()) {
    desktop_->addItem(ToQString(desktop.name));
  }
  form->addRow(kResolutionCaption, resolution_);
  form->addRow(kDesktopCaption, desktop_);
  // Connected after the desktops are added: the first item put in an empty combo box moves its
  // index from -1 to 0, and the signal would run ShowRanges before the constructor has made
  // tables_.
  connect(resolution_, &QComboBox::currentIndexChanged, this, &ScaleRangesWindow::ShowRanges);
  connect(desktop_, &QComboBox::currentIndexChanged, this, [this] {
    ShowRanges();
    ShowFilter();
  });
  return choices;
}

QWidget* ScaleRangesWindow::BuildFilter() {
  auto* filter = new QWidget;
  auto* layout = new QVBoxLayout(filter);
  layout->setContentsMargins({});
  layout->addWidget(Heading(kFilterTitle, filter));
  auto* form = new QFormLayout;
  workspace_ = new OutlinedLineEdit(filter);
  workspace_->setPlaceholderText(kWorkspaceExample);
  form->addRow(kWorkspaceCaption, workspace_);
  layout->addLayout(form);
  filterNote_ = new QLabel(filter);
  filterNote_->setWordWrap(true);
  layout->addWidget(filterNote_);
  filtered_ = new RangeTable(kFilterTitle, kFilterColumns, filter);
  filtered_->OfferInMenu(menuActions_);
  layout->addWidget(filtered_);
  connect(workspace_, &QLineEdit::textChanged, this, &ScaleRangesWindow::ShowFilter);
  // No signal has fired yet, so this first call sets the note and the table's visibility for the
  // empty field.
  ShowFilter();
  return filter;
}

// The entries' resolution first where the results on screen have one, then the common ones; the
// choice stays where it was, or on the entries' where it was there.
void ScaleRangesWindow::OfferResolutions() {
  // Clearing and refilling would signal index changes and rebuild the tables midway, at first for
  // no resolution at all. With the signals blocked, the callers must run ShowRanges themselves.
  const QSignalBlocker quiet(resolution_);
  const bool onEntries = resolution_->currentIndex() <= 0;
  const QVariant chosen = resolution_->currentData();
  resolution_->clear();
  const ComputeRecord* shown = results_.Shown();
  if (shown != nullptr && shown->figures.pixels && shown->desktops) {
    const auto width = static_cast<int>(shown->figures.pixels->countH);
    const auto height = static_cast<int>(shown->figures.pixels->countV);
    resolution_->addItem(kFromEntries.arg(ToQString(ResolutionText(width, height))),
                         QSize(width, height));
  }
  for (const Resolution& common : kCommonResolutions) {
    resolution_->addItem(ToQString(ResolutionText(common.pixelsH, common.pixelsV)),
                         QSize(common.pixelsH, common.pixelsV));
  }
  // findData returns the first match, so a common resolution equal to the entries' now lands on
  // the entries' item at 0. Its -1 for no match becomes 0 as well, the first item offered.
  const int again = onEntries ? 0 : resolution_->findData(chosen);
  resolution_->setCurrentIndex(std::max(0, again));
}

// Item 0 stands for all desktops and gives null, as does -1 for no choice. The others sit one
// place after their desktop, in the order BuildChoices added them: item 3 is KnownDesktops()[2].
const KnownDesktop* ScaleRangesWindow::ChosenDesktop() const {
  const int chosen = desktop_->currentIndex();
  return chosen <= 0 ? nullptr : &KnownDesktops()[static_cast<std::size_t>(chosen - 1)];
}

void ScaleRangesWindow::ShowRanges() {
  const QSize resolution = resolution_->currentData().toSize();
  QLayout* layout = tables_->layout();
  // takeAt hands over the layout item but leaves its widget a child of tables_, so both are
  // deleted, or the old tables would stay behind the new ones.
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // Tab goes from the choices through the tables to the filter.
  QWidget* before = desktop_;
  for (const DesktopRangeTable& table :
       RangeTables(resolution.width(), resolution.height(), ChosenDesktop(), separator_)) {
    const QString title = ToQString(table.title);
    QLabel* heading = Heading(title, tables_);
    auto* shown = new RangeTable(title, kRangeColumns, tables_);
    shown->OfferInMenu(menuActions_);
    shown->Show(RowsOf(table));
    layout->addWidget(heading);
    layout->addWidget(shown);
    // At once, rather than when the layout next runs, so that the keys reach them.
    heading->show();
    shown->show();
    setTabOrder(before, shown);
    before = shown;
  }
  // New widgets join the end of the focus chain, after the filter, so the filter is linked again
  // behind the last table. With two tables the order is desktop_, first, second, workspace_,
  // filtered_; with none, workspace_ follows desktop_ directly.
  setTabOrder(before, workspace_);
  setTabOrder(workspace_, filtered_);
  // Made while the window is hidden, the tables would not tell the face's layout of their size.
  tables_->updateGeometry();
}

void ScaleRangesWindow::ShowFilter() {
  const std::optional<Workspace> least = WorkspaceOfText(ToU16String(workspace_->text()));
  const std::vector<SharpRangeRow> rows =
      least ? SharpRangeRows(SharpWithWorkspace(*least, ChosenDesktop()), separator_)
            : std::vector<SharpRangeRow>{};
  // Three cases: text that gives no workspace shows how to write one, a workspace without matches
  // says so, and matches leave the note empty and hidden. The table is visible in the last case
  // alone.
  filterNote_->setText(!least ? kTypeAWorkspace : rows.empty() ? kNoneMeetsIt : QString());
  filterNote_->setVisible(!filterNote_->text().isEmpty());
  filtered_->Show(RowsOf(rows));
  filtered_->setVisible(!rows.empty());
}

// Closed, it only notes the change, as a compute should not wait for tables nobody sees; open,
// the tables follow once the main window has painted its results.
void ScaleRangesWindow::Follow() {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  AfterRepaint(*this, [this] { FollowNow(); });
}

void ScaleRangesWindow::FollowNow() {
  // Checked again because the window may have been closed between Follow and the repaint; the mark
  // then leaves the work to Open.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  const QVariant before = resolution_->currentData();
  OfferResolutions();
  // The tables depend on the resolution, the desktop and the separator, not on the other results,
  // so an equal size keeps them, along with any selection in them.
  if (resolution_->currentData() != before) {
    ShowRanges();
  }
}

void ScaleRangesWindow::Open() {
  if (stale_) {
    stale_ = false;
    OfferResolutions();
    ShowRanges();
  }
  // Measured after the tables are filled, as they count in the face's size hint. A window already
  // open keeps the size it has.
  if (!isVisible()) {
    // Its tables whole where the screen has room, with room for a vertical scroll bar.
    const QSize face = face_->sizeHint();
    SizeToScreen(*this,
                 {face.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), face.height()});
  }
  show();
  raise();
  activateWindow();
}

}  // namespace zendaro
