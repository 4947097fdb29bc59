#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "desktop_table.h"
#include "message_box_answerer.h"
#include "more_figures_opened.h"
#include "more_figures_sheet.h"
#include "more_figures_window.h"
#include "paint_watch.h"
#include "popup_menu.h"
#include "qt_text.h"
#include "screens_drawing.h"
#include "value_box.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

const QString kItem = "Altri dati";

class MoreFiguresWindowTest : public WindowFixture {
 protected:
  // The window has to exist before it is first opened: tests close it and look inside it without a
  // null check.
  QWidget* Companion() { return Find("MoreFigures"); }

  void Compute(const QString& diagonal, const QString& pixelsH, const QString& pixelsV) {
    Find<QLineEdit>("Text1")->setText(diagonal);
    Find<QLineEdit>("Text2")->setText(pixelsH);
    Find<QLineEdit>("Text3")->setText(pixelsV);
    Find<QWidget>("Command1")->setFocus();
    QTest::mouseClick(Find("Command1"), Qt::LeftButton);
    EXPECT_TRUE(WaitForMoreFigures(program.window));
  }

  // Gives the main window the keys again, with the focus on `control`.
  void BackTo(const char* control) {
    // Activation comes back from the window system with a delay, so it is waited for before the
    // focus is set. A failed assertion returns from this helper only; the calling test goes on.
    program.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));
    Find(control)->setFocus();
  }

  // Needs a focused widget, so some window of the program must be active by now.
  void CtrlI() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier); }

  bool OpenAndActive() {
    // A closed window fails at once; a visible one is given time to become active, since that
    // happens only while events are processed.
    return Companion()->isVisible() &&
           QTest::qWaitFor([this] { return QApplication::activeWindow() == Companion(); });
  }

  // The sections' titles as they are shown, top to bottom.
  QStringList Sections() {
    QStringList titles;
    // Hidden boxes would be found as well, so an empty list means that the sections are gone and
    // not merely out of sight. The order is that of the child objects.
    for (const QGroupBox* box : Companion()->findChildren<QGroupBox*>()) {
      titles << box->title();
    }
    return titles;
  }

  // The value shown under a figure's name, or a null string when it has none.
  QString Figure(const QString& name) {
    for (const QLineEdit* value : Companion()->findChildren<QLineEdit*>()) {
      // The accessible name ties a value to its caption, so renaming a caption for screen readers
      // changes what the tests find. The null string for a missing figure compares equal to the
      // empty strings in the tables of cases.
      if (value->accessibleName() == name) {
        return value->text();
      }
    }
    return {};
  }

  // The picture is checked through the text that describes it: both sizes, both line styles and
  // the difference in area. A null string means that there is no drawing, as after a first
  // compute, when there is nothing to compare with.
  QString Drawing() {
    const auto* drawing = Companion()->findChild<ScreensDrawing*>();
    return drawing == nullptr ? QString() : drawing->accessibleDescription();
  }

  bool SaysNothingComputed() {
    for (const QLabel* label : Companion()->findChildren<QLabel*>()) {
      // isVisibleTo asks whether the label would show if the window did, so the answer does not
      // depend on the window being open.
      if (label->text() == ToQString(kNothingComputed) && label->isVisibleTo(Companion())) {
        return true;
      }
    }
    return false;
  }
};

// Asks for the menu as the keyboard does, at the widget's centre, which the event needs both in
// the widget's coordinates and in the screen's. The event is sent rather than posted, so it is
// handled inside the callback given to InPopupMenu. The result is looked up by an item's full
// text, shortcut included.
MenuItems ContextMenu(QWidget* widget, const QString& choose) {
  return InPopupMenu(
      [widget] {
        const QPoint middle = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, widget->mapToGlobal(middle));
        QApplication::sendEvent(widget, &event);
      },
      choose);
}

