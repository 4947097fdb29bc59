// A value too long for its box: cut with "…", told whole in its tooltip and to a screen reader,
// and copied whole; a value that fits is shown as it is, with no tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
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

// What a selectable label wrapping the same text takes at least.
QSize LabelLeast(const QString& text, const QFont& font) {
  QLabel label(text);
  label.setFont(font);
  label.setWordWrap(true);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label.minimumSizeHint();
}

// A sentence is measured once for each text and font, as narrow as its longest word, which a
// label of the same text takes too; a new text or a larger font is measured anew.
TEST(WrappedValueBoxTest, AsNarrowAsItsLongestWordForEachTextAndFont) {
  QWidget window;
  const WindowActions actions = MakeWindowActions(window);
  WrappedValueBox box(QStringLiteral("56,3 cm: la larghezza b, 30,15 cm, da qui occupa 30°"),
                      actions, &window);
  QFont larger = box.font();
  larger.setPointSizeF(larger.pointSizeF() * 2);
  const struct {
    QString text;
    bool larger;
  } cases[] = {
      {QStringLiteral("56,3 cm: la larghezza b, 30,15 cm, da qui occupa 30°"), false},
      {QStringLiteral("+11 % su 27\" 2560×1440; stessa misura con 225 % su 14\" 2880×1800"), false},
      {QStringLiteral("una parola lunghissimaeancorapiùlunga e poi corte"), false},
      {QStringLiteral("corte"), false},
      {QStringLiteral("corte"), true},
  };
  for (const auto& c : cases) {
    if (c.larger) {
      box.setFont(larger);
    } else {
      box.SetValue(c.text);
    }
    const QSize label = LabelLeast(c.text, box.font());
    EXPECT_EQ(box.minimumSizeHint().width(), label.width()) << c.text.toStdString();
    EXPECT_EQ(box.sizeHint().width(), label.width()) << c.text.toStdString();
    EXPECT_GE(box.heightForWidth(label.width()), box.minimumSizeHint().height());
  }
}

}  // namespace
}  // namespace zendaro
