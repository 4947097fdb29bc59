/*
 * Drives the comparison window through Qt with computes, keys, a menu, sorting, the clipboard and
 * export, and checks its table, drawing and saved file. The first fixture opens the program's own
 * window and empties its list before each test. The second leaves that window unopened, so that
 * computes can come before it. Both work on the file at the default path, while the third fixture
 * builds separate windows on a file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "all_screens_drawing.h"
#include "compared_screens_file.h"
#include "compared_screens_window.h"
#include "desktop_session.h"
#include "more_figures_opened.h"
#include "paint_watch.h"
#include "popup_menu.h"
#include "screens_table_view.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// The program's own window, emptied of whatever the tests before left in the run's list.
class ComparedScreensWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Made at its first opening.
    program.window.Actions().comparedScreens->trigger();
    compared_ = program.window.findChild<ComparedScreensWindow*>("ComparedScreens");
    ASSERT_NE(compared_, nullptr);
    compared_->Empty();
  }

  void TearDown() override {
    // TearDown runs even when SetUp stopped at its ASSERT, so the pointer may still be null.
    if (compared_ != nullptr) {
      compared_->close();
    }
  }

  // Takes the mode from the counts: an empty pixelsH picks Option1, the 16:9 mode, and anything
  // else Option3, the one with pixels. A failed ASSERT in here ends this helper and not the test
  // that called it.
  void Compute(const QString& diagonal, const QString& pixelsH, const QString& pixelsV) {
    Find<QRadioButton>(pixelsH.isEmpty() ? "Option1" : "Option3")->setChecked(true);
    ASSERT_TRUE(ComputeInWindow(program.window, diagonal, pixelsH, pixelsV));
  }

  // Each row's first two cells, as they stand.
  std::vector<QString> Rows() const {
    // The table's own model gives the rows as they are sorted at the moment, not in the order
    // computed.
    const QAbstractItemModel* model = compared_->Table()->model();
    std::vector<QString> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
      rows.push_back(model->index(row, 0).data().toString() + ' ' +
                     model->index(row, 1).data().toString());
    }
    return rows;
  }

  // The screens the file holds, as read afresh.
  std::vector<Figures> InFile() const {
    // The file is read rather than the window asked, so a change that was shown but never saved is
    // caught.
    QFile file(ScreensFile::DefaultPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Built from a pointer and a size, so that a zero byte would not end the text early.
    return ReadScreensFileText({bytes.constData(), std::size_t(bytes.size())}).screens;
  }

  // Found by its object name and not owned here: it belongs to the main window.
  ComparedScreensWindow* compared_ = nullptr;
};

TEST_F(ComparedScreensWindowTest, EachComputeOfANewScreenIsARowKeptInTheFile) {
  Compute("27", "2560", "1440");
  Compute("24", "1920", "1080");
  Compute("27", "2560", "1440");
  Compute("32", "", "");
  // A change of mode computes nothing.
  Find<QRadioButton>("Option3")->setChecked(true);
  // Four computes give three rows, since the third repeats the first.
  EXPECT_EQ(Rows(), (std::vector<QString>{"27 2560×1440", "24 1920×1080", "32 16:9"}));
  EXPECT_EQ(InFile().size(), 3u);
  // The one computed last is the one drawn bold.
  const std::vector<AllScreensDrawing::Outline> outlines = compared_->Drawing()->Outlines();
  // An ASSERT, because back() on an empty vector is undefined.
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_TRUE(outlines.back().selected);
  EXPECT_EQ(outlines.back().label, "32\" 16:9");
  EXPECT_EQ(compared_->Drawing()->accessibleDescription(),
            "3 schermi; il più grande: 32\" 16:9; il più piccolo: 24\" 1920×1080. Selezionato: "
            "32\" 16:9.");
}

// By value, not by text: 9,5" before 24" and 1920×1080 before 800×600 the other way.
TEST_F(ComparedScreensWindowTest, ColumnsSortByValue) {
  Compute("24", "1920", "1080");
  Compute("9.5", "800", "600");
  Compute("27", "2560", "1440");
  QHeaderView* header = compared_->Table()->horizontalHeader();
  struct Case {
    int column;
    Qt::SortOrder order;
    std::vector<QString> rows;
  };
  // Column 4 is the density, which follows neither the diagonal nor the resolution: about 2203
  // pixels over 24 inches give 91,8, 1000 over 9,5 give 105,3 and 2937 over 27 give 108,8.
  const Case cases[] = {
      {0, Qt::AscendingOrder, {"9,5 800×600", "24 1920×1080", "27 2560×1440"}},
      {0, Qt::DescendingOrder, {"27 2560×1440", "24 1920×1080", "9,5 800×600"}},
      {1, Qt::AscendingOrder, {"9,5 800×600", "24 1920×1080", "27 2560×1440"}},
      {4, Qt::AscendingOrder, {"24 1920×1080", "9,5 800×600", "27 2560×1440"}},
  };
  for (const Case& c : cases) {
    // Moving the indicator is enough to sort the table, with no click on the header.
    header->setSortIndicator(c.column, c.order);
    EXPECT_EQ(Rows(), c.rows) << c.column << " " << c.order;
  }
}

TEST_F(ComparedScreensWindowTest, DeleteAndTheMenuRemoveRowsAndTheListEmpties) {
  Compute("27", "2560", "1440");
  Compute("24", "1920", "1080");
  Compute("32", "", "");
  ScreensTableView* table = compared_->Table();
  table->setFocus();
  table->selectRow(0);
  QTest::keyClick(table, Qt::Key_Delete);
  EXPECT_EQ(Rows(), (std::vector<QString>{"24 1920×1080", "32 16:9"}));
  // The rows have moved up after the first removal, so row 1 is now the 32.
  table->selectRow(1);
  // From the keyboard, in the window brought back over the main one.
  compared_->Open();
  // The window system activates a window in its own time, and the focus set below counts for the
  // keyboard only once the window is active.
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == compared_; }));
  table->setFocus();
  // Shift+F10 asks for the context menu from the keyboard. The & belongs to the entry's text,
  // where it marks the mnemonic letter.
  InPopupMenu([table] { QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier); }, "Ri&muovi");
  EXPECT_EQ(Rows(), (std::vector<QString>{"24 1920×1080"}));
  EXPECT_EQ(InFile().size(), 1u);
  compared_->Empty();
  EXPECT_TRUE(Rows().empty());
  // Emptying the list does not delete the file: InFile still expects to open it, and reads no
  // screens.
  EXPECT_TRUE(InFile().empty());
}

// Ctrl+C: the selected rows, else all, with the titles first, in the order they stand.
TEST_F(ComparedScreensWindowTest, ControlCCopiesTheSelectedRowsElseAll) {
  Compute("27", "2560", "1440");
  Compute("24", "1920", "1080");
  ScreensTableView* table = compared_->Table();
  // Sorting by diagonal turns the order computed, 27 then 24, around, so the copied text shows
  // whether it follows the table.
  table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
  table->setFocus();
  // All rows are copied just when none is selected, so whatever the computes left selected is
  // cleared first.
  table->clearSelection();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 4);  // the titles, two rows and the end of the last
  EXPECT_TRUE(lines[0].startsWith("Diagonale (pollici)\tRisoluzione\t"));
  EXPECT_TRUE(lines[1].startsWith("24\t1920×1080\t53,13\t"));
  EXPECT_TRUE(lines[2].startsWith("27\t2560×1440\t59,77\t"));
  // As sorted, row 1 is the 27. The text then splits into three: the titles, that row and the
  // empty end.
  table->selectRow(1);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[1].startsWith("27\t2560×1440\t"));
}

// Back into the entries with its mode, uncomputed; computing it again adds no row.
TEST_F(ComparedScreensWindowTest, ARowGoesBackIntoTheMainWindowsEntries) {
  Compute("15.6", "1920", "1080");
  Compute("32", "", "");
  struct Case {
    int row;
    bool pixelMode;
    QString diagonal, pixelsH, pixelsV;
  };
  // The second row is 16:9 and has no counts to give back, so the 1920 and 1080 set in the loop
  // must still stand after it.
  const Case cases[] = {{0, true, "15.6", "1920", "1080"}, {1, false, "32", "1920", "1080"}};
  for (const Case& c : cases) {
    Find<QLineEdit>("Text2")->setText("1920");
    Find<QLineEdit>("Text3")->setText("1080");
    compared_->Table()->selectRow(c.row);
    compared_->PutBackCurrent();
    EXPECT_EQ(Find<QRadioButton>("Option3")->isChecked(), c.pixelMode) << c.row;
    EXPECT_EQ(Find<QLineEdit>("Text1")->text(), c.diagonal) << c.row;
    EXPECT_EQ(Find<QLineEdit>("Text2")->text(), c.pixelsH) << c.row;
    EXPECT_EQ(Find<QLineEdit>("Text3")->text(), c.pixelsV) << c.row;
    // The model is checked beside the fields, as the text of an entry is held in both.
    EXPECT_EQ(program.model.Text(Control::Text1), c.diagonal.toStdU16String()) << c.row;
    // The last compute was of the other row's screen, so its results must not stay beside these
    // entries.
    EXPECT_EQ(program.model.Results().Shown(), nullptr) << c.row;
    Find<QAbstractButton>("Command1")->click();
    EXPECT_EQ(Rows().size(), 2u) << c.row;
  }
}

// Kept where the session tells no desktop; the one in use where it does.
TEST_F(ComparedScreensWindowTest, TheChosenDesktopIsKept) {
  const KnownDesktop* inUse = SessionDesktopInUse().desktop;
  // Two names in turn, so that the second pass shows a later choice replacing the one kept before.
  for (const std::u16string_view name : {u"niri", u"Plasma 6.7"}) {
    const auto desktops = KnownDesktops();
    const auto chosen = std::find_if(desktops.begin(), desktops.end(),
                                     [name](const KnownDesktop& d) { return d.name == name; });
    // The iterator is dereferenced next, which end() does not allow.
    ASSERT_NE(chosen, desktops.end());
    compared_->ChooseDesktop(*chosen);
    QWidget main;
    const WindowActions actions = MakeWindowActions(main);
    // A second window, with a main widget and actions of its own, is handed nothing from
    // compared_, so it can know the choice only from where it was kept.
    ComparedScreensWindow again(ScreensFile(ScreensFile::DefaultPath()), u",", main, actions,
                                [](const Figures&) {});
    again.Open();
    const QString expected =
        QString::fromStdU16String(std::u16string(inUse != nullptr ? inUse->name : name));
    EXPECT_EQ(again.findChild<QComboBox*>()->currentText(), expected);
    // Column 8 is the scale, whose title names the desktop.
    EXPECT_EQ(again.Table()->model()->headerData(8, Qt::Horizontal).toString(),
              "Scala di " + expected);
  }
}

// Made at its first opening, the window holds the computes made before it, and tells a file
// that was put aside meanwhile.
using ComparedScreensBeforeOpeningTest = WindowFixture;

TEST_F(ComparedScreensBeforeOpeningTest, HoldsTheComputesBeforeItAndTellsAFilePutAside) {
  // The test means something only if the window is not there yet, so that is checked first.
  ASSERT_EQ(program.window.findChild<ComparedScreensWindow*>("ComparedScreens"), nullptr);
  const QString path = ScreensFile::DefaultPath();
  // QFile creates no folders, and this one may not exist yet.
  QDir().mkpath(QFileInfo(path).path());
  QFile notOurs(path);
  ASSERT_TRUE(notOurs.open(QIODevice::WriteOnly));
  // A line that is not the list's first line, so the file counts as not this program's. Closing it
  // flushes the bytes before the program reads them.
  notOurs.write("x\n");
  notOurs.close();
  ASSERT_TRUE(ComputeInWindow(program.window, "27", "2560", "1440"));
  ASSERT_TRUE(ComputeInWindow(program.window, "24", "1920", "1080"));
  program.window.Actions().comparedScreens->trigger();
  auto* compared = program.window.findChild<ComparedScreensWindow*>("ComparedScreens");
  ASSERT_NE(compared, nullptr);
  // Both computes are rows, though the file they would have joined could not be read.
  EXPECT_EQ(compared->Table()->model()->rowCount(), 2);
  EXPECT_TRUE(compared->Problem().contains(path + ".illeggibile"))
      << compared->Problem().toStdString();
  compared->close();
}

// The screen of the compute on screen stays the current row, drawn bold, as the window first
// opens and as another desktop is chosen.
TEST_F(ComparedScreensBeforeOpeningTest, TheScreenOnScreenStaysCurrent) {
  QFile::remove(ScreensFile::DefaultPath());
  ASSERT_TRUE(ComputeInWindow(program.window, "27", "2560", "1440"));
  ASSERT_TRUE(ComputeInWindow(program.window, "24", "1920", "1080"));
  program.window.Actions().comparedScreens->trigger();
  auto* compared = program.window.findChild<ComparedScreensWindow*>("ComparedScreens");
  ASSERT_NE(compared, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(compared));
  const QTableView* table = compared->Table();
  // Reads the diagonal of whichever row is current, whatever column the current cell is in, so it
  // follows the screen if the row moves.
  const auto current = [table] {
    return table->model()->index(table->currentIndex().row(), 0).data().toString();
  };
  EXPECT_EQ(current(), "24");
  auto* desktops = compared->findChild<QComboBox*>();
  // Moves to the next desktop and wraps at the end: with 5 entries and index 4 current, (4 + 1) %
  // 5 gives 0.
  desktops->setCurrentIndex((desktops->currentIndex() + 1) % desktops->count());
  EXPECT_EQ(current(), "24");
  compared->close();
}

// The list's file is written once the compute's results are painted, which do not wait for it.
TEST_F(ComparedScreensBeforeOpeningTest, TheFileIsWrittenOnceTheResultsArePainted) {
  // A file left from before would look like one written too early.
  QFile::remove(ScreensFile::DefaultPath());
  bool writtenBefore = false;
  // Whether the file exists is noted inside the callback, at the moment of painting. Once the wait
  // below has returned, the write may already have been done.
  FirstPaint watch([&writtenBefore] { writtenBefore = QFile::exists(ScreensFile::DefaultPath()); });
  Find("Label11")->installEventFilter(&watch);
  QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&watch] { return watch.Happened(); }));
  EXPECT_FALSE(writtenBefore);
  // The write comes later from the event loop, which qWaitFor keeps running until the file appears
  // or the time is up.
  EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists(ScreensFile::DefaultPath()); }));
}

// A list of its own, in a folder of the test's.
class ComparedScreensFileTest : public testing::Test {
 protected:
  // Builds and opens a window on path_, with a decimal comma and a callback that ignores the
  // screen it is given. The file has to be written and closed before the call, since the window
  // reads it.
  std::unique_ptr<ComparedScreensWindow> Opened() {
    auto window = std::make_unique<ComparedScreensWindow>(ScreensFile(path_), u",", main_, actions_,
                                                          [](const Figures&) {});
    window->Open();
    return window;
  }

  // Members are made in the order declared: path_ needs folder_ and actions_ needs main_, so
  // neither pair can be swapped.
  QTemporaryDir folder_;
  QString path_ = folder_.filePath("schermi.txt");
  QWidget main_;
  WindowActions actions_ = MakeWindowActions(main_);
};

// Put aside, said where in one line, and an empty list that works on.
TEST_F(ComparedScreensFileTest, AFileThatCannotBeReadIsPutAsideAndTheListStartsEmpty) {
  // The fixed seed gives the same bytes in each run. The size, 10,485,760, divides by 4, so
  // fillRange leaves no byte of the buffer uninitialized.
  QByteArray noise(10 * 1024 * 1024, Qt::Uninitialized);
  QRandomGenerator generator(32);
  generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
  struct Case {
    const char* name;
    QByteArray bytes;
    QString why;
  };
  // The damaged text has a good first line and a row cut inside its third field. The row of the
  // newer one has another layout, which does not matter because the version is judged first.
  const Case cases[] = {
      {"damaged", "dimensioni-zendaro schermi confrontati\t1\n16:9\t32\t81.2", "è danneggiato"},
      {"empty", "", "non è un elenco di questo programma"},
      {"10 MB of noise", noise, "non è un elenco di questo programma"},
      {"newer", "dimensioni-zendaro schermi confrontati\t2\nschermo\t27\n",
       "è di una versione più recente del programma"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files put aside by the case before would change the name expected here. The folder itself
    // goes too, so it is made again.
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    const std::unique_ptr<ComparedScreensWindow> window = Opened();
    const QString aside = path_ + ".illeggibile";
    EXPECT_EQ(window->Problem(), "L'elenco degli schermi confrontati non si leggeva (" + c.why +
                                     "): il file è stato messo da parte come " + aside +
                                     " e l'elenco riparte vuoto.");
    EXPECT_EQ(window->Table()->model()->rowCount(), 0);
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), c.bytes);
    // A second bad file does not take the first one's place.
    window->close();
    QFile again(path_);
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write("x\n");
    again.close();
    // The space after the name makes the match end at -2, so that a longer number would not pass.
    EXPECT_TRUE(Opened()->Problem().contains(aside + "-2 "));
  }
}

TEST_F(ComparedScreensFileTest, ExportWritesTheCsvOfEveryRowInTheOrderTheyStand) {
  QFile file(path_);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Written by hand, with the fields in file order: the mode, the diagonal of 32, then 32 × 2.54 =
  // 81.28 cm, 16 / 9, the height and the width.
  file.write(
      "dimensioni-zendaro schermi confrontati\t1\n16:9\t32\t81.28\t1.7777777777777777\t"
      "39.847\t70.84\n");
  file.close();
  const std::unique_ptr<ComparedScreensWindow> window = Opened();
  const QString csv = folder_.filePath("out.csv");
  ASSERT_TRUE(window->ExportTo(csv));
  QFile exported(csv);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QByteArray bytes = exported.readAll();
  // The file opens with the UTF-8 byte order mark. The literal is split after it because a hex
  // escape takes in every hex digit that follows, and the D of Diagonale is one.
  EXPECT_TRUE(
      bytes.startsWith("\xEF\xBB\xBF"
                       "Diagonale (pollici);Risoluzione;"));
  EXPECT_TRUE(bytes.endsWith("\r\n32;16:9;70,84;39,85;;;;;;;\r\n"));
  // Export does not make missing folders: it returns false, and Problem then tells of the failure.
  EXPECT_FALSE(window->ExportTo(folder_.filePath("no/such/folder/out.csv")));
  EXPECT_TRUE(window->Problem().startsWith("Impossibile esportare in "));
}

}  // namespace
}  // namespace zendaro
