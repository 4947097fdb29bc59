#include "small_screens.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace zendaro {

namespace {

constexpr int kLeastTitleBar = 32;
constexpr int kLeastBorder = 4;

}  // namespace

void ScrollWhenSmaller(QWidget& window, QWidget* face) {
  auto* scroller = new QScrollArea(&window);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // the tab chain holds the controls alone
  scroller->setWidget(face);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller);
  // Wherever the focus comes from (Tab, an accessibility client, the program itself), the whole
  // control comes into view, not just a text box's cursor as Qt's own scrolling does.
  QObject::connect(qApp, &QApplication::focusChanged, scroller,
                   [scroller, face](QWidget*, QWidget* now) {
                     if (now == nullptr || !face->isAncestorOf(now)) {
                       return;
                     }
                     const QRect control(now->mapTo(face, QPoint(0, 0)), now->size());
                     scroller->ensureVisible(control.center().x(), control.center().y(),
                                             control.width() / 2 + 1, control.height() / 2 + 1);
                   });
}

QMargins FrameBeforeShown(const QWidget& window) {
  const int titleBar =
      std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight), kLeastTitleBar);
  return {kLeastBorder, titleBar, kLeastBorder, kLeastBorder};
}

void SizeToScreen(QWidget& window, QSize layout) {
  const QScreen* screen = window.screen();
  QSize size = layout;
  if (screen != nullptr) {
    const QSize room = screen->availableGeometry().size().shrunkBy(FrameBeforeShown(window));
    size = size.boundedTo(room);
  }
  window.resize(size);
}

}  // namespace zendaro
