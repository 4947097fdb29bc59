// "Diagonali per ogni scala": opened from both windows, its tables for the resolution and desktop
// chosen, read by a screen reader, copied, and the filter by workspace.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <set>
#include <vector>

#include "more_figures_opened.h"
#include "paint_watch.h"
#include "popup_menu.h"
#include "range_table.h"
#include "scale_ranges_window.h"
#include "small_screens.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// Drives the ranges window by key presses, clicks and changed choices, then reads it back through
// its widgets, the accessibility interface and the clipboard. A test that looks into one desktop's
// table calls OpenOn, which opens the window and sets both choices, and then takes the table from
// TableNamed by its title. The window is looked up again under the main window at each call, so
// its widgets can be reached only after a first Ctrl+D. Choices and tables are told apart by their
// order among the window's children: resolution before desktop, the filter's table last.
const QString kTitle = QStringLiteral("Diagonali per ogni scala");

class ScaleRangesWindowTest : public WindowFixture {
 protected:
  // Null until the window has first been opened. It is still found after a close, so a result that
  // is not null does not mean the window is showing.
  ScaleRangesWindow* Ranges() {
    return program.window.findChild<ScaleRangesWindow*>(QStringLiteral("ScaleRanges"));
  }

  // A window becomes active some time after it is shown, hence the wait. Ranges() is asked again
  // at each poll, because the key press may only just have created the window.
  bool OpenAndActive() {
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == Ranges(); });
  }

  // Opened by its key, with `resolution` and `desktop` chosen by their texts.
  void OpenOn(const QString& resolution, const QString& desktop) {
    QTest::keyClick(&program.window, Qt::Key_D, Qt::ControlModifier);
    // ASSERT_ leaves only this helper, not the test that called it, which is why the tests check
    // the table they look up before using it.
    ASSERT_TRUE(OpenAndActive());
    Choose("resolution", resolution);
    Choose("desktop", desktop);
  }

  void Choose(const char* which, const QString& text) {
    const QList<QComboBox*> boxes = Ranges()->findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    // Compared as a string_view, since == on two const char* would compare addresses. Any text
    // other than "resolution" picks the second box.
    QComboBox* box = boxes[std::string_view(which) == "resolution" ? 0 : 1];
    // findText matches the whole text: "2560×1440" does not find "Dai dati: 2560×1440". It gives
    // -1 where there is no such text.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
  }

  // The window's tables in order, the filter's last.
  QList<RangeTable*> Tables() { return Ranges()->findChildren<RangeTable*>(); }

  // Returns null after recording the failure, since ASSERT_ cannot be used in a function that
  // returns a value. Callers check for null before they use the table.
  RangeTable* TableNamed(const QString& name) {
    for (RangeTable* table : Tables()) {
      if (table->accessibleName() == name) {
        return table;
      }
    }
    ADD_FAILURE() << "no table " << name.toStdString();
    return nullptr;
  }

  // A decimal as the program writes it, with the separator it was given, whatever the region.
  static QString Written(QString text) { return text.replace(u'.', u','); }
};

TEST_F(ScaleRangesWindowTest, CtrlDOpensItFromEitherWindow) {
  MoreFiguresWindow* moreFigures = OpenMoreFiguresAfterTwoComputes(program.window);
  ASSERT_NE(moreFigures, nullptr);
  for (QWidget* from :
       {static_cast<QWidget*>(&program.window), static_cast<QWidget*>(moreFigures)}) {
    // On the second pass the window is still open from the first. It is closed so that the second
    // window's key has to show it again.
    if (Ranges() != nullptr && Ranges()->isVisible()) {
      Ranges()->close();
    }
    from->activateWindow();
    ASSERT_TRUE(ActiveForItsWidgets(*from));
    QTest::keyClick(from, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(OpenAndActive()) << from->windowTitle().toStdString();
  }
  EXPECT_EQ(Ranges()->windowTitle(), kTitle);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Ranges());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  QTest::keyClick(Ranges(), Qt::Key_Escape);
  // Ranges() is dereferenced after Escape, so closing must hide the window and not delete it.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Ranges()->isVisible(); }));
}

