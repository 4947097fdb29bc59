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

// Drives the real window by mouse and keys. SetUp skips the test where the screen has room for the
// whole layout, so the tests may count on something having to scroll.
class SmallScreenTest : public WindowFixture {
 protected:
  // Computes the two screens in turn and opens "Altri dati", waiting for it to be active.
  void ComputeBoth(const std::array<QString, 3>& before, const std::array<QString, 3>& now) {
    // The order matters: the second screen is told against the first, so a larger `now` gives
    // differences with a plus sign.
    for (const std::array<QString, 3>& screen : {before, now}) {
      Find<QLineEdit>("Text1")->setText(screen[0]);
      Find<QLineEdit>("Text2")->setText(screen[1]);
      Find<QLineEdit>("Text3")->setText(screen[2]);
      QTest::mouseClick(Find("Command1"), Qt::LeftButton);
    }
    // Sent to whichever widget has the focus, as a real key press would be, so the shortcut must
    // work from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    QWidget* companion = Find("MoreFigures");
    // The window system activates a window in its own time, and the tests go on to set the focus
    // and press keys in this one.
    ASSERT_TRUE(QTest::qWaitFor([companion] { return QApplication::activeWindow() == companion; }));
  }

  void SetUp() override {
    const QSize layout(965, 561);  // the window as it was drawn
    // expandedTo takes the larger of each dimension, so the size stays the same only if the screen
    // is at least 965 wide and 561 high. With 1920×1040 free the test is skipped; with 1024×500 it
    // becomes 1024×561, which differs, and the test runs.
    if (program.window.screen()->availableGeometry().size().expandedTo(layout) ==
        program.window.screen()->availableGeometry().size()) {
      GTEST_SKIP() << "wants a screen smaller than the layout";
    }
    // GTEST_SKIP returns from SetUp, so the fixture's own set-up is reached only on a small
    // screen.
    WindowFixture::SetUp();
  }

  QScrollArea* Scroller() { return program.window.findChild<QScrollArea*>(); }

  // Whether all of `widget` lies inside what the window shows of its face.
  bool InView(QWidget* widget) {
    // mapTo gives the widget's corner in the viewport's coordinates, which change as the face
    // scrolls. The whole rectangle must lie inside: a widget with one row of pixels above the top
    // edge is not in view.
    QWidget* viewport = Scroller()->viewport();
    const QRect shown(widget->mapTo(viewport, QPoint(0, 0)), widget->size());
    return viewport->rect().contains(shown);
  }
};

TEST_F(SmallScreenTest, TheWindowFitsTheScreenAndScrolls) {
  const QRect available = program.window.screen()->availableGeometry();
  EXPECT_LE(program.window.frameGeometry().width(), available.width());
  EXPECT_LE(program.window.frameGeometry().height(), available.height());
  // Either bar will do, since a screen may be too small in one direction only.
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
  // The face keeps its full size on a small screen: it is scrolled, not squeezed.
  EXPECT_EQ(face.size(), QSize(965, 561));
  across->setValue(across->minimum());
  down->setValue(down->minimum());
  EXPECT_EQ(face.mapTo(viewport, QPoint(0, 0)), QPoint(0, 0));
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  // Both corners are last pixels, (964, 560) on the face, because QRect's bottomRight is its
  // origin plus the size less one.
  EXPECT_EQ(face.mapTo(viewport, face.rect().bottomRight()), viewport->rect().bottomRight());
  for (const WidgetRow& row : WidgetRows()) {
    // geometry() is relative to a control's parent, so it can be held against face.rect() for
    // controls placed directly on the face.
    EXPECT_TRUE(face.rect().contains(Find(FromAscii(row.name))->geometry())) << row.name;
  }
}

TEST_F(SmallScreenTest, TabBringsEachControlIntoViewAndComputeStillWorks) {
  // The chain starts after Text1, where the focus must be at first, and ends on it; the second
  // round shows that Tab wraps round to Text2.
  const QStringList chain = {"Text2", "Text3", "Option3", "Command1", "Text1"};
  for (int round = 0; round < 2; ++round) {
    for (const QString& name : chain) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget()->objectName(), name);
      EXPECT_TRUE(InView(QApplication::focusWidget())) << name.toStdString();
    }
  }
  // The rounds leave the focus on Text1, so one step back reaches Command1, which Space then
  // presses without the mouse.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "Command1");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Find<QLabel>("Label23")->text(), "1,77865");
}

TEST_F(SmallScreenTest, AltriDatiFitsTheScreenWithEveryFigureAndTheDrawing) {
  // Two computes, so that there is a pair of screens to show; only the diagonal changes between
  // them.
  for (const char* diagonal : {"27", "32"}) {
    Find<QLineEdit>("Text1")->setText(diagonal);
    QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
  QWidget* companion = Find("MoreFigures");
  ASSERT_TRUE(QTest::qWaitFor([companion] { return QApplication::activeWindow() == companion; }));
  // Holds the frame's position as well as its size: a window small enough but partly off the
  // screen fails.
  EXPECT_TRUE(companion->screen()->availableGeometry().contains(companion->frameGeometry()));
  // Scrolled, each figure comes into view whole.
  auto* scroller = companion->findChild<QScrollArea*>();
  for (QLineEdit* value : companion->findChildren<QLineEdit*>()) {
    // Focus alone must scroll the figure into view; the test never moves the scroll bars.
    value->setFocus();
    const QRect shown(value->mapTo(scroller->viewport(), QPoint(0, 0)), value->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown)) << value->text().toStdString();
  }
}