TEST_F(MoreFiguresWindowTest, ItsKeyAndEveryMenuOpenItAndActivateIt) {
  struct Case {
    const char* control;  // with the focus, or whose menu opens it
    bool byMenu;
  };
  const Case cases[] = {
      {"Text1", false}, {"Command1", false}, {"Label11", true},  {"Text1", true},
      {"Text3", true},  {"Option3", true},   {"Command1", true},
  };
  for (const Case& c : cases) {
    // Closed first in each round, or the window left open by the round before would satisfy the
    // check.
    Companion()->close();
    // For a label the focus goes to Text1 instead, and the menu is still asked of the label
    // itself.
    BackTo(c.byMenu && QString(c.control).startsWith("Label") ? "Text1" : c.control);
    if (c.byMenu) {
      const MenuItems items = ContextMenu(Find(c.control), kItem);
      // Exactly one such item, with its shortcut after the tab.
      EXPECT_EQ(items.count(kItem + "\tCtrl+I"), 1u) << c.control;
    } else {
      CtrlI();
    }
    EXPECT_TRUE(OpenAndActive()) << c.control << (c.byMenu ? " menu" : " Ctrl+I");
    EXPECT_EQ(Companion()->windowTitle(), kItem);
  }
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Companion());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), kItem);
}

TEST_F(MoreFiguresWindowTest, OpeningItAgainRaisesItWhereItIs) {
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  // The position before the second request is what shows that the window was raised and not placed
  // anew.
  const QPoint where = Companion()->pos();
  BackTo("Text2");
  CtrlI();
  EXPECT_TRUE(OpenAndActive());
  EXPECT_EQ(Companion()->pos(), where);
  // One child of that name means that the second request used the same window again.
  EXPECT_EQ(program.window.findChildren<QWidget*>("MoreFigures").size(), 1);
}

TEST_F(MoreFiguresWindowTest, StandsBesideTheMainWindowOnTheScreen) {
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  const QRect main = program.window.frameGeometry();
  const QRect companion = Companion()->frameGeometry();
  // QRect's right() is the last column inside, so touching frames pass: a main window in columns 0
  // to 99 and a companion from column 100 give 100 > 99.
  EXPECT_GT(companion.left(), main.right());
  EXPECT_TRUE(program.window.screen()->availableGeometry().contains(companion));
}

// Wherever the main window stands, the other opens beside it each time, on the screen, no wider
// than the room on that side, however large it was when it was closed.
TEST_F(MoreFiguresWindowTest, StandsOnTheSideWithRoomAndFitsIt) {
  Compute("27", "2560", "1440");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  const QRect room = program.window.screen()->availableGeometry();
  const int width = program.window.frameGeometry().width();
  const int height = program.window.frameGeometry().height();
  const struct {
    const char* name;
    QPoint main;           // where the main window's frame stands
    const char* diagonal;  // computed while "Altri dati" is closed, which changes its size
    bool right;            // where "Altri dati" stands
  } cases[] = {
      {"main window at the left", {0, 0}, "-15.6", true},
      {"main window at the right", {room.right() + 1 - width, 0}, "27", false},
      {"main window in the middle", {(room.width() - width) / 2, 0}, "-15.6", true},
      {"main window at the right again", {room.right() + 1 - width, 0}, "-15.6", false},
      {"main window low on the screen", {0, room.bottom() + 1 - height}, "27", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Companion()->close();
    program.window.move(c.main);
    BackTo("Text1");
    Compute(c.diagonal, "2560", "1440");
    CtrlI();
    ASSERT_TRUE(OpenAndActive());
    const QRect main = program.window.frameGeometry();
    const QRect frame = Companion()->frameGeometry();
    EXPECT_TRUE(c.right ? frame.left() > main.right() : frame.right() < main.left())
        << "main " << main.left() << ".." << main.right() << ", Altri dati " << frame.left() << ".."
        << frame.right();
    EXPECT_TRUE(room.contains(frame));
  }
}

TEST_F(MoreFiguresWindowTest, EscapeAndCtrlWCloseIt) {
  for (const QKeyCombination keys :
       {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
    BackTo("Text1");
    CtrlI();
    ASSERT_TRUE(OpenAndActive());
    // OpenAndActive has passed, so the focused widget is inside the companion, and the keys have
    // to work from there. The check follows without a wait: the window must be closed by the time
    // the key has been handled.
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    EXPECT_FALSE(Companion()->isVisible()) << QKeySequence(keys).toString().toStdString();
    EXPECT_TRUE(program.window.isVisible());
  }
}

// Every message names an entry of the main window: it stands over that window and gives it the
// keys back, the entry's text selected, whichever window was active when the compute started (a
// screen reader presses the button from anywhere).
TEST_F(MoreFiguresWindowTest, AMessageStandsOverTheMainWindowAndFocusesItsEntry) {
  const struct {
    bool fromHere;  // "Altri dati" active when the compute starts, else the main window
    const char* entry;
    QString text;
  } cases[] = {
      {true, "Text1", ""},  {true, "Text2", "abc"},    {true, "Text3", "0"},
      {false, "Text3", ""}, {false, "Text1", "1e308"},
  };
  // What frames and rounding leave between the two centres.
  constexpr int kCentreSlack = 8;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fromHere ? "from Altri dati, " : "from the main window, ") +
                 c.entry + " holding [" + c.text.toStdString() + "]");
    Find<QLineEdit>("Text1")->setText("15.6");
    Find<QLineEdit>("Text2")->setText("1366");
    Find<QLineEdit>("Text3")->setText("768");
    Find<QLineEdit>(c.entry)->setText(c.text);
    BackTo("Text1");
    if (c.fromHere) {
      CtrlI();
      ASSERT_TRUE(OpenAndActive());
    }
    MessageBoxAnswerer answerer;
    Find<QAbstractButton>("Command1")->click();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen.front().parent, &program.window);
    const QPoint off = answerer.seen.front().centre - program.window.frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), kCentreSlack) << off.x() << ", " << off.y();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == &program.window; }));
    EXPECT_EQ(QApplication::focusWidget(), Find(c.entry));
    EXPECT_EQ(Find<QLineEdit>(c.entry)->selectedText(), c.text);
  }
}

