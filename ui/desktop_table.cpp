#include "desktop_table.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <array>

#include "clipboard.h"
#include "qt_text.h"

namespace zendaro {

namespace {

const std::array kTitles = {
    QStringLiteral("Desktop"), QStringLiteral("Predefinita"), QStringLiteral("Spazio\ndi lavoro"),
    QStringLiteral("Perché"),  QStringLiteral("Scelte"),
};
constexpr int kWhy = 3;
constexpr int kChoices = 4;
// What the two long columns ask for, in average characters: as wide as the usual why takes, and
// no narrower than a few words.
constexpr int kWideChars = 34;
constexpr int kNarrowChars = 14;
const QString kCopy = QStringLiteral("Copia");

QTableWidgetItem* Cell(const std::u16string& text, bool bold) {
  auto* item = new QTableWidgetItem(ToQString(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (bold) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
  }
  return item;
}

}  // namespace

DesktopTable::DesktopTable(const std::vector<DesktopRow>& rows, QAction* copyAll, QWidget* parent)
    : QTableWidget(static_cast<int>(rows.size()), static_cast<int>(kTitles.size()), parent),
      copyAll_(copyAll) {
  setAccessibleName(QStringLiteral("Scala predefinita dei desktop"));
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, new QTableWidgetItem(kTitles[column]));
  }
  for (int row = 0; row < rowCount(); ++row) {
    const DesktopRow& desktop = rows[static_cast<std::size_t>(row)];
    const std::array texts = {&desktop.desktop, &desktop.scale, &desktop.workspace, &desktop.why,
                              &desktop.choices};
    for (int column = 0; column < columnCount(); ++column) {
      setItem(row, column, Cell(*texts[static_cast<std::size_t>(column)], desktop.inUse));
    }
  }
  setWordWrap(true);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(ExtendedSelection);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizeAdjustPolicy(AdjustIgnored);
  verticalHeader()->hide();
  QHeaderView* header = horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int column = 0; column < kWhy; ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->setSectionResizeMode(kWhy, QHeaderView::Stretch);
  header->setSectionResizeMode(kChoices, QHeaderView::Stretch);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int DesktopTable::ShortColumnsWidth() const {
  int width = 0;
  for (int column = 0; column < kWhy; ++column) {
    width += std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
  }
  return width;
}

// The short columns as their contents want, the long ones at their usual width.
QSize DesktopTable::sizeHint() const {
  const int width =
      2 * frameWidth() + ShortColumnsWidth() + 2 * kWideChars * fontMetrics().averageCharWidth();
  return {width, heightForWidth(width)};
}

QSize DesktopTable::minimumSizeHint() const {
  const int width =
      2 * frameWidth() + ShortColumnsWidth() + 2 * kNarrowChars * fontMetrics().averageCharWidth();
  return {width, heightForWidth(width)};
}

// At its own width the rows as they are laid out; at another the long columns share what the
// short ones leave, and each row is as tall as its tallest cell wrapped to its column.
int DesktopTable::heightForWidth(int width) const {
  const int frames = 2 * frameWidth();
  if (width == this->width()) {
    int height = frames + horizontalHeader()->height();
    for (int row = 0; row < rowCount(); ++row) {
      height += rowHeight(row);
    }
    return height;
  }
  const int longWidth = std::max(1, (width - frames - ShortColumnsWidth()) / 2);
  const int grid = showGrid() ? 1 : 0;
  int height = frames + horizontalHeader()->sizeHint().height();
  for (int row = 0; row < rowCount(); ++row) {
    int tallest = 0;
    for (int column = 0; column < columnCount(); ++column) {
      // A rect of the column's width and some height, as the view measures a row: a wrapped
      // text is measured only within a valid one.
      QStyleOptionViewItem option;
      initViewItemOption(&option);
      option.rect = QRect(0, 0,
                          column < kWhy ? std::max(sizeHintForColumn(column),
                                                   horizontalHeader()->sectionSizeHint(column))
                                        : longWidth,
                          rowHeight(row));
      tallest =
          std::max(tallest, itemDelegate()->sizeHint(option, model()->index(row, column)).height());
    }
    height += tallest + grid;
  }
  return height;
}

// Each change of width wraps the long cells anew, and the table asks for the height they take.
void DesktopTable::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  resizeRowsToContents();
  if (heightForWidth(width()) != height()) {
    updateGeometry();
  }
}

QString DesktopTable::SelectedText() const {
  QModelIndexList cells = selectedIndexes();
  if (cells.isEmpty() && currentIndex().isValid()) {
    cells << currentIndex();
  }
  std::sort(cells.begin(), cells.end());
  QString text;
  int lastRow = -1;
  for (const QModelIndex& cell : cells) {
    if (!text.isEmpty()) {
      text += cell.row() == lastRow ? QStringLiteral("\t") : QStringLiteral("\n");
    }
    text += cell.data().toString();
    lastRow = cell.row();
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

void DesktopTable::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const QString selected = SelectedText();
  QAction* copy = menu.addAction(kCopy, &menu, [selected] { ToClipboard(selected); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutVisibleInContextMenu(true);
  copy->setEnabled(!selected.isEmpty());
  menu.addSeparator();
  menu.addAction(copyAll_);
  menu.exec(event->globalPos());
}

}  // namespace zendaro
