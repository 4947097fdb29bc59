#include "desktop_table.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <vector>

#include "clipboard.h"
#include "legible_selection.h"
#include "menu_copy.h"
#include "qt_text.h"

namespace zendaro {

namespace {

const std::array kTitles = {
    QStringLiteral("Desktop"), QStringLiteral("Predefinita"), QStringLiteral("Spazio di lavoro"),
    QStringLiteral("Perché"),  QStringLiteral("Scelte"),
};
constexpr int kWhy = 3;
constexpr int kChoices = 4;
// What the two long columns ask for, in average characters: as wide as the usual why takes, and
// no narrower than a few words.
constexpr int kWideChars = 34;
constexpr int kNarrowChars = 14;
// Widths whose row heights are kept: those a layout asks for in one pass.
constexpr std::size_t kWidthsKept = 8;

// A cell's text, in bold for the desktop in use; otherwise in the table's own font.
void Write(QTableWidgetItem& item, const std::u16string& text, bool bold) {
  item.setText(ToQString(text));
  if (bold) {
    QFont font = item.font();
    font.setBold(true);
    item.setFont(font);
  } else {
    item.setData(Qt::FontRole, QVariant());
  }
}

QTableWidgetItem* Cell(const std::u16string& text, bool bold) {
  auto* item = new QTableWidgetItem;
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  Write(*item, text, bold);
  return item;
}

// A row's cells, column by column.
std::array<const std::u16string*, 5> Texts(const DesktopRow& desktop) {
  return {&desktop.desktop, &desktop.scale, &desktop.workspace, &desktop.why, &desktop.choices};
}

// A title wraps at its spaces on screen: it asks for no more width than its widest word, and the
// header is as tall as the title takes in the width its column's cells give it.
class WrappingHeader : public QHeaderView {
 public:
  explicit WrappingHeader(QAbstractItemView* view)
      : QHeaderView(Qt::Horizontal, view), view_(view) {
    // The style hands the alignment on to the text it draws, wrapping flag and all.
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter |
                        Qt::Alignment::fromInt(Qt::TextWordWrap));
    setTextElideMode(Qt::ElideNone);
  }

  // Measures the titles again, wrapped to the widths new cells give their columns: the header
  // keeps its height until its style changes, as it is told here.
  void Remeasure() {
    QEvent change(QEvent::StyleChange);
    viewportEvent(&change);
  }

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    const QSize oneLine = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString title = model()->headerData(logicalIndex, orientation()).toString();
    const QFontMetrics metrics = fontMetrics();
    const QSize line = metrics.size(0, title);
    const QSize margins = oneLine - line;
    int widest = 0;
    for (const QString& word : title.split(u' ')) {
      widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    const int room = std::max(widest, view_->sizeHintForColumn(logicalIndex) - margins.width());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, INT_MAX), Qt::TextWordWrap, title);
    return margins + QSize(widest, wrapped.height());
  }

 private:
  const QAbstractItemView* view_;
};

// What a screen reader names a row by: its desktop on one line.
QString RowName(const DesktopRow& desktop) {
  return ToQString(desktop.desktop).replace(u'\n', u' ');
}

}  // namespace

