/*
 * Shows a value in two ways, cut to one line or wrapped over several. The one-line box keeps the
 * whole value apart from the text it displays; a resize or a new value cuts it again, so copying
 * has to map the selection back to the whole value. The wrapped label displays its text uncut and
 * stores its least size, which a new text, font or style clears.
 */
#include "value_box.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <memory>

#include "clipboard.h"
#include "menu_copy.h"

namespace zendaro {

namespace {

constexpr int kRoomChars = 2;
// What QLineEdit keeps clear on each side of its text, inside its contents.
constexpr int kTextInset = 2;

}  // namespace

ValueBox::ValueBox(const QString& value, const WindowActions& actions, QWidget* parent)
    : OutlinedLineEdit(value, parent), value_(value), actions_(actions) {
  setReadOnly(true);
  setCursorPosition(0);
  setMinimumWidth(WholeValueWidth());
}

void ValueBox::SetValue(const QString& value) {
  value_ = value;
  // Measured from value_, so it comes after the assignment. It also replaces a narrower minimum
  // that AlignFigures may have set for the old value.
  setMinimumWidth(WholeValueWidth());
  // At a width that stays the same, no resize shows what fits of the new value.
  ShowWhatFits();
}

int ValueBox::WholeValueWidth() const {
  const QFontMetrics metrics = fontMetrics();
  // A value 100 pixels across, with characters averaging 7 and a frame of 1, asks for 100 + 14 + 2
  // = 116.
  return metrics.horizontalAdvance(value_) + metrics.averageCharWidth() * kRoomChars +
         2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    // Taken before the base class, which would copy the text as cut, with its "…".
    ToClipboard(Copied());
    return;
  }
  OutlinedLineEdit::keyPressEvent(event);
}

void ValueBox::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  CopyInStandardMenu(*menu, Copied());
  menu->addSeparator();
  AddWindowActions(*menu, actions_);
  menu->exec(event->globalPos());
}

void ValueBox::resizeEvent(QResizeEvent* event) {
  OutlinedLineEdit::resizeEvent(event);
  ShowWhatFits();
}

void ValueBox::ShowWhatFits() {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  const int room = contents.width() - margins.left() - margins.right() - 2 * kTextInset;
  const QString shown = fontMetrics().elidedText(value_, Qt::ElideRight, room);
  // setText drops the selection, so a resize that leaves the cut where it was does not call it.
  if (shown != text()) {
    setText(shown);
    setCursorPosition(0);
  }
  const QString whole = shown == value_ ? QString() : value_;
  setToolTip(whole);
  setAccessibleDescription(whole);
}

WrappedValueBox::WrappedValueBox(const QString& value, const WindowActions& actions,
                                 QWidget* parent)
    : QLabel(value, parent), actions_(actions) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // After the flags, because setting them changes the focus policy too.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleDescription(value);
}

void WrappedValueBox::SetValue(const QString& value) {
  least_.reset();
  setText(value);
  setAccessibleDescription(value);
}

QSize WrappedValueBox::sizeHint() const {
  return minimumSizeHint();
}

// The widest line of the text broken wherever it may break, as the label breaks it.
QSize WrappedValueBox::minimumSizeHint() const {
  if (!least_) {
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      // At no width a line still takes one word, so words of 20, 45 and 30 pixels give a widest of
      // 45.
      line.setLineWidth(0);
      widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    const QMargins margins = contentsMargins();
    least_ = QSize(qCeil(widest) + margins.left() + margins.right() + 2 * margin(),
                   fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin());
  }
  return *least_;
}

void WrappedValueBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // Cleared before the base class handles the change, so that a size asked for from then on is
    // measured anew.
    least_.reset();
  }
  QLabel::changeEvent(event);
}

void WrappedValueBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    ToClipboard(Copied());
    return;
  }
  QLabel::keyPressEvent(event);
}

void WrappedValueBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu;
  AddCopyItem(menu, Copied(), true);
  menu.addSeparator();
  AddWindowActions(menu, actions_);
  menu.exec(event->globalPos());
}

QString WrappedValueBox::Copied() const {
  return hasSelectedText() ? selectedText() : text();
}

QString ValueBox::Copied() const {
  if (!hasSelectedText()) {
    return value_;
  }
  // Cut on the right, what shows is the value's start and then the "…".
  const bool reachesCut = text() != value_ && selectionEnd() >= text().size();
  // With "1920 x 1080" shown as "1920 x…", selecting "x…" starts at 5 and ends at 7, the shown
  // length, so the copy runs from 5 to the value's end: "x 1080".
  return value_.mid(selectionStart(), reachesCut ? -1 : selectionLength());
}

}  // namespace zendaro