TEST_F(MoreFiguresWindowTest, FollowsEachComputeAndChangeOfMode) {
  const QStringList fromPixels = {"Dimensioni", "Pixel", "Scala predefinita dei desktop",
                                  "Distanze di visione"};
  const QString comparison = "Confronto con il calcolo precedente";
  struct Step {
    std::function<void()> act;
    bool nothingComputed;
    QStringList sections;
    QString sideB;    // one figure every compute shows
    QString density;  // only from a resolution
    QString drawing;
  };
  const Step steps[] = {
      {[] {}, true, {}, {}, {}, {}},
      {[this] { Compute("27", "2560", "1440"); },
       false,
       fromPixels,
       "59,77 cm = 23,53 pollici",
       "108,8 PPI",
       {}},
      {[this] { Compute("32", "3840", "2160"); }, false,
       fromPixels + QStringList{comparison, "Finestre della stessa misura sui due schermi"},
       "70,84 cm = 27,89 pollici", "137,7 PPI",
       "ora: 32\" 3840×2160, 70,84 cm × 39,85 cm, tratto continuo; prima: 27\" 2560×1440, 59,77 cm "
       "× 33,62 cm, tratteggiato; ora è più grande, area +813,25 cm² (+40,5 %)"},
      {[this] { Find<QRadioButton>("Option1")->click(); }, true, {}, {}, {}, {}},
      {[this] { Compute("15.6", "", ""); },
       false,
       {"Dimensioni", "Distanze di visione", comparison},
       "34,54 cm = 13,60 pollici",
       {},
       "ora: 15,6\" 16:9, 34,54 cm × 19,43 cm, tratto continuo; prima: 32\" 3840×2160, 70,84 cm × "
       "39,85 cm, tratteggiato; ora è più piccolo, area -2152,04 cm² (-76,2 %)"},
      {[this] { Find<QRadioButton>("Option3")->click(); }, true, {}, {}, {}, {}},
  };
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  int number = 0;
  for (const Step& step : steps) {
    step.act();
    EXPECT_TRUE(WaitForMoreFigures(program.window)) << "step " << number;
    EXPECT_EQ(SaysNothingComputed(), step.nothingComputed) << "step " << number;
    EXPECT_EQ(Sections(), step.sections) << "step " << number;
    EXPECT_EQ(Figure("larghezza b"), step.sideB) << "step " << number;
    EXPECT_EQ(Figure("densità"), step.density) << "step " << number;
    EXPECT_EQ(Drawing(), step.drawing) << "step " << number;
    ++number;
  }
  EXPECT_TRUE(Companion()->isVisible());
}