DesktopTable::DesktopTable(const std::vector<DesktopRow>& rows, const WindowActions& actions,
                           QWidget* parent)
    : QTableWidget(static_cast<int>(rows.size()), static_cast<int>(kTitles.size()), parent),
      actions_(actions) {
  setHorizontalHeader(new WrappingHeader(this));
  MakeSelectionLegible(*this);
  for (int row = 0; row < rowCount(); ++row) {
    const DesktopRow& desktop = rows[static_cast<std::size_t>(row)];
    setVerticalHeaderItem(row, new QTableWidgetItem(RowName(desktop)));
    const auto texts = Texts(desktop);
    for (int column = 0; column < columnCount(); ++column) {
      setItem(row, column, Cell(*texts[static_cast<std::size_t>(column)], desktop.inUse));
    }
  }
  NoteOlderReleases(rows);
  // After the cells, which the titles' heights follow.
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, new QTableWidgetItem(kTitles[column]));
  }
  setWordWrap(true);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(ExtendedSelection);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizeAdjustPolicy(AdjustIgnored);
  verticalHeader()->hide();
  SizeShortColumns(QHeaderView::ResizeToContents);
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(kWhy, QHeaderView::Stretch);
  header->setSectionResizeMode(kChoices, QHeaderView::Stretch);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void DesktopTable::Show(const std::vector<DesktopRow>& rows) {
  clearSelection();
  // Sized to their contents, the short columns would be measured again, every row of them, at
  // each cell written: they are measured once, after the last.
  SizeShortColumns(QHeaderView::Fixed);
  for (int row = 0; row < rowCount(); ++row) {
    const DesktopRow& desktop = rows[static_cast<std::size_t>(row)];
    verticalHeaderItem(row)->setText(RowName(desktop));
    const auto texts = Texts(desktop);
    for (int column = 0; column < columnCount(); ++column) {
      Write(*item(row, column), *texts[static_cast<std::size_t>(column)], desktop.inUse);
    }
  }
  NoteOlderReleases(rows);
  Forget();
  SizeShortColumns(QHeaderView::ResizeToContents);
  static_cast<WrappingHeader*>(horizontalHeader())->Remeasure();
  updateGeometries();
  FitRows();
  updateGeometry();
}

void DesktopTable::ShowOlderReleases(bool shown) {
  olderShown_ = shown;
  HideOlderReleases();
  updateGeometry();
}

void DesktopTable::NoteOlderReleases(const std::vector<DesktopRow>& rows) {
  amongOlder_.clear();
  for (const DesktopRow& row : rows) {
    amongOlder_.push_back(AmongOlderReleases(row));
  }
  HideOlderReleases();
}

void DesktopTable::HideOlderReleases() {
  for (int row = 0; row < rowCount(); ++row) {
    setRowHidden(row, !olderShown_ && amongOlder_[static_cast<std::size_t>(row)]);
  }
}

void DesktopTable::SizeShortColumns(QHeaderView::ResizeMode mode) {
  for (int column = 0; column < kWhy; ++column) {
    horizontalHeader()->setSectionResizeMode(column, mode);
  }
}

// From every row's cells, as Qt measures them where all rows are in view: the table is as tall as
// all its rows, so its columns should not change with a height it is still being given, which
// would happen on each compute that writes new cells into a table shown.
int DesktopTable::sizeHintForColumn(int column) const {
  ensurePolished();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int hint = 0;
  for (int row = 0; row < rowCount(); ++row) {
    hint = std::max(hint, itemDelegate()->sizeHint(option, model()->index(row, column)).width());
  }
  return showGrid() ? hint + 1 : hint;
}

// A short column's width as its contents and title want it, as the header lays it out.
int DesktopTable::ShortColumnWidth(int column) const {
  if (shortColumns_.empty()) {
    for (int each = 0; each < kWhy; ++each) {
      shortColumns_.push_back(
          std::max(sizeHintForColumn(each), horizontalHeader()->sectionSizeHint(each)));
    }
  }
  return shortColumns_[static_cast<std::size_t>(column)];
}

int DesktopTable::ShortColumnsWidth() const {
  int width = 0;
  for (int column = 0; column < kWhy; ++column) {
    width += ShortColumnWidth(column);
  }
  return width;
}

// The short columns as their contents want, the long ones `chars` average characters each.
QSize DesktopTable::SizeWithLongColumns(int chars) const {
  const int width =
      2 * frameWidth() + ShortColumnsWidth() + 2 * chars * fontMetrics().averageCharWidth();
  return {width, heightForWidth(width)};
}

QSize DesktopTable::sizeHint() const {
  return SizeWithLongColumns(kWideChars);
}

QSize DesktopTable::minimumSizeHint() const {
  return SizeWithLongColumns(kNarrowChars);
}

// Each column's width at `width`: the short ones as their contents want, the stretched ones
// sharing what those leave, the first one the odd pixel.
std::vector<int> DesktopTable::ColumnWidths(int width) const {
  std::vector<int> widths;
  for (int column = 0; column < kWhy; ++column) {
    widths.push_back(ShortColumnWidth(column));
  }
  const int left =
      std::max(2, width - 2 * frameWidth() - std::accumulate(widths.begin(), widths.end(), 0));
  widths.push_back(left - left / 2);
  widths.push_back(left / 2);
  return widths;
}

