// Run by CTest on real display servers, where no window manager may activate anything: "Altri
// dati" must still map as a window of its own, show the figures and close. With a window manager,
// which resizes it in its own time, its table still fits its cells.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <vector>

#include "desktop_table.h"
#include "more_figures_opened.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

class MoreFiguresOnServerTest : public testing::Test {
 protected:
  void SetUp() override {
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
  }

  Program program{u","};
};

TEST_F(MoreFiguresOnServerTest, MapsBesideTheMainWindowWithTheFiguresAndCloses) {
  ComputeInWindow(program.window, QStringLiteral("27"), QStringLiteral("2560"),
                  QStringLiteral("1440"));
  auto* moreFigures = program.window.findChild<MoreFiguresWindow*>(QStringLiteral("MoreFigures"));
  ASSERT_NE(moreFigures, nullptr);
  program.window.Actions().moreFigures->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(moreFigures));
  EXPECT_TRUE(moreFigures->isWindow());
  EXPECT_EQ(moreFigures->windowHandle()->transientParent(), program.window.windowHandle());
  QString density;
  for (const QLineEdit* value : moreFigures->findChildren<QLineEdit*>()) {
    if (value->accessibleName() == QStringLiteral("densità")) {
      density = value->text();
    }
  }
  EXPECT_EQ(density, QStringLiteral("108,8 PPI"));
  moreFigures->close();
  EXPECT_FALSE(moreFigures->isVisible());
  EXPECT_TRUE(program.window.isVisible()) << "closing it leaves the main window";
}

// Rebuilt by each compute while open, each row of the desktops' table is as tall as its cells
// wrapped to the columns it has, the table as tall as its rows and the figures as tall as their
// sections: nothing cut, no blank lines.
TEST_F(MoreFiguresOnServerTest, TheFiguresHoldTheirCellsAfterEachCompute) {
  auto* moreFigures = program.window.findChild<MoreFiguresWindow*>(QStringLiteral("MoreFigures"));
  ASSERT_NE(moreFigures, nullptr);
  ComputeInWindow(program.window, QStringLiteral("27"), QStringLiteral("2560"),
                  QStringLiteral("1440"));
  program.window.Actions().moreFigures->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(moreFigures));
  for (const char* diagonal : {"24", "27"}) {
    ComputeInWindow(program.window, QString::fromLatin1(diagonal), QStringLiteral("2560"),
                    QStringLiteral("1440"));
    const auto* scroller = moreFigures->findChild<QScrollArea*>();
    const QWidget* face = scroller->widget();
    auto* table = moreFigures->findChild<DesktopTable*>();
    ASSERT_NE(table, nullptr);
    const auto faceHeight = [&] {
      return std::max(scroller->viewport()->height(), face->heightForWidth(face->width()));
    };
    const auto rowsHeight = [&] {
      int height = 2 * table->frameWidth() + table->horizontalHeader()->height();
      for (int row = 0; row < table->rowCount(); ++row) {
        height += table->rowHeight(row);
      }
      return height;
    };
    // The window manager resizes the window in its own time; what it waits for is checked below.
    static_cast<void>(QTest::qWaitFor(
        [&] { return face->height() == faceHeight() && table->height() == rowsHeight(); }));
    EXPECT_EQ(face->height(), faceHeight()) << diagonal;
    EXPECT_EQ(rowsHeight(), table->height()) << diagonal;
    std::vector<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
      rows.push_back(table->rowHeight(row));
    }
    table->resizeRowsToContents();  // measured at the columns as they now are
    for (int row = 0; row < table->rowCount(); ++row) {
      EXPECT_EQ(rows[static_cast<std::size_t>(row)], table->rowHeight(row))
          << "row " << row << " after " << diagonal;
    }
  }
}

}  // namespace
}  // namespace zendaro