TEST_F(ScaleRangesWindowTest, TheMainWindowsMenusOfferIt) {
  QLineEdit* entry = Find<QLineEdit>("Text1");
  const MenuItems items =
      InPopupMenu([entry] { QTest::keyClick(entry, Qt::Key_F10, Qt::ShiftModifier); }, kTitle);
  // Qt writes a menu entry's shortcut after a tab. The count of one also catches the entry being
  // offered twice.
  EXPECT_EQ(items.count(kTitle + "\tCtrl+D"), 1u);
  EXPECT_TRUE(OpenAndActive());
}

// The entries' resolution comes first once a compute has one, and stays chosen as it changes; a
// compute at 16:9 has none.
TEST_F(ScaleRangesWindowTest, OffersTheEntriesResolutionFirst) {
  ComputeInWindow(program.window, "27", "2560", "1440");
  QTest::keyClick(&program.window, Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(OpenAndActive());
  QComboBox* resolution = Ranges()->findChildren<QComboBox*>().front();
  EXPECT_EQ(resolution->currentText(), "Dai dati: 2560×1440");
  EXPECT_NE(TableNamed("2560×1440, GNOME 50"), nullptr);
  ComputeInWindow(program.window, "32", "3840", "2160");
  EXPECT_EQ(resolution->currentText(), "Dai dati: 3840×2160");
  EXPECT_NE(TableNamed("3840×2160, GNOME 50"), nullptr);
  Find<QAbstractButton>("Option1")->click();
  Find<QAbstractButton>("Command1")->click();
  // Delivers the events already queued, so that a change posted by the compute has reached the box
  // before it is read.
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(resolution->currentText(), "1280×720");
  // The entry must have left the list, not merely have lost the selection.
  EXPECT_EQ(resolution->findText("Dai dati: 3840×2160"), -1);
}

// Open, it follows a compute once the main window has painted the results.
TEST_F(ScaleRangesWindowTest, FollowsOnceTheResultsArePainted) {
  ComputeInWindow(program.window, "27", "2560", "1440");
  QTest::keyClick(&program.window, Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(OpenAndActive());
  const QComboBox* resolution = Ranges()->findChildren<QComboBox*>().front();
  QString offered;
  // Runs during the label's first paint after the filter is installed, and keeps what the
  // resolution box shows at that moment.
  FirstPaint watch([resolution, &offered] { offered = resolution->currentText(); });
  Find("Label17")->installEventFilter(&watch);  // the pixel's width
  Find<QLineEdit>("Text2")->setText("3840");
  Find<QLineEdit>("Text3")->setText("2160");
  Find<QAbstractButton>("Command1")->click();
  ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.Happened(); }));
  // The old resolution here and the new one below prove the order: had the box been updated before
  // the results were painted, it would already read 3840×2160.
  EXPECT_EQ(offered, "Dai dati: 2560×1440");
  EXPECT_TRUE(
      QTest::qWaitFor([resolution] { return resolution->currentText() == "Dai dati: 3840×2160"; }));
}

// One desktop chosen, its table alone, a row a scale, read cell by cell with the column's title
// and the row's scale.
TEST_F(ScaleRangesWindowTest, ADesktopsTableReadCellByCell) {
  OpenOn("3840×2160", "GNOME 50");
  ASSERT_EQ(Tables().size(), 2);  // the desktop's and the filter's
  RangeTable* table = TableNamed("3840×2160, GNOME 50");
  ASSERT_NE(table, nullptr);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::Table);
  EXPECT_EQ(read->text(QAccessible::Name), "3840×2160, GNOME 50");
  QAccessibleTableInterface* cells = read->tableInterface();
  ASSERT_NE(cells, nullptr);
  const QStringList titles = {"Scala", "Spazio di lavoro", "Nitida", "Diagonali"};
  ASSERT_EQ(cells->columnCount(), titles.size());
  for (int column = 0; column < titles.size(); ++column) {
    EXPECT_EQ(cells->columnDescription(column), titles[column]);
  }
  int row = 0;
  // The bound is tested first because item() gives null past the last row. If no row has the
  // scale, the loop stops at rowCount() and the assertion below fails.
  while (row < table->rowCount() && table->item(row, 0)->text() != "200 %") {
    ++row;
  }
  ASSERT_LT(row, table->rowCount());
  EXPECT_EQ(cells->rowDescription(row), "200 %");
  // At 200 % the workspace is 3840/2 × 2160/2, so 1920×1080. Written turns "14.5″" into "14,5″".
  const QStringList expected = {"200 %", "1920×1080", "sì",
                                Written("da 14.5″ a 17.7″ e da 20.0″ a 21.8″")};
  for (int column = 0; column < titles.size(); ++column) {
    EXPECT_EQ(cells->cellAt(row, column)->text(QAccessible::Name), expected[column]) << column;
  }
}

