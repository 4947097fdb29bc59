// Run by CTest on real display servers; the test is told what the server reports for its
// output: EXPECTED_PIXELS ("2560x1440") and EXPECTED_DIAGONAL (inches, unset when the server
// reports no believable size).
#include <gtest/gtest.h>

#include <QLineEdit>

#include "popup_menu.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

const QString kThisScreen = QStringLiteral("Questo schermo");
const QString kThisScreenPixelsOnly =
    QStringLiteral("Questo schermo (solo la risoluzione: la sua dimensione fisica non è nota)");

class ThisScreenTest : public WindowFixture {
 protected:
  // With no window manager nothing activates the window; shown is enough for its menus.
  void SetUp() override {
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
  }

  QString Text(const char* entry) { return Find<QLineEdit>(entry)->text(); }
};

TEST_F(ThisScreenTest, FillsWhatTheServerReportsForTheOutput) {
  const QStringList pixels = qEnvironmentVariable("EXPECTED_PIXELS").split('x');
  ASSERT_EQ(pixels.size(), 2) << "wants EXPECTED_PIXELS";
  const QString diagonal = qEnvironmentVariable("EXPECTED_DIAGONAL");
  const QString typed = Text("Text1");

  // The menu offers one of the two items; the one the server's report calls for is chosen.
  QLineEdit* edit = Find<QLineEdit>("Text2");
  const auto open = [edit] { emit edit->customContextMenuRequested(edit->rect().center()); };
  const QString expected = diagonal.isEmpty() ? kThisScreenPixelsOnly : kThisScreen;
  const QString other = diagonal.isEmpty() ? kThisScreen : kThisScreenPixelsOnly;
  const MenuItems items = InPopupMenu(open, expected);
  EXPECT_EQ(items.count(expected), 1u);
  EXPECT_EQ(items.count(other), 0u);
  EXPECT_EQ(Text("Text1"), diagonal.isEmpty() ? typed : diagonal);
  EXPECT_EQ(Text("Text2"), pixels[0]);
  EXPECT_EQ(Text("Text3"), pixels[1]);
}

}  // namespace
}  // namespace zendaro