std::vector<int> DesktopTable::RowHeights(int width) const {
  auto known = rowHeights_.find(width);
  if (known == rowHeights_.end()) {
    // A window dragged wider asks at every width it passes.
    if (rowHeights_.size() >= kWidthsKept) {
      rowHeights_.clear();
    }
    known = rowHeights_.emplace(width, MeasureRows(width)).first;
  }
  return known->second;
}

// At `width` each row is as tall as its tallest cell wrapped to its column, as the view measures
// a row.
std::vector<int> DesktopTable::MeasureRows(int width) const {
  const std::vector<int> columns = ColumnWidths(width);
  const int grid = showGrid() ? 1 : 0;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  std::vector<int> heights;
  for (int row = 0; row < rowCount(); ++row) {
    int tallest = 0;
    for (int column = 0; column < columnCount(); ++column) {
      // Wrapped text is measured only within a valid rect, and beside the grid's line.
      option.rect = QRect(0, 0, std::max(1, columns[static_cast<std::size_t>(column)] - grid), 1);
      tallest =
          std::max(tallest, itemDelegate()->sizeHint(option, model()->index(row, column)).height());
    }
    // No row is lower than its header would have it, hidden as the header is.
    heights.push_back(std::max(tallest + grid, verticalHeader()->sectionSizeHint(row)));
  }
  return heights;
}

// Of the rows shown; the columns keep the widths every row wants, so that showing the older
// releases moves none.
int DesktopTable::heightForWidth(int width) const {
  const std::vector<int> rows = RowHeights(width);
  int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height();
  for (int row = 0; row < rowCount(); ++row) {
    if (!isRowHidden(row)) {
      height += rows[static_cast<std::size_t>(row)];
    }
  }
  return height;
}

// Each change of width wraps the long cells anew: the rows are set from the width itself, as the
// header stretches its columns only after the table's resize; and the layout asks again for the
// height, which it would otherwise keep from before the columns were stretched.
void DesktopTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  FitRows();
  updateGeometry();
}

void DesktopTable::FitRows() {
  const std::vector<int> rows = RowHeights(width());
  for (int row = 0; row < rowCount(); ++row) {
    setRowHeight(row, rows[static_cast<std::size_t>(row)]);
  }
}

void DesktopTable::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    Forget();
  }
  QTableWidget::changeEvent(event);
}

void DesktopTable::Forget() {
  shortColumns_.clear();
  rowHeights_.clear();
}

// Every row selected, shown or not: the whole table selected copies every desktop.
QString DesktopTable::SelectedText() const {
  QModelIndexList cells = selectionModel()->selectedIndexes();
  if (cells.isEmpty() && currentIndex().isValid()) {
    cells << currentIndex();
  }
  std::sort(cells.begin(), cells.end());
  // Separated by where the cells stand, not by what came before: a blank cell keeps its place.
  QString text;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      text += cells.at(i).row() == cells.at(i - 1).row() ? u'\t' : u'\n';
    }
    text += cells.at(i).data().toString();
  }
  return text;
}

void DesktopTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    ToClipboard(SelectedText());
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// The cell with the focus is marked so only while the table has it, as a screen reader tells the
// focus by that mark; coming back, the arrows go on from that cell.
void DesktopTable::focusOutEvent(QFocusEvent* event) {
  left_ = currentIndex();
  selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
  QTableWidget::focusOutEvent(event);
}

void DesktopTable::focusInEvent(QFocusEvent* event) {
  if (left_.isValid() && !currentIndex().isValid()) {
    selectionModel()->setCurrentIndex(left_, QItemSelectionModel::NoUpdate);
  }
  QTableWidget::focusInEvent(event);
}

void DesktopTable::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // As Ctrl+C copies here, whatever the focus.
  AddCopyItem(menu, SelectedText(), true);
  menu.addSeparator();
  AddWindowActions(menu, actions_);
  menu.exec(event->globalPos());
}

}  // namespace zendaro
