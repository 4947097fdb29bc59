// Run by CTest on real display servers, where no window manager may activate anything: "Altri
// dati" must still map as a window of its own, show the figures and close.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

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

}  // namespace
}  // namespace zendaro