// A compute repaints only what it changed: the same screen again, nothing at all; a screen in
// between and back, each figure its own again.
TEST_F(MoreFiguresWindowTest, AComputeRepaintsOnlyWhatItChanged) {
  Compute("27", "2560", "1440");
  Compute("27", "2560", "1440");
  CtrlI();
  // The figures, the table's cells and the drawing; not what the focus coming in repaints.
  PaintCounter paints;
  for (QLineEdit* value : Companion()->findChildren<QLineEdit*>()) {
    value->installEventFilter(&paints);
  }
  Companion()->findChild<DesktopTable*>()->viewport()->installEventFilter(&paints);
  Companion()->findChild<ScreensDrawing*>()->installEventFilter(&paints);
  ASSERT_TRUE(OpenAndActive());
  const QSize size = Companion()->size();
  // Past the opening's own paint.
  ASSERT_TRUE(QTest::qWaitFor([&paints] { return paints.paints > 0; }));
  paints.paints = 0;
  // By the button's own signal: a click would make the main window active, and this one paint
  // itself as inactive.
  ASSERT_TRUE(ComputeInWindow(program.window, "27", "2560", "1440"));
  QApplication::processEvents();
  EXPECT_EQ(paints.paints, 0);
  EXPECT_EQ(Companion()->size(), size);

  Compute("24", "1920", "1080");
  QApplication::processEvents();
  EXPECT_GT(paints.paints, 0);
  EXPECT_EQ(Figure("larghezza b"), "53,13 cm = 20,92 pollici");
  Compute("27", "2560", "1440");
  EXPECT_EQ(Figure("larghezza b"), "59,77 cm = 23,53 pollici");
  EXPECT_EQ(Figure("densità"), "108,8 PPI");
}

