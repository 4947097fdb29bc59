#include "more_figures_window.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "accessibility.h"
#include "desktop_session.h"
#include "desktop_table.h"
#include "look.h"
#include "placement_beside.h"
#include "qt_text.h"
#include "screens_drawing.h"
#include "small_screens.h"
#include "titles.h"
#include "value_box.h"
#include "visible_boundaries.h"

namespace zendaro {

namespace {

// A sentence wraps; a figure stays on one line, cut where its row is too narrow.
QWidget* NewValueBox(const FigureLine& line, bool wraps, QAction* copyAll, QWidget* parent) {
  QWidget* value =
      wraps ? static_cast<QWidget*>(new WrappedValueBox(ToQString(line.value), copyAll, parent))
            : new ValueBox(ToQString(line.value), copyAll, parent);
  value->setAccessibleName(ToQString(line.name));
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
  if (!section.lead.empty()) {
    form->addRow(Remark(section.lead, box));
  }
  if (!section.desktops.empty()) {
    auto* table = new DesktopTable(section.desktops, copyAll, box);
    table->setAccessibleName(ToQString(section.title));
    form->addRow(table);
  }
  for (const FigureLine& line : section.lines) {
    auto* caption = new QLabel(ToQString(line.name), box);
    QWidget* value = NewValueBox(line, section.wraps, copyAll, box);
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
  QLabel* message = Remark(sheet.nothingComputed, parent);
  // On two lines rather than four.
  message->setMinimumWidth(message->fontMetrics().horizontalAdvance(message->text()) / 2);
  return message;
}

// What the rows of a sheet take across.
struct SheetRows {
  int captions = 0;  // the widest caption
  int values = 0;    // the widest whole value
  int spanning = 0;  // the least width of the widest row across both columns: a table, a drawing
  int spacing = 0;   // between a caption and its value
  int margins = 0;   // of the widest group and its layout, and of the sheet
};

SheetRows MeasureRows(const QWidget& sheet, const QList<QFormLayout*>& forms) {
  SheetRows rows;
  for (const QFormLayout* form : forms) {
    const QMargins around = form->contentsMargins() + form->parentWidget()->contentsMargins();
    rows.margins = std::max(rows.margins, around.left() + around.right());
    rows.spacing = std::max(rows.spacing, form->horizontalSpacing());
    for (int row = 0; row < form->rowCount(); ++row) {
      const QLayoutItem* caption = form->itemAt(row, QFormLayout::LabelRole);
      const QLayoutItem* value = form->itemAt(row, QFormLayout::FieldRole);
      const QLayoutItem* across = form->itemAt(row, QFormLayout::SpanningRole);
      if (caption != nullptr && value != nullptr) {
        rows.captions = std::max(rows.captions, caption->widget()->sizeHint().width());
        rows.values = std::max(rows.values, value->widget()->minimumWidth());
      } else if (across != nullptr) {
        rows.spanning = std::max(rows.spanning, across->widget()->minimumSizeHint().width());
      }
    }
  }
  const QMargins outer = sheet.layout()->contentsMargins();
  rows.margins += outer.left() + outer.right();
  return rows;
}

// One layout for every figure of every section: the captions in one column as wide as the widest,
// the values in one beside it as wide as the widest; or, where the two do not fit `room`, each
// value below its caption. Where `room` is less than the least the sheet can take, it takes that
// least: what covers the main window is only what the screen forces. A value is no wider than its
// row, which cuts one too long for it.
void AlignFigures(QWidget& sheet, int room) {
  const QList<QFormLayout*> forms = sheet.findChildren<QFormLayout*>();
  const SheetRows rows = MeasureRows(sheet, forms);
  const int row = std::max({room - rows.margins, rows.captions, rows.spanning});
  const bool beside = rows.captions + rows.spacing + rows.values <= row;
  for (QFormLayout* form : forms) {
    form->setRowWrapPolicy(beside ? QFormLayout::DontWrapRows : QFormLayout::WrapAllRows);
    for (int i = 0; i < form->rowCount(); ++i) {
      QLayoutItem* caption = form->itemAt(i, QFormLayout::LabelRole);
      QLayoutItem* value = form->itemAt(i, QFormLayout::FieldRole);
      if (caption != nullptr && value != nullptr) {
        caption->widget()->setMinimumWidth(beside ? rows.captions : 0);
        value->widget()->setMinimumWidth(std::min(value->widget()->minimumWidth(), row));
      }
    }
  }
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

// The frame as the window manager drew it, or as it is likely to before the window was shown. On
// X a window closed again can report a frame smaller than itself while the window manager lets go
// of it: that one is not its frame either.
QRect LikelyFrame(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return frame != inside && frame.contains(inside) ? frame
                                                   : inside.marginsAdded(FrameBeforeShown(window));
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
  setWindowTitle(MoreFiguresTitle());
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
    Fit();
    KeepOnScreen();
  } else {
    stale_ = true;
  }
}

void MoreFiguresWindow::Rebuild() {
  delete sheet_;
  sheet_ = SheetWidget(SheetOf(results_, SessionDesktopInUse()), actions_.copyAll, face_);
  // Within the face's margins.
  const QMargins face = face_->layout()->contentsMargins();
  AlignFigures(*sheet_, RoomForFace() - face.left() - face.right());
  face_->layout()->addWidget(sheet_);
  sheet_->show();
  // The scroll area gives the face its height at its width; left alone, the face's least height,
  // every part's at its own least width, would add blank space below the last section.
  face_->setSizePolicy(QSizePolicy::Preferred, face_->layout()->hasHeightForWidth()
                                                   ? QSizePolicy::Ignored
                                                   : QSizePolicy::Preferred);
  stale_ = false;
}

// As large as its figures want, as far as the screen allows, growing or shrinking with them.
void MoreFiguresWindow::Fit() {
  SizeToScreen(*this, Wanted());
}

void MoreFiguresWindow::KeepOnScreen() {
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

// All the figures, as wide as the room beside the main window but no wider than they want, nor
// narrower than the least they can take; with room for a vertical scroll bar.
QSize MoreFiguresWindow::Wanted() const {
  const int widest = face_->sizeHint().width();
  const int width = std::min(widest, std::max(face_->minimumSizeHint().width(), RoomForFace()));
  const int height =
      face_->hasHeightForWidth() ? face_->heightForWidth(width) : face_->sizeHint().height();
  return {width + ScrollBarWidth(), height};
}

// What the face may take beside the main window: the room less a vertical scroll bar, which the
// screen may still need.
int MoreFiguresWindow::RoomForFace() const {
  return RoomBeside() - ScrollBarWidth();
}

int MoreFiguresWindow::ScrollBarWidth() const {
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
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

// Wherever it stood when it was closed, and however large it was, the main window may have moved
// since: each opening places it beside it again, at the size its figures now want.
void MoreFiguresWindow::Open() {
  if (!isVisible()) {
    if (stale_) {
      Rebuild();
    }
    Fit();
    StandBeside();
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