// A value shown whole fits its box; one too long for the screen is cut with "…" and told whole in
// its tooltip, to a screen reader and in what is copied.
TEST_F(SmallScreenTest, AValueTooLongForTheScreenIsCutAndToldWhole) {
  // The area grows with the square of the diagonal, so 1e100 inches give a difference of the order
  // of 10²⁰⁰ cm², a text long enough to strain a small screen.
  ComputeBoth({"27", "2560", "1440"}, {"1e100", "1366", "768"});
  QWidget* companion = Find("MoreFigures");
  EXPECT_LE(companion->frameGeometry().width(), companion->screen()->availableGeometry().width());
  // Cut rather than scrolled sideways.
  EXPECT_EQ(companion->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
  QLineEdit* area = nullptr;
  for (QLineEdit* value : companion->findChildren<QLineEdit*>()) {
    area = value->accessibleName() == "differenza area" ? value : area;
  }
  ASSERT_NE(area, nullptr);
  const QString whole = "+2,756 × 10²⁰⁰ cm² (+1,371 × 10¹⁹⁹ %)";
  // Whether the value is cut depends on the font and the screen, so both outcomes are accepted,
  // each with its own rules: a whole value needs no tooltip.
  if (area->text() == whole) {
    EXPECT_LT(area->fontMetrics().horizontalAdvance(whole), area->width());
    EXPECT_TRUE(area->toolTip().isEmpty());
  } else {
    EXPECT_TRUE(area->text().endsWith(u'…')) << area->text().toStdString();
    // Without its last character, the "…", the text must be an exact beginning of the whole value.
    EXPECT_TRUE(whole.startsWith(area->text().chopped(1)));
    EXPECT_EQ(area->toolTip(), whole);
    EXPECT_EQ(area->accessibleDescription(), whole);
  }
  area->setFocus();
  // Positions count in the text shown, but what is copied comes from the whole value. The third
  // selection runs from the second character to the end, over the "…" where there is one, and must
  // copy the hidden rest in its place.
  const struct {
    int start, length;
    QString copied;
  } selections[] = {
      {0, 0, whole},                                             // nothing selected
      {0, 6, "+2,756"},                                          // before any cut
      {1, static_cast<int>(area->text().size()), whole.mid(1)},  // through it
  };
  for (const auto& selection : selections) {
    area->setSelection(selection.start, selection.length);
    // A known text put there first makes a Ctrl+C that copies nothing fail, rather than pass on
    // what an earlier round left.
    QApplication::clipboard()->setText("untouched");
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), selection.copied) << selection.length;
  }
}

// The lines of the two screens are sentences: each wraps, whole, within the window, never cut;
// read by its desktop's name and copied whole by Ctrl+C.
TEST_F(SmallScreenTest, ThePairLinesWrapWholeWithinTheWindow) {
  ComputeBoth({"27", "2560", "1440"}, {"14", "2880", "1800"});
  QWidget* companion = Find("MoreFigures");
  const QWidget* viewport = companion->findChild<QScrollArea*>()->viewport();
  const QStringList desktops = {"GNOME 43",
                                "GNOME 48 (frazionaria)",
                                "GNOME 49 (frazionaria)",
                                "GNOME 50",
                                "Plasma 5.27",
                                "Plasma 6.3",
                                "Plasma 6.7",
                                "sway"};
  const QString gnome43 =
      "+11 % su 27\" 2560×1440; su 14\" 2880×1800 nessuna scala disponibile si avvicina più del "
      "200 % che ha già";
  for (const QString& desktop : desktops) {
    SCOPED_TRACE(desktop.toStdString());
    QLabel* line = nullptr;
    for (QWidget* widget : companion->findChildren<QWidget*>()) {
      // Only a QLabel counts, so a line shown in a QLineEdit, which cannot wrap, leaves `line`
      // null and fails below.
      auto* label = qobject_cast<QLabel*>(widget);
      line = label != nullptr && widget->accessibleName() == desktop ? label : line;
    }
    ASSERT_NE(line, nullptr) << "a value that wraps";
    EXPECT_FALSE(line->text().contains(u'…'));
    // heightForWidth is the height the wrapped text needs at the label's present width; a lower
    // label would hide its last lines.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    const QRect shown(line->mapTo(viewport, QPoint(0, 0)), line->size());
    // Only the right edge is checked, as a line may lie further down and be reached by scrolling.
    EXPECT_LE(shown.right(), viewport->rect().right());
    EXPECT_EQ(line->accessibleDescription(), line->text());
    if (desktop == "GNOME 43") {
      EXPECT_EQ(line->text(), gnome43);
      EXPECT_GT(line->height(), 2 * line->fontMetrics().height()) << "on three lines or more";
    }
    // The label needs the focus to get the keys; nothing is selected in it, so Ctrl+C must copy
    // the full line.
    line->setFocus();
    QApplication::clipboard()->setText("untouched");
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), line->text());
  }
  // A maximum of 0 leaves nothing to scroll to sideways, so no line has widened the contents past
  // the viewport.
  EXPECT_EQ(companion->findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace zendaro