// A compute that leaves the sheet its sections and rows writes into the widgets shown, the main
// window's results painted first; one that changes them builds the sheet it needs.
TEST_F(MoreFiguresWindowTest, AComputeWritesIntoTheFiguresShownWhereTheyKeepTheirShape) {
  Compute("27", "2560", "1440");
  Compute("32", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  auto* moreFigures = qobject_cast<MoreFiguresWindow*>(Companion());
  QPointer<QLineEdit> value;
  for (QLineEdit* box : Companion()->findChildren<QLineEdit*>()) {
    if (box->accessibleName() == "larghezza b") {
      value = box;
    }
  }
  const QPointer<DesktopTable> table = Companion()->findChild<DesktopTable*>();
  const QPointer<ScreensDrawing> drawing = Companion()->findChild<ScreensDrawing*>();
  ASSERT_TRUE(value && table && drawing);
  auto* pixelSize = Find<QLabel>("Label18");
  PaintCounter mainPaints;
  pixelSize->installEventFilter(&mainPaints);
  int paintsBeforeFollowing = -1;
  QString resultBeforeFollowing;
  QObject::connect(value, &QLineEdit::textChanged, pixelSize, [&] {
    paintsBeforeFollowing = mainPaints.paints;
    resultBeforeFollowing = pixelSize->text();
  });
  Find<QLineEdit>("Text1")->setText("24");
  Find<QLineEdit>("Text2")->setText("1920");
  Find<QLineEdit>("Text3")->setText("1080");
  mainPaints.paints = 0;  // those of the window's activation are not the compute's
  QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  const QString result = pixelSize->text();
  EXPECT_FALSE(moreFigures->ShowsResultsOnScreen()) << "followed within the click";
  ASSERT_TRUE(WaitForMoreFigures(program.window));
  EXPECT_EQ(resultBeforeFollowing, result);
  EXPECT_GT(paintsBeforeFollowing, 0) << "the main window's result painted before the figures";
  ASSERT_TRUE(value && table && drawing) << "the same widgets";
  EXPECT_EQ(value->text(), Figure("larghezza b"));
  EXPECT_EQ(value->text(), "53,13 cm = 20,92 pollici");
  EXPECT_EQ(table->item(5, 1)->text(), "100\u00A0%");
  EXPECT_TRUE(drawing->accessibleDescription().startsWith("ora: 24\" 1920×1080"))
      << drawing->accessibleDescription().toStdString();

  // Without a resolution the desktops' section and the pixels' go, and come back with it.
  Find<QRadioButton>("Option1")->click();
  ASSERT_TRUE(WaitForMoreFigures(program.window));
  EXPECT_FALSE(value || table || drawing);
  EXPECT_TRUE(SaysNothingComputed());
  Compute("15.6", "", "");
  EXPECT_EQ(Sections(), (QStringList{"Dimensioni", "Distanze di visione",
                                     "Confronto con il calcolo precedente"}));
  EXPECT_EQ(Companion()->findChild<DesktopTable*>(), nullptr);
  EXPECT_EQ(Figure("larghezza b"), "34,54 cm = 13,60 pollici");
  EXPECT_NE(Companion()->findChild<ScreensDrawing*>(), nullptr);
}

TEST_F(MoreFiguresWindowTest, ShowsWhatWasComputedWhileItWasClosed) {
  Compute("27", "2560", "1440");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  EXPECT_EQ(Figure("larghezza b"), "59,77 cm = 23,53 pollici") << "computed before it first opened";
  Companion()->close();
  BackTo("Command1");
  Compute("32", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  EXPECT_EQ(Figure("larghezza b"), "70,84 cm = 27,89 pollici") << "computed while it was closed";
  // The first compute is still the one compared with, although the window was closed during the
  // second.
  EXPECT_EQ(Drawing(),
            "ora: 32\" 3840×2160, 70,84 cm × 39,85 cm, tratto continuo; prima: 27\" 2560×1440, "
            "59,77 cm × 33,62 cm, tratteggiato; ora è più grande, area +813,25 cm² (+40,5 %)");
}

TEST_F(MoreFiguresWindowTest, TabReachesEveryFigureWhichIsReadByNameAndCopiedByCtrlC) {
  Compute("27", "2560", "1440");
  Compute("32", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  // Collected up front in the order of the child objects. The final comparison is of whole lists,
  // so Tab has to follow that same order, with no figure skipped or met twice.
  QStringList all;
  for (const QLineEdit* value : Companion()->findChildren<QLineEdit*>()) {
    all << value->accessibleName();
  }
  QStringList reached;
  bool table = false;
  // Where the window's activation left the focus, with nothing selected.
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  // The starting widget is examined too, hence the test at the end. The round is over when the
  // focus is back where it began, or when more figures were reached than exist. The test can pass
  // only if Tab also leaves the table instead of staying among its cells.
  do {
    table = table || qobject_cast<DesktopTable*>(QApplication::focusWidget()) != nullptr;
    if (auto* value = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      // What a screen reader says on reaching it: "name: value".
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(value);
      reached << read->text(QAccessible::Name);
      EXPECT_EQ(read->text(QAccessible::Value), value->text());
      // A known text first, or a copy that did nothing could pass on what was already there.
      QApplication::clipboard()->setText("untouched");
      QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text(), value->text())
          << value->accessibleName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } while (QApplication::focusWidget() != first && reached.size() <= all.size());
  EXPECT_EQ(reached, all);
  EXPECT_TRUE(all.contains("densità"));
  EXPECT_TRUE(all.contains("differenza area"));
  EXPECT_TRUE(table) << "the desktops' table";
}

// The table follows each compute: for each screen its own scales.
// The row of the desktops' table whose desktop reads `desktop`; -1 for none.
int RowOf(const QTableWidget& table, const QString& desktop) {
  for (int row = 0; row < table.rowCount(); ++row) {
    if (table.item(row, 0)->text() == desktop) {
      return row;
    }
  }
  return -1;
}

TEST_F(MoreFiguresWindowTest, TheDesktopsTableFollowsEachScreen) {
  const struct {
    QString diagonal, pixelsH, pixelsV;
    QStringList plasma67;  // its row, but the why and the choices
    QString gnome50;
  } screens[] = {
      {"27", "3840", "2160", {"Plasma 6.7", "170\u00A0%", "2259×1271"}, "150\u00A0%"},
      {"14", "2880", "1800", {"Plasma 6.7", "200\u00A0%", "1440×900"}, "166\u00A0%"},
  };
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  for (const auto& screen : screens) {
    Compute(screen.diagonal, screen.pixelsH, screen.pixelsV);
    const auto* table = Companion()->findChild<DesktopTable*>();
    ASSERT_NE(table, nullptr);
    const int plasma67 = RowOf(*table, "Plasma 6.7");
    const int gnome50 = RowOf(*table, "GNOME 50");
    ASSERT_GE(plasma67, 0);
    ASSERT_GE(gnome50, 0);
    EXPECT_EQ((QStringList{table->item(plasma67, 0)->text(), table->item(plasma67, 1)->text(),
                           table->item(plasma67, 2)->text()}),
              screen.plasma67)
        << screen.diagonal.toStdString();
    EXPECT_EQ(table->item(gnome50, 1)->text(), screen.gnome50) << screen.diagonal.toStdString();
  }
}

// A screen reader reads the desktops' table as a table, each cell under its column's title and in
// its desktop's row, no title broken by hand; Ctrl+C copies the cell with the focus, or the cells
// selected, a row a line and a tab between cells, with plain spaces where the cells keep their
// units on their numbers' lines.
TEST_F(MoreFiguresWindowTest, TheDesktopsTableIsReadAsATableAndItsCellsCopied) {
  Compute("27", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  auto* table = Companion()->findChild<DesktopTable*>();
  ASSERT_NE(table, nullptr);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::Table);
  EXPECT_EQ(read->text(QAccessible::Name), "Scala predefinita dei desktop");
  QAccessibleTableInterface* cells = read->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->rowCount(), table->rowCount());
  EXPECT_EQ(cells->columnCount(), 5);
  const QStringList titles = {"Desktop", "Predefinita", "Spazio di lavoro", "Perché", "Scelte"};
  for (int column = 0; column < 5; ++column) {
    EXPECT_EQ(cells->columnDescription(column), titles[column]);
  }
  const std::pair<int, const char*> rows[] = {
      {0, "GNOME 43"}, {2, "GNOME 48 frazionaria"}, {8, "Plasma 6.7"}, {9, "sway"}};
  for (const auto& [row, name] : rows) {
    EXPECT_EQ(cells->rowDescription(row), name) << row;
  }
  // Each row by its desktop, on one line.
  for (int row = 0; row < table->rowCount(); ++row) {
    EXPECT_EQ(cells->rowDescription(row), table->item(row, 0)->text().replace('\n', ' ')) << row;
  }
  EXPECT_EQ(cells->cellAt(8, 0)->text(QAccessible::Name), "Plasma 6.7");
  EXPECT_EQ(cells->cellAt(8, 1)->text(QAccessible::Name), "170\u00A0%");
  EXPECT_EQ(cells->cellAt(8, 2)->text(QAccessible::Name), "2259×1271");

  table->setFocus();
  table->setCurrentCell(8, 1);
  QApplication::clipboard()->setText("untouched");
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "170 %");
  // A blank cell keeps its place among the others, first or not.
  const struct {
    int blankRow, blankColumn;  // -1 for none
    QString copied;
  } selections[] = {
      {-1, -1, "170 %\t2259×1271\n170 %\t2259×1271"},
      {7, 1, "\t2259×1271\n170 %\t2259×1271"},
      {7, 2, "170 %\t\n170 %\t2259×1271"},
      {8, 1, "170 %\t2259×1271\n\t2259×1271"},
  };
  for (const auto& selection : selections) {
    QTableWidgetItem* blank = table->item(selection.blankRow, selection.blankColumn);
    const QString text = blank != nullptr ? blank->text() : QString();
    if (blank != nullptr) {
      blank->setText({});
    }
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(7, 1, 8, 2), true);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), selection.copied)
        << selection.blankRow << ", " << selection.blankColumn;
    if (blank != nullptr) {
      blank->setText(text);
    }
  }
}