// The line of each row selected, of every row where none is, with plain spaces.
TEST_F(ScaleRangesWindowTest, CtrlCCopiesTheLinesOfTheRowsSelected) {
  OpenOn("3840×2160", "Hyprland");
  RangeTable* table = TableNamed("3840×2160, Hyprland");
  ASSERT_NE(table, nullptr);
  // Written replaces every full stop, so it suits only texts where they are all decimal marks; a
  // name such as "Plasma 6.3" would be altered too. The workspaces are the pixels over the scale:
  // 3840/1.5 × 2160/1.5 is 2560×1440.
  const QString all = Written(
      "3840×2160, Hyprland: 200 % (1920×1080, nitida) da 7.0″ a 22.0″\n"
      "3840×2160, Hyprland: 150 % (2560×1440, nitida) da 22.1″ a 31.4″\n"
      "3840×2160, Hyprland: 100 % (3840×2160, nitida) da 31.5″ a 100.0″");
  // Rows 0 and 2 must give the first and third lines with one newline between them and none at the
  // end.
  const struct {
    std::set<int> rows;
    QString copied;
  } cases[] = {
      {{}, all},
      {{1}, all.split('\n')[1]},
      {{0, 2}, all.split('\n')[0] + '\n' + all.split('\n')[2]},
  };
  for (const auto& c : cases) {
    // Select adds to what is already selected, so the rows of the case before have to be cleared.
    table->clearSelection();
    for (const int row : c.rows) {
      table->selectionModel()->select(table->model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    table->setFocus();
    // Without this, text left by the case before could pass for a copy that never happened.
    QApplication::clipboard()->setText("untouched");
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), c.copied) << c.rows.size();
  }
}

// Shift+F10 on a table: its copy, which Ctrl+C does, then copying all results and Altri dati.
TEST_F(ScaleRangesWindowTest, ATablesMenu) {
  OpenOn("3840×2160", "Hyprland");
  RangeTable* table = TableNamed("3840×2160, Hyprland");
  ASSERT_NE(table, nullptr);
  table->setFocus();
  QApplication::clipboard()->setText("untouched");
  const MenuList items = InPopupMenuInOrder(
      [table] { QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier); }, "Copia");
  const MenuList expected = {{"Copia\tCtrl+C", true},
                             {"", true},
                             {"Copia tutti i risultati\tCtrl+Shift+C", false},
                             {"Altri dati\tCtrl+I", true}};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(QApplication::clipboard()->text(), table->SelectedLines());
}

