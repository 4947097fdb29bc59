#include "legible_selection.h"

#include <QStyledItemDelegate>

#include "look.h"

namespace zendaro {

namespace {

class LegibleSelection : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // Each colour group's own: the highlight of a window that is not active often differs.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->state.testFlag(QStyle::State_Selected)) {
      return;
    }
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      option->palette.setColor(group, QPalette::HighlightedText,
                               InkOn(option->palette.color(group, QPalette::Highlight)));
    }
  }
};

}  // namespace

void MakeSelectionLegible(QAbstractItemView& view) {
  view.setItemDelegate(new LegibleSelection(&view));
}

}  // namespace zendaro
