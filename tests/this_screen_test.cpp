// Run by CTest on real display servers; the test is told what the server reports for its
// output: EXPECTED_PIXELS ("2560x1440") and EXPECTED_DIAGONAL (inches, unset when the server
// reports no believable size).
#include <gtest/gtest.h>

#include <QLineEdit>

#include "popup_menu.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

const QString kThisScreen = QStringLiteral("Questo schermo: ");
const QString kPixelsOnly = QStringLiteral("(solo la risoluzione: ");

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

  // The first screen the menu offers is this one, which fills the resolution alone where the
  // server's report calls for it.
  QLineEdit* edit = Find<QLineEdit>("Text2");
  const auto open = [edit] { emit edit->customContextMenuRequested(edit->rect().center()); };
  QString item;
  for (const auto& [text, enabled] : InPopupMenu(open)) {
    if (text.startsWith(kThisScreen)) {
      item = text;
    }
  }
  ASSERT_FALSE(item.isEmpty()) << "no item for this screen";
  EXPECT_TRUE(item.contains(QStringLiteral(", ") + pixels[0] + "×" + pixels[1]))
      << item.toStdString();
  EXPECT_EQ(item.contains(kPixelsOnly), diagonal.isEmpty()) << item.toStdString();
  InPopupMenu(open, item);
  EXPECT_EQ(Text("Text1"), diagonal.isEmpty() ? typed : diagonal);
  EXPECT_EQ(Text("Text2"), pixels[0]);
  EXPECT_EQ(Text("Text3"), pixels[1]);
}

}  // namespace
}  // namespace zendaro