// Tab goes from both choices through every desktop's table to the workspace's entry and the
// filter's table.
TEST_F(ScaleRangesWindowTest, TabReachesEveryControlInOrder) {
  OpenOn("2560×1440", "Tutti");
  // A valid workspace makes the filter's table visible. Hidden, it could not take the focus and
  // Tab would pass it by.
  Ranges()->findChild<QLineEdit*>()->setText("1280×720");
  const QList<QComboBox*> choices = Ranges()->findChildren<QComboBox*>();
  const QList<RangeTable*> tables = Tables();
  ASSERT_EQ(tables.size(), static_cast<qsizetype>(KnownDesktops().size()) + 1);
  std::vector<QWidget*> wanted(choices.begin(), choices.end());
  // The filter's table is left out here because the workspace's entry comes between it and the
  // desktops' tables.
  wanted.insert(wanted.end(), tables.begin(), tables.end() - 1);
  wanted.push_back(Ranges()->findChild<QLineEdit*>());
  wanted.push_back(tables.back());
  choices.front()->setFocus();
  std::vector<QWidget*> reached;
  // Each widget is noted before Tab is pressed, so the first is the resolution box. A table that
  // used Tab to move between its cells, as Qt's tables do by default, would be noted twice in a
  // row. The loop ends after as many steps as there are widgets wanted, wherever the focus goes.
  while (reached.size() < wanted.size()) {
    reached.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(reached, wanted);
}

// It opens as tall as its tables, or as the screen where they are taller: every desktop's, then
// one desktop's.
TEST_F(ScaleRangesWindowTest, OpensAsTallAsItsTables) {
  for (const char* diagonal : {"27", "14"}) {
    ComputeInWindow(program.window, diagonal, "3840", "2160");
    program.window.activateWindow();
    ASSERT_TRUE(ActiveForItsWidgets(program.window));
    QTest::keyClick(&program.window, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(OpenAndActive());
    // The size hint of the widget inside the scroll area is the height of the whole contents, not
    // of the part in view.
    const int face = Ranges()->findChild<QScrollArea*>()->widget()->sizeHint().height();
    const QMargins frame = FrameBeforeShown(*Ranges());
    // height() leaves out the window's frame, so the frame is taken from the screen's room. With
    // 1040 available and a frame of 30 above and 5 below, 1005 remain: contents of 1500 open at
    // 1005, contents of 600 at 600.
    const int room =
        Ranges()->screen()->availableGeometry().height() - frame.top() - frame.bottom();
    EXPECT_EQ(Ranges()->height(), std::min(face, room)) << diagonal;
    Ranges()->close();
    // Chosen while the window is closed, so the second round measures the height worked out on
    // opening, now for one desktop's table.
    Choose("desktop", "GNOME 50");
  }
}

// What the filter lists for the workspace typed, or what it says instead.
TEST_F(ScaleRangesWindowTest, TheFilterByWorkspace) {
  OpenOn("1920×1080", "GNOME 50");
  auto* workspace = Ranges()->findChild<QLineEdit*>();
  RangeTable* filtered = Tables().back();
  // Either the table is listed or a message stands in its place. A plain x is taken as well as ×.
  const struct {
    const char* typed;
    bool listed;
    QString said;
  } cases[] = {
      {"1920×1080", true, ""},
      {"2560x1440", true, ""},
      {"", false, "Scrivere larghezza×altezza, per esempio 2560×1440."},
      {"2560", false, "Scrivere larghezza×altezza, per esempio 2560×1440."},
      {"65535×65535", false,
       "Nessuna risoluzione comune lascia tanto spazio con una predefinita nitida."},
  };
  for (const auto& c : cases) {
    // No events are processed before the checks, so the filter has to answer within the change of
    // text itself.
    workspace->setText(c.typed);
    // isVisibleTo tells whether the table would show along with the window, even when it is
    // scrolled out of view.
    EXPECT_EQ(filtered->isVisibleTo(Ranges()), c.listed) << c.typed;
    const QList<QLabel*> labels = Ranges()->findChildren<QLabel*>();
    const bool said = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
      return label->isVisibleTo(Ranges()) && label->text() == c.said;
    });
    // Where nothing is to be said, a label that is visible but empty would match "" and fail, so
    // the message's label must be hidden and not just cleared.
    EXPECT_EQ(said, !c.said.isEmpty()) << c.typed;
  }
  workspace->setText("1920×1080");
  // With no row selected this gives the lines of all of them. The 3840×2160 line expected below,
  // while 1920×1080 is the resolution chosen, shows that the filter does not follow that choice.
  const QString line = filtered->SelectedLines();
  EXPECT_TRUE(line.contains(Written(
      "3840×2160, GNOME 50: 200 % (1920×1080, nitida) da 14.5″ a 17.7″ e da 20.0″ a 21.8″")))
      << line.toStdString();
  // The filter does follow the desktop chosen: only GNOME 50 was picked, so no Plasma row may
  // appear.
  EXPECT_FALSE(line.contains("Plasma"));
}

}  // namespace
}  // namespace zendaro
