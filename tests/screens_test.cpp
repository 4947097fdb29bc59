// Run by CTest on display servers with several screens; the test is told what the server reports:
// EXPECTED_SCREENS, "NAME=WIDTHxHEIGHT=DIAGONAL" for each, by commas (no diagonal where the size
// is not believable), and MOVE_TO, the screen to move the window to where the platform lets a
// window move itself (X).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "popup_menu.h"
#include "screen_to_move_to.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

struct ExpectedScreen {
  QString name, pixelsH, pixelsV, diagonal;
};

QList<ExpectedScreen> Expected() {
  QList<ExpectedScreen> screens;
  for (const QString& screen : qEnvironmentVariable("EXPECTED_SCREENS").split(',')) {
    const QStringList parts = screen.split('=');
    if (parts.size() == 3) {
      const QStringList pixels = parts[1].split('x');
      screens.append({parts[0], pixels.value(0), pixels.value(1), parts[2]});
    }
  }
  return screens;
}

class ScreensTest : public WindowFixture {
 protected:
  // With no window manager nothing activates the window; shown is enough for its menus.
  void SetUp() override {
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
  }

  QLineEdit* Entry(const char* name) { return Find<QLineEdit>(name); }

  // The screens' items of the diagonal's menu, in order, choosing `choose` in it.
  QStringList ScreenItems(const QString& choose = {}) {
    QLineEdit* edit = Entry("Text1");
    const auto open = [edit] { emit edit->customContextMenuRequested(edit->rect().center()); };
    QStringList items;
    for (const auto& [text, enabled] : InPopupMenuInOrder(open, choose)) {
      if (text.startsWith("Questo schermo: ") || text.startsWith("Schermo ")) {
        items << text;
      }
    }
    return items;
  }
};

TEST_F(ScreensTest, ListsEveryScreenByNameAndEachFillsItsOwnFigures) {
  const QList<ExpectedScreen> expected = Expected();
  ASSERT_GE(expected.size(), 2) << "wants EXPECTED_SCREENS";
  ASSERT_EQ(QGuiApplication::screens().size(), expected.size());
  const QStringList items = ScreenItems();
  ASSERT_EQ(items.size(), expected.size()) << items.join(" | ").toStdString();
  EXPECT_TRUE(items[0].startsWith("Questo schermo: ") &&
              items[0].contains(program.window.screen()->name()))
      << items[0].toStdString();
  for (const ExpectedScreen& screen : expected) {
    SCOPED_TRACE(screen.name.toStdString());
    const QStringList named = items.filter(screen.name);
    ASSERT_EQ(named.size(), 1) << items.join(" | ").toStdString();
    EXPECT_TRUE(named[0].contains(" " + screen.pixelsH + "×" + screen.pixelsV))
        << named[0].toStdString();
    Entry("Text1")->setText("15.6");
    // Opened again, the menu offers the same screens in the same order.
    EXPECT_EQ(ScreenItems(named[0]), items);
    EXPECT_EQ(Entry("Text1")->text(), screen.diagonal.isEmpty() ? "15.6" : screen.diagonal);
    EXPECT_EQ(Entry("Text2")->text(), screen.pixelsH);
    EXPECT_EQ(Entry("Text3")->text(), screen.pixelsV);
  }
}

// The first item follows the window to the screen it is on now.
TEST_F(ScreensTest, TheFirstItemIsTheScreenTheWindowIsOn) {
  const QString to = qEnvironmentVariable("MOVE_TO");
  if (to.isEmpty()) {
    GTEST_SKIP() << "a window cannot move itself here";
  }
  const QScreen* target = ScreenToMoveTo();
  ASSERT_NE(target, nullptr) << to.toStdString();
  program.window.move(target->geometry().topLeft() + QPoint(50, 50));
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.window.screen() == target; }));
  const QStringList items = ScreenItems();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_TRUE(items[0].startsWith("Questo schermo: ") && items[0].contains(to))
      << items[0].toStdString();
}

}  // namespace
}  // namespace zendaro