// Past 65535 pixels either way the desktops' section stays, with a line in place of the table that
// the Tab key reaches and a screen reader reads, under the section's title.
TEST_F(MoreFiguresWindowTest, TheDesktopsSectionTellsWhyItHasNoTable) {
  const QString none =
      "Nessuna scala da indicare: nessun desktop accetta una modalità video di oltre 65535 pixel "
      "per lato.";
  const struct {
    QString pixelsH, pixelsV;
    bool table;
  } cases[] = {
      {"65535", "1080", true},
      {"65536", "1080", false},
      {"1080", "65535", true},
      {"1080", "65536", false},
  };
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  for (const auto& c : cases) {
    SCOPED_TRACE((c.pixelsH + "x" + c.pixelsV).toStdString());
    Compute("60", c.pixelsH, c.pixelsV);
    QGroupBox* section = nullptr;
    for (QGroupBox* box : Companion()->findChildren<QGroupBox*>()) {
      section = box->title() == "Scala predefinita dei desktop" ? box : section;
    }
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->findChild<DesktopTable*>() != nullptr, c.table);
    QLabel* said = nullptr;
    for (QLabel* label : section->findChildren<QLabel*>()) {
      said = label->text() == none ? label : said;
    }
    ASSERT_EQ(said != nullptr, !c.table);
    if (said != nullptr) {
      EXPECT_TRUE(said->focusPolicy() & Qt::TabFocus);
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(said);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->text(QAccessible::Name), none);
      EXPECT_EQ(QAccessible::queryAccessibleInterface(section)->text(QAccessible::Name),
                "Scala predefinita dei desktop");
    }
  }
}

