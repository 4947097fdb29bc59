#include "more_figures_window.h"

#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "accessibility.h"
#include "clipboard.h"
#include "desktop_session.h"
#include "desktop_table.h"
#include "look.h"
#include "menu_copy.h"
#include "placement_beside.h"
#include "qt_text.h"
#include "screens_drawing.h"
#include "small_screens.h"
#include "visible_boundaries.h"

namespace zendaro {

namespace {

const QString kTitle = QStringLiteral("Altri dati");
constexpr int kValueRoomChars = 2;

// A figure's value, selectable as a text box's, read out under its caption's name. Ctrl+C
// copies the selection, or the whole value where nothing is selected: Tab selects it all, but a
// click or the window's activation does not. Its menu is a text box's, then copying all results.
class ValueBox : public OutlinedLineEdit {
 public:
  ValueBox(const QString& text, QAction* copyAll, QWidget* parent)
      : OutlinedLineEdit(text, parent), copyAll_(copyAll) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      ToClipboard(Copied());
      return;
    }
    OutlinedLineEdit::keyPressEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    CopyInStandardMenu(*menu, Copied());
    menu->addSeparator();
    menu->addAction(copyAll_);
    menu->exec(event->globalPos());
  }

 private:
  QString Copied() const { return hasSelectedText() ? selectedText() : text(); }

  QAction* copyAll_;
};

QLineEdit* NewValueBox(const FigureLine& line, QAction* copyAll, QWidget* parent) {
  auto* value = new ValueBox(ToQString(line.value), copyAll, parent);
  value->setReadOnly(true);
  value->setAccessibleName(ToQString(line.name));
  value->setCursorPosition(0);
  const QFontMetrics metrics = value->fontMetrics();
  const int room = metrics.horizontalAdvance(value->text()) +
                   metrics.averageCharWidth() * kValueRoomChars +
                   2 * value->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  value->setMinimumWidth(room);
  return value;
}

// A text of its own that the Tab key reaches and a screen reader reads; plain, whatever it holds.
QLabel* Remark(const std::u16string& text, QWidget* parent) {
  auto* remark = new QLabel(ToQString(text), parent);
  remark->setTextFormat(Qt::PlainText);
  remark->setWordWrap(true);
  remark->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  remark->setFocusPolicy(Qt::StrongFocus);
  return remark;
}

QWidget* SectionBox(const SheetSection& section, const MoreFiguresSheet& sheet, QAction* copyAll,
                    QWidget* parent) {
  auto* box = new QGroupBox(ToQString(section.title), parent);
  auto* form = new QFormLayout(box);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // A long caption puts its value below it rather than widen the window past the main one.
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  if (!section.lead.empty()) {
    form->addRow(Remark(section.lead, box));
  }
  if (!section.desktops.empty()) {
    form->addRow(new DesktopTable(section.desktops, copyAll, box));
  }
  for (const FigureLine& line : section.lines) {
    auto* caption = new QLabel(ToQString(line.name), box);
    QLineEdit* value = NewValueBox(line, copyAll, box);
    caption->setBuddy(value);
    form->addRow(caption, value);
  }
  if (!section.remark.empty()) {
    form->addRow(Remark(section.remark, box));
  }
  if (section.drawsScreens && sheet.screens) {
    form->addRow(new ScreensDrawing(*sheet.screens, box));
  }
  return box;
}

QWidget* NothingComputed(const MoreFiguresSheet& sheet, QWidget* parent) {
  auto* message = new QLabel(ToQString(sheet.nothingComputed), parent);
  message->setWordWrap(true);
  message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  message->setFocusPolicy(Qt::StrongFocus);
  // On two lines rather than four.
  message->setMinimumWidth(message->fontMetrics().horizontalAdvance(message->text()) / 2);
  return message;
}

