// Run by CTest on screens smaller than the window's layout, where it must still fit and every
// control must still be reachable.
#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "layout.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// Runs its tests only where the available screen area is smaller than the layout in at least one
// direction, and skips them elsewhere. Scroller() and InView() concern the main window; the tests
// of the companion window look up that window's own scroll area.
class SmallScreenTest : public WindowFixture {
 protected:
  void SetUp() override {
    const QSize layout(965, 561);  // the window as it was drawn
    // expandedTo() takes the larger of each dimension, so the sizes are equal only when the screen
    // holds the layout both ways. An area of 800×600 becomes 965×600 and the test runs; 1280×720
    // stays as it is and the test is skipped.
    if (program.window.screen()->availableGeometry().size().expandedTo(layout) ==
        program.window.screen()->availableGeometry().size()) {
      GTEST_SKIP() << "wants a screen smaller than the layout";
    }
    WindowFixture::SetUp();
  }

  QScrollArea* Scroller() { return program.window.findChild<QScrollArea*>(); }

  // Whether all of `widget` lies inside what the window shows of its face.
  bool InView(QWidget* widget) {
    // Mapping to the viewport takes the current scroll position into account, so the answer
    // changes as the window scrolls. A control that is partly cut off counts as out of view.
    QWidget* viewport = Scroller()->viewport();
    const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    return viewport->rect().contains(shown);
  }
};

TEST_F(SmallScreenTest, TheWindowFitsTheScreenAndScrolls) {
  const QRect available = program.window.screen()->availableGeometry();
  EXPECT_LE(program.window.frameGeometry().width(), available.width());
  EXPECT_LE(program.window.frameGeometry().height(), available.height());
  // Either bar is enough, since a screen may be short of the layout in one direction only.
  EXPECT_TRUE(Scroller()->horizontalScrollBar()->isVisible() ||
              Scroller()->verticalScrollBar()->isVisible());
}

// With the scroll bars at either end, the layout's corners meet the window's: every control
// lies somewhere between.
TEST_F(SmallScreenTest, TheScrollBarsReachTheWholeLayout) {
  QScrollBar* across = Scroller()->horizontalScrollBar();
  QScrollBar* down = Scroller()->verticalScrollBar();
  const QWidget* viewport = Scroller()->viewport();
  const QWidget& face = program.window.Face();
  EXPECT_EQ(face.size(), QSize(965, 561));
  across->setValue(across->minimum());
  down->setValue(down->minimum());
  EXPECT_EQ(face.mapTo(viewport, QPoint(0, 0)), QPoint(0, 0));
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  // QRect::bottomRight() is the last pixel inside, (964, 560) for the 965×561 face, and both sides
  // of the comparison count it that way.
  EXPECT_EQ(face.mapTo(viewport, face.rect().bottomRight()), viewport->rect().bottomRight());
  for (const WidgetRow& row : WidgetRows()) {
    EXPECT_TRUE(face.rect().contains(Find(FromAscii(row.name))->geometry())) << row.name;
  }
}

TEST_F(SmallScreenTest, TabBringsEachControlIntoViewAndComputeStillWorks) {
  // The chain begins after Text1, so the focus must start there. The second round also proves that
  // Tab wraps from Text1 back to Text2, and it leaves the focus on Text1, from where Backtab must
  // reach Command1.
  const QStringList chain = {"Text2", "Text3", "Option3", "Command1", "Text1"};
  for (int round = 0; round < 2; ++round) {
    for (const QString& name : chain) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget()->objectName(), name);
      EXPECT_TRUE(InView(QApplication::focusWidget())) << name.toStdString();
    }
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "Command1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // No entry is typed in this test, so the expected figure rests on what the window's entries hold
  // at the start.
  EXPECT_EQ(Find<QLabel>("Label23")->text(), "1,77865");
}