// A cell is marked focused, as a screen reader tells the focus, only while the table has it; back
// in the table, the arrows go on from the same cell and the selection is as it was.
TEST_F(MoreFiguresWindowTest, ACellIsFocusedOnlyWhileTheTableHasTheFocus) {
  Compute("27", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  auto* table = Companion()->findChild<DesktopTable*>();
  ASSERT_NE(table, nullptr);
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  const auto focused = [cells] {
    QStringList names;
    for (int row = 0; row < cells->rowCount(); ++row) {
      for (int column = 0; column < cells->columnCount(); ++column) {
        QAccessibleInterface* cell = cells->cellAt(row, column);
        if (cell->state().focused) {
          names << cell->text(QAccessible::Name);
        }
      }
    }
    return names;
  };
  table->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([table] { return table->hasFocus(); }));
  table->setCurrentCell(8, 0);
  table->setRangeSelected(QTableWidgetSelectionRange(8, 0, 8, 1), true);
  EXPECT_EQ(focused(), QStringList{"Plasma 6.7"});
  QTest::keyClick(table, Qt::Key_Tab);
  ASSERT_FALSE(table->hasFocus());
  EXPECT_EQ(focused(), QStringList{});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_TRUE(table->hasFocus());
  EXPECT_EQ(focused(), QStringList{"Plasma 6.7"});
  EXPECT_EQ(table->selectedItems().size(), 2);
  QTest::keyClick(table, Qt::Key_Right);
  EXPECT_EQ(focused(), QStringList{"170\u00A0%"});
}

// Whatever copies, from either window, writes plain spaces, as a spreadsheet or a search takes
// them; the table alone keeps its units on their numbers' lines, on screen.
TEST_F(MoreFiguresWindowTest, EveryCopyWritesPlainSpaces) {
  Compute("27", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  auto* table = Companion()->findChild<DesktopTable*>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->item(8, 1)->text(), "170\u00A0%");
  const struct {
    const char* how;
    std::function<void()> copy;
    QString holds;  // a part of what it copies, with its unit
  } paths[] = {
      {"a cell, by Ctrl+C",
       [&] {
         table->setCurrentCell(8, 1);
         QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
       },
       "170 %"},
      {"a row, by Ctrl+C",
       [&] {
         table->setRangeSelected(QTableWidgetSelectionRange(8, 0, 8, 4), true);
         QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
       },
       "170 %\t2259×1271\t"},
      {"the cells selected, by the table's Copia",
       [&] {
         table->setRangeSelected(QTableWidgetSelectionRange(0, 3, 9, 4), true);
         ContextMenu(table, "Copia");
       },
       " PPI"},
      {"the whole window, by Ctrl+Shift+C",
       [&] { QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); },
       "Plasma 6.7 = 170 %, 2259×1271"},
      {"the whole window, by the table's menu",
       [&] { ContextMenu(table, "Copia tutti i risultati"); }, "Plasma 6.7 = 170 %, 2259×1271"},
  };
  for (const auto& path : paths) {
    table->setFocus();
    table->clearSelection();
    QApplication::clipboard()->setText("untouched");
    path.copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_FALSE(copied.contains(u'\u00A0')) << path.how;
    EXPECT_TRUE(copied.contains(path.holds)) << path.how << ": " << copied.toStdString();
  }
}

// The title of the workspace wraps by itself within its column, no wider than its longest word
// and its cells want, with the header as tall as the title takes there.
TEST_F(MoreFiguresWindowTest, TheWorkspaceTitleWrapsWithinItsColumn) {
  Compute("27", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  const auto* table = Companion()->findChild<DesktopTable*>();
  ASSERT_NE(table, nullptr);
  const QHeaderView* header = table->horizontalHeader();
  for (int column = 0; column < table->columnCount(); ++column) {
    EXPECT_FALSE(table->horizontalHeaderItem(column)->text().contains(u'\n')) << column;
  }
  const QString title = table->horizontalHeaderItem(2)->text();
  const QFontMetrics metrics = header->fontMetrics();
  const int width = header->sectionSize(2);
  EXPECT_LT(width, metrics.horizontalAdvance(title)) << "the title on one line";
  EXPECT_GE(width, metrics.horizontalAdvance("lavoro"));
  const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, title);
  EXPECT_GE(header->height(), wrapped.height());
}

