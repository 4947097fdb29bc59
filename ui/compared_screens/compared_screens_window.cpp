/*
 * Keeps the compared screens on view and carries out what the user does with them. Edits go
 * through Change, where the file object applies them to a freshly read list; Show then puts the
 * resulting rows into the model, finds the current row again and redraws. The table sees the model
 * through a sorting proxy, so a row taken from the view has to be mapped to the source before it
 * indexes model_->Rows(). The desktop chooser is filled only when first needed, and the file is
 * read by the first edit or the first Open, whichever comes first.
 */
#include "compared_screens_window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "accessibility.h"
#include "all_screens_drawing.h"
#include "clipboard.h"
#include "compared_screens_table.h"
#include "compared_screens_text.h"
#include "desktop_session.h"
#include "legible_selection.h"
#include "look.h"
#include "qt_text.h"
#include "screens_table_model.h"
#include "screens_table_view.h"
#include "small_screens.h"
#include "titles.h"

namespace zendaro {

namespace {

// The & marks the letter that works with Alt; the letters differ among these texts. Here it leads
// to the chooser, through the caption's buddy.
const QString kDesktopCaption = QStringLiteral("&Desktop:");
const QString kPutBack = QStringLiteral("&Rimetti nella finestra principale");
const QString kRemove = QStringLiteral("Ri&muovi");
const QString kCopy = QStringLiteral("&Copia");
const QString kEmpty = QStringLiteral("&Svuota l'elenco");
const QString kExport = QStringLiteral("&Esporta…");
const QString kExportTitle = QStringLiteral("Esporta gli schermi confrontati");
const QString kExportName = QStringLiteral("schermi-confrontati.csv");
const QString kExportFilter = QStringLiteral("File CSV (*.csv)");
const QString kNotExported = QStringLiteral("Impossibile esportare in %1: %2.");
const QString kTableName = QStringLiteral("Schermi confrontati");
// The desktop picked where the session tells none, kept by its name.
const QString kSettingsOwner = QStringLiteral("dimensioni-zendaro");
const QString kDesktopKey = QStringLiteral("schermi-confrontati/desktop");
// Spreadsheets take a file that starts so for UTF-8, and read its accented titles right.
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
// Rows enough to size the columns by, however long the list.
constexpr int kRowsMeasured = 100;
constexpr QSize kFirstSize(1100, 520);

// The result points into KnownDesktops(), so that FillDesktops can turn it into a position in the
// chooser. It is null where no desktop bears the name, as with a saved one that is no longer
// listed.
const KnownDesktop* DesktopNamed(const QString& name) {
  for (const KnownDesktop& desktop : KnownDesktops()) {
    if (ToQString(desktop.name) == name) {
      return &desktop;
    }
  }
  return nullptr;
}

// The item belongs to the menu and goes with it. The key is shown as a reminder: with no menu
// open, ScreensTableView itself answers Copy and Delete.
QAction* ItemWithKey(QMenu& menu, const QString& text, const QKeySequence& key) {
  QAction* item = menu.addAction(text);
  item->setShortcut(key);
  item->setShortcutVisibleInContextMenu(true);
  return item;
}

}  // namespace

// Neither the file nor the desktop settings are read here. The model and the proxy are owned
// through their parent, this window.
ComparedScreensWindow::ComparedScreensWindow(ScreensFile file, std::u16string separator,
                                             QWidget& mainWindow, const WindowActions& actions,
                                             std::function<void(const Figures&)> putBack)
    : QWidget(&mainWindow, Qt::Window),
      file_(std::move(file)),
      mainWindow_(mainWindow),
      actions_(actions),
      putBack_(std::move(putBack)),
      model_(new ScreensTableModel(std::move(separator), this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(nullptr),
      drawing_(nullptr),
      desktops_(nullptr),
      problem_(nullptr) {
  ReadAsWindowForAssistiveTechnology(staticMetaObject);
  setObjectName(QStringLiteral("ComparedScreens"));
  setWindowTitle(ComparedScreensTitle());
  setFont(ControlFont());
  // Left open, it does not keep the program running once the main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  // table_, drawing_, desktops_ and problem_ are null until this call, so nothing that uses them
  // may run before it.
  BuildFace();
  BindWindowActions(*this, actions);
  // As a dialog closes.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ComparedScreensWindow::BuildFace() {
  auto* face = new QWidget;
  auto* layout = new QVBoxLayout(face);

  auto* chooser = new QHBoxLayout;
  auto* caption = new QLabel(kDesktopCaption);
  desktops_ = new QComboBox;
  caption->setBuddy(desktops_);
  chooser->addWidget(caption);
  chooser->addWidget(desktops_);
  chooser->addStretch();
  layout->addLayout(chooser);

  sorted_->setSourceModel(model_);
  // Sorts by each cell's value and not by its text, under which "10" would come before "9".
  sorted_->setSortRole(ScreensTableModel::SortRole);
  table_ = new ScreensTableView(nullptr);
  MakeSelectionLegible(*table_);
  table_->setAccessibleName(kTableName);
  table_->setModel(sorted_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
  // In the order computed until a column is chosen.
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Turning sorting on sorts at once by the header's indicator, so the indicator has to be cleared
  // before this call.
  table_->setSortingEnabled(true);
  table_->copy = [this] { ToClipboard(CopiedText()); };
  table_->remove = [this] { RemoveSelected(); };
  table_->menu = [this](QPoint where) { OpenMenu(where); };
  drawing_ = new AllScreensDrawing(nullptr);
  auto* split = new QSplitter(Qt::Horizontal);
  // Neither side can be dragged down to nothing.
  split->setChildrenCollapsible(false);
  split->addWidget(table_);
  split->addWidget(drawing_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);

  problem_ = new QLabel;
  problem_->setWordWrap(true);
  // Lets the user copy the message, which may hold a path.
  problem_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  problem_->hide();
  layout->addWidget(problem_);

  auto* buttons = new QHBoxLayout;
  const std::pair<QString, void (ComparedScreensWindow::*)()> kButtons[] = {
      {kPutBack, &ComparedScreensWindow::PutBackCurrent},
      {kRemove, &ComparedScreensWindow::RemoveSelected},
      {kEmpty, &ComparedScreensWindow::Empty},
      {kExport, &ComparedScreensWindow::Export},
  };
  for (const auto& [text, slot] : kButtons) {
    auto* button = new QPushButton(text);
    connect(button, &QPushButton::clicked, this, slot);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);

  ScrollWhenSmaller(*this, face);
  // Connected only after setModel, which gives the view a new selection model; a connection made
  // earlier would stay with the old one.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &ComparedScreensWindow::Redraw);
  connect(sorted_, &QAbstractItemModel::layoutChanged, this, &ComparedScreensWindow::Redraw);
}

// Runs once, from Open or ChooseDesktop. The desktop the session tells wins over the saved one;
// with neither, the chooser stays on its first entry.
void ComparedScreensWindow::FillDesktops() {
  for (const KnownDesktop& desktop : KnownDesktops()) {
    desktops_->addItem(ToQString(desktop.name));
  }
  const KnownDesktop* chosen = SessionDesktopInUse().desktop;
  if (chosen == nullptr) {
    chosen = DesktopNamed(QSettings(kSettingsOwner, kSettingsOwner).value(kDesktopKey).toString());
  }
  if (chosen != nullptr) {
    // Entries were added in the order of KnownDesktops(), so the distance from its start is the
    // entry's index: the third desktop lies 2 from the start and is entry 2.
    desktops_->setCurrentIndex(static_cast<int>(chosen - KnownDesktops().data()));
  }
  model_->SetDesktop(KnownDesktops()[static_cast<std::size_t>(desktops_->currentIndex())]);
  // Connected last on purpose: adding the first entry to an empty chooser already changes its
  // index, and would save that desktop's name over the user's before it is read above. That is
  // also why the model is given its desktop by hand.
  connect(desktops_, &QComboBox::currentIndexChanged, this, [this](int index) {
    const KnownDesktop& desktop = KnownDesktops()[static_cast<std::size_t>(index)];
    QSettings(kSettingsOwner, kSettingsOwner).setValue(kDesktopKey, ToQString(desktop.name));
    model_->SetDesktop(desktop);
  });
  desktopChosen_ = true;
}

// `desktop` must be an element of KnownDesktops() itself, since its index comes from its address;
// a copy would give a meaningless one.
void ComparedScreensWindow::ChooseDesktop(const KnownDesktop& desktop) {
  if (!desktopChosen_) {
    FillDesktops();
  }
  desktops_->setCurrentIndex(static_cast<int>(&desktop - KnownDesktops().data()));
}

// `change` returns whether it altered the list. After any call the file counts as read, so an Open
// that follows an Add does not read it again.
void ComparedScreensWindow::Change(const std::function<bool(ComparedScreens&)>& change) {
  Show(file_.Change(change));
  read_ = true;
}

// The current row is remembered by its figures, not its number: the reset in SetRows drops it, and
// the new list may be shorter or hold rows from another copy. If row 0 goes, the screen at row 2
// is found again at row 1; if the screen itself is gone, no row is current.
void ComparedScreensWindow::Show(const ScreensFile::Outcome& outcome) {
  std::optional<Figures> current;
  if (const std::optional<std::size_t> row = CurrentRow()) {
    current = model_->Rows()[*row].figures;
  }
  model_->SetRows(outcome.list.Rows());
  if (current) {
    if (const std::optional<std::size_t> row = outcome.list.Find(*current)) {
      MakeCurrent(*row);
    }
  }
  table_->resizeColumnsToContents();
  // A message stays until the window that showed it is closed.
  if (!outcome.problem.isEmpty()) {
    Tell(outcome.problem);
  }
  // Needed even if no row was made current: a model reset clears the current row without emitting
  // currentRowChanged.
  Redraw();
}

// `screen` is compared again after the model's rows have been replaced, so it must not refer into
// them.
void ComparedScreensWindow::Add(const Figures& screen) {
  Change([&screen](ComparedScreens& list) { return list.Add(screen); });
  // The screen just computed is the one drawn bold.
  for (std::size_t i = 0; i < model_->Rows().size(); ++i) {
    if (SameScreen(model_->Rows()[i].figures, screen)) {
      MakeCurrent(i);
    }
  }
}

// Drawn bold, and where the keys start from, but not selected: Ctrl+C, Delete and the menu act on
// what the user selected, all rows where nothing is.
void ComparedScreensWindow::MakeCurrent(std::size_t row) {
  // `row` counts in the model's order while the selection model works on the sorted one, hence the
  // mapping. A change of current row also redraws, through the connection made in BuildFace.
  table_->selectionModel()->setCurrentIndex(
      sorted_->mapFromSource(model_->index(static_cast<int>(row), 0)),
      QItemSelectionModel::NoUpdate);
}

void ComparedScreensWindow::Tell(const QString& problem) {
  problem_->setText(problem);
  problem_->show();
}

// The desktop comes before the first read because Show sizes the columns to their cells, whose
// contents depend on it.
void ComparedScreensWindow::Open() {
  if (!desktopChosen_) {
    FillDesktops();
  }
  if (!read_) {
    // Changes nothing, so the file is only read, and written only if it had to be put aside.
    Change([](ComparedScreens&) { return false; });
  }
  // An open window keeps the size and the focus the user gave it.
  if (!isVisible()) {
    SizeToScreen(*this, kFirstSize);
    // Where its keys work: the arrows, Ctrl+C, Delete and the menu.
    table_->setFocus(Qt::OtherFocusReason);
  }
  show();
  raise();
  activateWindow();
}

// Gives the row in the model's order, fit to index model_->Rows(), not the place where it stands
// on screen.
std::optional<std::size_t> ComparedScreensWindow::CurrentRow() const {
  const QModelIndex current = sorted_->mapToSource(table_->currentIndex());
  if (!current.isValid()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(current.row());
}

// The selected rows, else all, in the order they stand.
std::vector<const ComputeRecord*> ComparedScreensWindow::SelectedRows() const {
  QModelIndexList chosen = table_->selectionModel()->selectedRows();
  if (chosen.isEmpty()) {
    for (int row = 0; row < sorted_->rowCount(); ++row) {
      chosen.push_back(sorted_->index(row, 0));
    }
  }
  // The selection may list rows in the order they were picked: 5 and then 2 must come out as 2, 5.
  // Compared before the mapping, as the order wanted is the one on screen.
  std::sort(chosen.begin(), chosen.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<const ComputeRecord*> rows;
  for (const QModelIndex& index : chosen) {
    // These pointers hold only until the next SetRows.
    rows.push_back(&model_->Rows()[static_cast<std::size_t>(sorted_->mapToSource(index).row())]);
  }
  return rows;
}

QString ComparedScreensWindow::CopiedText() const {
  return ToQString(CopiedScreens(SelectedRows(), model_->Desktop(), model_->Separator()));
}

// The figures are copied out first, because Change replaces the rows they come from. With nothing
// selected nothing is removed, whereas copying then takes all rows.
void ComparedScreensWindow::RemoveSelected() {
  std::vector<Figures> screens;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    screens.push_back(
        model_->Rows()[static_cast<std::size_t>(sorted_->mapToSource(index).row())].figures);
  }
  Change([&screens](ComparedScreens& list) {
    bool removed = false;
    for (const Figures& screen : screens) {
      // Remove stands first so that it runs for each screen; the other way round, || would skip it
      // once one had been removed.
      removed = list.Remove(screen) || removed;
    }
    return removed;
  });
}

// Clears the list as just read from the file, so rows added meanwhile by another copy go too. An
// already empty list reports no change and is not saved again.
void ComparedScreensWindow::Empty() {
  Change([](ComparedScreens& list) {
    const bool had = !list.Rows().empty();
    list.Clear();
    return had;
  });
}

// Acts on the current row, whatever is selected, and does nothing where there is none.
void ComparedScreensWindow::PutBackCurrent() {
  if (const std::optional<std::size_t> row = CurrentRow()) {
    putBack_(model_->Rows()[*row].figures);
    mainWindow_.raise();
    mainWindow_.activateWindow();
  }
}

// Takes all rows in the order shown and ignores the selection, unlike CopiedText.
bool ComparedScreensWindow::ExportTo(const QString& path) {
  std::vector<const ComputeRecord*> rows;
  for (int row = 0; row < sorted_->rowCount(); ++row) {
    rows.push_back(&model_->Rows()[static_cast<std::size_t>(
        sorted_->mapToSource(sorted_->index(row, 0)).row())]);
  }
  const QByteArray text =
      QByteArray(kUtf8Mark) +
      ToQString(ScreensCsv(rows, model_->Desktop(), model_->Separator())).toUtf8();
  QSaveFile file(path);
  // The steps stop at the first that fails. QSaveFile replaces the file at `path` only on commit,
  // so a failed export leaves an existing one as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    // Both values go in with one call, so a "%2" within the path is not taken for a place to fill.
    problem_->setText(kNotExported.arg(path, file.errorString()));
    problem_->show();
    return false;
  }
  return true;
}

void ComparedScreensWindow::Export() {
  const QString path = QFileDialog::getSaveFileName(
      this, kExportTitle, QDir::home().filePath(kExportName), kExportFilter);
  // The path is empty when the dialog is cancelled. ExportTo shows its own failures, so its result
  // is not needed here.
  if (!path.isEmpty()) {
    ExportTo(path);
  }
}

void ComparedScreensWindow::hideEvent(QHideEvent* event) {
  // A spontaneous hide comes from the window system, as when minimising, and keeps the message;
  // closing the window clears it.
  if (!event->spontaneous()) {
    problem_->clear();
    problem_->hide();
  }
  QWidget::hideEvent(event);
}

// Screens go over in the model's order, not the sorted one, so that CurrentRow() indexes this same
// list. sideB is drawn as the width and sideA as the height.
void ComparedScreensWindow::Redraw() {
  std::vector<AllScreensDrawing::Screen> screens;
  for (const ComputeRecord& row : model_->Rows()) {
    screens.push_back(
        {row.figures.sideB, row.figures.sideA, ToQString(ScreenLabel(row, model_->Separator()))});
  }
  drawing_->SetScreens(std::move(screens), CurrentRow());
}

// Putting back needs a current row and removing needs a selection, while copying stays enabled
// because no selection means all rows. exec returns only once the menu closes, so the local menu
// outlives its use.
void ComparedScreensWindow::OpenMenu(QPoint where) {
  QMenu menu(this);
  QAction* putBack = menu.addAction(kPutBack, this, &ComparedScreensWindow::PutBackCurrent);
  putBack->setEnabled(CurrentRow().has_value());
  QAction* remove = ItemWithKey(menu, kRemove, QKeySequence::Delete);
  connect(remove, &QAction::triggered, this, &ComparedScreensWindow::RemoveSelected);
  remove->setEnabled(table_->selectionModel()->hasSelection());
  QAction* copy = ItemWithKey(menu, kCopy, QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { ToClipboard(CopiedText()); });
  menu.addSeparator();
  menu.addAction(kExport, this, &ComparedScreensWindow::Export);
  menu.addAction(kEmpty, this, &ComparedScreensWindow::Empty);
  menu.addSeparator();
  AddWindowActions(menu, actions_);
  menu.exec(where);
}

}  // namespace zendaro
