#include "more_figures_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "accessibility.h"
#include "after_repaint.h"
#include "desktop_session.h"
#include "figure_sheet.h"
#include "look.h"
#include "placement_beside.h"
#include "small_screens.h"
#include "titles.h"
#include "visible_boundaries.h"

namespace zendaro {

namespace {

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

MoreFiguresWindow::~MoreFiguresWindow() = default;

// A compute shows its results in the main window first: open, the figures follow once the main
// window has painted them; closed, it only notes the change, as a compute should not wait for
// figures nobody sees.
void MoreFiguresWindow::Follow() {
  stale_ = true;
  if (isVisible()) {
    AfterRepaint(*this, [this] { FollowNow(); });
  }
}

bool MoreFiguresWindow::ShowsResultsOnScreen() const {
  return !stale_;
}

// Where computes came quicker than the repaints, the first to run writes the figures of the last.
void MoreFiguresWindow::FollowNow() {
  if (isVisible() && stale_ && Rebuild()) {
    Fit();
    KeepOnScreen();
  }
}

// The figures of the results on screen: written into the widgets shown where the sheet keeps its
// shape, else on a sheet built anew; false where they are the figures shown already, as a compute
// of the same screen again leaves them.
bool MoreFiguresWindow::Rebuild() {
  const MoreFiguresSheet sheet = SheetOf(results_, SessionDesktopInUse());
  stale_ = false;
  if (sheet_ && sheet_->Shows(sheet)) {
    return false;
  }
  if (sheet_ && sheet_->SameShape(sheet)) {
    sheet_->Write(sheet);
    Align();
  } else {
    BuildSheet(sheet);
  }
  return true;
}

// Within the face's margins.
void MoreFiguresWindow::Align() {
  const QMargins face = face_->layout()->contentsMargins();
  sheet_->Align(RoomForFace() - face.left() - face.right());
}

void MoreFiguresWindow::BuildSheet(const MoreFiguresSheet& sheet) {
  sheet_.reset();
  sheet_ = std::make_unique<FigureSheet>(sheet, actions_, face_);
  Align();
  face_->layout()->addWidget(sheet_->Widget());
  sheet_->Widget()->show();
  // The scroll area gives the face its height at its width; left alone, the face's least height,
  // every part's at its own least width, would add blank space below the last section.
  face_->setSizePolicy(QSizePolicy::Preferred, face_->layout()->hasHeightForWidth()
                                                   ? QSizePolicy::Ignored
                                                   : QSizePolicy::Preferred);
}

// As large as its figures want, as far as the screen allows, growing or shrinking with them; laid
// out at once, so that it paints once, at its new layout: left to the posted requests, the groups
// would first be laid out, and painted, within the sheet's old height. The second pass is for the
// table, which asks again once its rows are set at the width the first gave it.
void MoreFiguresWindow::Fit() {
  SizeToScreen(*this, Wanted());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