// Made on the window's face, so that each value box is measured in the font it is shown in.
QWidget* SheetWidget(const MoreFiguresSheet& sheet, QAction* copyAll, QWidget* face) {
  auto* widget = new QWidget(face);
  auto* layout = new QVBoxLayout(widget);
  if (!sheet.nothingComputed.empty()) {
    layout->addWidget(NothingComputed(sheet, widget));
  }
  for (const SheetSection& section : sheet.sections) {
    layout->addWidget(SectionBox(section, sheet, copyAll, widget));
  }
  layout->addStretch();
  return widget;
}

// The frame as the window manager drew it, or as it is likely to before the window was shown.
QRect LikelyFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  return frame != window.geometry() ? frame
                                    : window.geometry().marginsAdded(FrameBeforeShown(window));
}

}  // namespace

MoreFiguresWindow::MoreFiguresWindow(const ResultsOnScreen& results, QWidget& beside,
                                     const WindowActions& actions)
    : QWidget(&beside, Qt::Window),
      results_(results),
      beside_(beside),
      face_(new QWidget),
      actions_(actions) {
  ReadAsWindowForAssistiveTechnology(staticMetaObject);
  setObjectName(QStringLiteral("MoreFigures"));
  setWindowTitle(kTitle);
  setFont(ControlFont());
  // Left open, it does not keep the program running once the main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  new QVBoxLayout(face_);
  ScrollWhenSmaller(*this, face_);
  BindWindowActions(*this, actions);
  // As a dialog closes.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// Closed, it only notes the change: a compute should not wait for figures nobody sees.
void MoreFiguresWindow::Follow() {
  if (isVisible()) {
    Rebuild();
    Grow();
  } else {
    stale_ = true;
  }
}

void MoreFiguresWindow::Rebuild() {
  delete sheet_;
  sheet_ = SheetWidget(SheetOf(results_, SessionDesktopInUse()), actions_.copyAll, face_);
  face_->layout()->addWidget(sheet_);
  sheet_->show();
  stale_ = false;
}

// To show what was added while it was open or closed, as far as the screen allows, moved back
// onto the screen where growing took it off; it never shrinks under the user.
void MoreFiguresWindow::Grow() {
  SizeToScreen(*this, size().expandedTo(Wanted()));
  const QScreen* screen = this->screen();
  if (screen == nullptr) {
    return;
  }
  const QRect frame = LikelyFrame(*this);
  const QPoint within = KeptWithin(frame, screen->availableGeometry());
  if (within != frame.topLeft()) {
    move(within);
  }
}

// All the figures, as wide as the room beside the main window allows while each value still
// fits, with room for a vertical scroll bar, which the screen may still need.
QSize MoreFiguresWindow::Wanted() const {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int widest = face_->sizeHint().width();
  const int width =
      std::min(widest, std::max(face_->minimumSizeHint().width(), RoomBeside() - bar));
  const int height =
      face_->hasHeightForWidth() ? face_->heightForWidth(width) : face_->sizeHint().height();
  return {width + bar, height};
}

// The width left on the wider side of the main window, frame excluded.
int MoreFiguresWindow::RoomBeside() const {
  const QScreen* screen = beside_.screen();
  if (screen == nullptr) {
    return 0;
  }
  const QMargins frame = FrameBeforeShown(*this);
  return WidthBeside(beside_.frameGeometry(), screen->availableGeometry()) - frame.left() -
         frame.right();
}

void MoreFiguresWindow::Open() {
  if (stale_) {
    Rebuild();
  }
  if (!placed_) {
    SizeToScreen(*this, Wanted());
    StandBeside();
    placed_ = true;
  } else {
    Grow();
  }
  show();
  raise();
  activateWindow();
}

void MoreFiguresWindow::StandBeside() {
  const QScreen* screen = beside_.screen();
  if (screen == nullptr) {
    return;
  }
  move(
      PlaceBeside(beside_.frameGeometry(), LikelyFrame(*this).size(), screen->availableGeometry()));
}

}  // namespace zendaro