TEST_F(SmallScreenTest, AltriDatiFitsTheScreenWithEveryFigureAndTheDrawing) {
  // Two computes give the companion window a pair of screens to compare and draw; the second is
  // the one on screen.
  for (const char* diagonal : {"27", "32"}) {
    Find<QLineEdit>("Text1")->setText(diagonal);
    QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
  QWidget* companion = Find("MoreFigures");
  ASSERT_TRUE(QTest::qWaitFor([companion] { return QApplication::activeWindow() == companion; }));
  EXPECT_TRUE(companion->screen()->availableGeometry().contains(companion->frameGeometry()));
  // Scrolled, each figure comes into view whole.
  auto* scroller = companion->findChild<QScrollArea*>();
  for (QLineEdit* value : companion->findChildren<QLineEdit*>()) {
    // Taking the focus is what must scroll the figure into view: nothing else here moves the
    // scroll area, so the check below depends on it.
    value->setFocus();
    const QRect shown(value->mapTo(scroller->viewport(), QPoint(0, 0)), value->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << value->text().toStdString();
  }
}

// A value shown whole fits its box; one too long for the screen is cut with "…" and told whole in
// its tooltip, to a screen reader and in what is copied.
TEST_F(SmallScreenTest, AValueTooLongForTheScreenIsCutAndToldWhole) {
  for (const auto& [diagonal, h, v] :
       {std::array{"27", "2560", "1440"}, {"1e100", "1366", "768"}}) {
    Find<QLineEdit>("Text1")->setText(diagonal);
    Find<QLineEdit>("Text2")->setText(h);
    Find<QLineEdit>("Text3")->setText(v);
    QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
  QWidget* companion = Find("MoreFigures");
  ASSERT_TRUE(QTest::qWaitFor([companion] { return QApplication::activeWindow() == companion; }));
  EXPECT_LE(companion->frameGeometry().width(), companion->screen()->availableGeometry().width());
  // Cut rather than scrolled sideways.
  EXPECT_EQ(companion->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
  QLineEdit* sway = nullptr;
  for (QLineEdit* value : companion->findChildren<QLineEdit*>()) {
    // The figure is found by its accessible name, because its text may be cut.
    sway = value->accessibleName() == "sway" ? value : sway;
  }
  ASSERT_NE(sway, nullptr);
  const QString whole =
      "+6,942 × 10¹⁰⁰ % su 1,000 × 10¹⁰⁰\" 1366×768; stessa misura con 6,942 × 10¹⁰⁰ % su 27\" "
      "2560×1440";
  // Whether the text fits depends on the screen and the font, so both outcomes are accepted, each
  // with its own rules: shown whole, it needs no tooltip; cut, it must offer the full text
  // elsewhere.
  if (sway->text() == whole) {
    EXPECT_LT(sway->fontMetrics().horizontalAdvance(whole), sway->width());
    EXPECT_TRUE(sway->toolTip().isEmpty());
  } else {
    EXPECT_TRUE(sway->text().endsWith(u'…')) << sway->text().toStdString();
    // chopped(1) drops the "…", and what remains must be an unaltered beginning of the full text.
    EXPECT_TRUE(whole.startsWith(sway->text().chopped(1)));
    EXPECT_EQ(sway->toolTip(), whole);
    EXPECT_EQ(sway->accessibleDescription(), whole);
  }
  sway->setFocus();
  // Copying must give the full text wherever the selection reaches the cut. The last case starts
  // at 1 with the length of all the shown text, so it runs past the end and takes in the "…"; the
  // copy must then be everything but the leading "+". With nothing selected the whole value is
  // copied.
  const struct {
    int start, length;
    QString copied;
  } selections[] = {
      {0, 0, whole},                                             // nothing selected
      {0, 6, "+6,942"},                                          // before the cut
      {1, static_cast<int>(sway->text().size()), whole.mid(1)},  // through it
  };
  for (const auto& selection : selections) {
    sway->setSelection(selection.start, selection.length);
    // A known text is put on the clipboard before each copy, so that a key press that copies
    // nothing cannot pass on what the previous round left there.
    QApplication::clipboard()->setText("untouched");
    QTest::keyClick(sway, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), selection.copied) << selection.length;
  }
}

}  // namespace
}  // namespace zendaro