// A figure's "Copia" is there with nothing selected, and copies the whole value, as Ctrl+C does.
TEST_F(MoreFiguresWindowTest, CopiaCopiesTheWholeValueWithNothingSelected) {
  Compute("27", "2560", "1440");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  QLineEdit* value = nullptr;
  for (QLineEdit* box : Companion()->findChildren<QLineEdit*>()) {
    value = box->accessibleName() == "densità" ? box : value;
  }
  ASSERT_NE(value, nullptr);
  const QString copy =
      "&Copia\t" + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
  // With a selection only that part is copied: the first five characters of "108,8 PPI" are
  // "108,8".
  for (const bool selected : {false, true}) {
    selected ? value->setSelection(0, 5) : value->deselect();
    QApplication::clipboard()->setText("untouched");
    const MenuItems items = ContextMenu(value, copy);
    EXPECT_TRUE(items.at(copy)) << selected;
    EXPECT_EQ(QApplication::clipboard()->text(), selected ? "108,8" : "108,8 PPI");
  }
}

// Every menu of "Altri dati" ends as the main window's do: copying all, and each window.
TEST_F(MoreFiguresWindowTest, EveryMenuOffersCopyingAllAndEachWindow) {
  Compute("27", "2560", "1440");
  Compute("24", "1920", "1080");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  const std::pair<const char*, QWidget*> menus[] = {
      {"a figure", Companion()->findChild<QLineEdit*>()},
      {"a sentence", Companion()->findChild<WrappedValueBox*>()},
      {"the desktops' table", Companion()->findChild<DesktopTable*>()}};
  for (const auto& [name, widget] : menus) {
    ASSERT_NE(widget, nullptr) << name;
    const MenuItems items = ContextMenu(widget, {});
    for (const char* item :
         {"Copia tutti i risultati\tCtrl+Shift+C", "Altri dati\tCtrl+I",
          "Schermi confrontati\tCtrl+L", "Diagonali per ogni scala\tCtrl+D", "Righello\tCtrl+R"}) {
      EXPECT_TRUE(items.contains(QString::fromUtf8(item))) << name << ": " << item;
    }
  }
}

// Every figure row laid out alike: the values in one column of one width, each beside its caption
// or each below it; whole where they fit.
TEST_F(MoreFiguresWindowTest, ValuesStandInOneColumnOfOneWidthAndWhole) {
  Compute("27", "2560", "1440");
  Compute("32", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  const QList<QLineEdit*> values = Companion()->findChildren<QLineEdit*>();
  ASSERT_FALSE(values.empty());
  // Measured in the window's coordinates, because a value's own position is relative to its parent
  // and the values of different sections could not be compared.
  const QRect first(values.front()->mapTo(Companion(), QPoint(0, 0)), values.front()->size());
  for (const QLineEdit* value : values) {
    const QRect box(value->mapTo(Companion(), QPoint(0, 0)), value->size());
    EXPECT_EQ(box.left(), first.left()) << value->accessibleName().toStdString();
    EXPECT_EQ(box.width(), first.width()) << value->accessibleName().toStdString();
    // An ellipsis would mean that the value was cut short to fit.
    EXPECT_FALSE(value->text().contains(u'…')) << value->text().toStdString();
    EXPECT_TRUE(value->toolTip().isEmpty()) << value->accessibleName().toStdString();
  }
}

// Drawn in the palette's own colours, whatever they are: no fixed black or white.
TEST_F(MoreFiguresWindowTest, TheDrawingTakesItsColoursFromThePalette) {
  const QPalette original = QApplication::palette();
  QPalette unusual = original;
  const QColor base(0x20, 0x28, 0x30);
  const QColor text(0xe0, 0xd0, 0xa0);
  unusual.setColor(QPalette::Base, base);
  unusual.setColor(QPalette::Text, text);
  QApplication::setPalette(unusual);
  Compute("27", "2560", "1440");
  Compute("32", "3840", "2160");
  CtrlI();
  ASSERT_TRUE(OpenAndActive());
  auto* drawing = Companion()->findChild<ScreensDrawing*>();
  ASSERT_NE(drawing, nullptr);
  // Grabbed with the unusual palette in force, which is then put back at once; the checks below
  // need only the image.
  const QImage image = drawing->grab().toImage();
  QApplication::setPalette(original);
  int inked = 0;
  int fixed = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Only exact matches count, so pixels blended along smoothed edges are left out of both
      // sums.
      inked += pixel == text;
      fixed += pixel == Qt::black || pixel == Qt::white;
    }
  }
  // The corner lies outside the outlines and must show the background colour.
  EXPECT_EQ(image.pixelColor(0, 0), base);
  EXPECT_GT(inked, image.width());  // two outlines and their labels
  EXPECT_EQ(fixed, 0);
}

}  // namespace
}  // namespace zendaro
