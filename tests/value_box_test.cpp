// A value too long for its box: cut with "…", told whole in its tooltip and to a screen reader,
// and copied whole; a value that fits is shown as it is, with no tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "value_box.h"
#include "window_actions.h"

namespace zendaro {
namespace {

const QString kLong = QStringLiteral("+2,756 × 10²⁰⁰ cm² (+1,371 × 10¹⁹⁹ %)");

QString CopiedByCtrlC(ValueBox& box) {
  QApplication::clipboard()->setText(QStringLiteral("untouched"));
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  return QApplication::clipboard()->text();
}

TEST(ValueBoxTest, CutWhereTooNarrowAndToldWholeElsewhere) {
  QWidget window;
  const WindowActions actions = MakeWindowActions(window);
  ValueBox box(kLong, actions, &window);
  const int whole = box.minimumWidth();
  box.setMinimumWidth(0);
  // A hidden box is told its size only when shown.
  window.show();
  const struct {
    int width;
    bool cut;
  } cases[] = {{whole, false}, {whole / 3, true}};
  for (const auto& c : cases) {
    box.resize(c.width, box.sizeHint().height());
    if (c.cut) {
      EXPECT_TRUE(box.text().endsWith(u'…')) << box.text().toStdString();
      EXPECT_TRUE(kLong.startsWith(box.text().chopped(1))) << box.text().toStdString();
      EXPECT_EQ(box.toolTip(), kLong);
      EXPECT_EQ(box.accessibleDescription(), kLong);
    } else {
      EXPECT_EQ(box.text(), kLong);
      EXPECT_TRUE(box.toolTip().isEmpty());
      EXPECT_TRUE(box.accessibleDescription().isEmpty());
    }
    box.deselect();
    EXPECT_EQ(CopiedByCtrlC(box), kLong) << c.width;
  }
}

}  // namespace
}  // namespace zendaro
