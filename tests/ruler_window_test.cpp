#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <vector>

#include "number_text.h"
#include "qt_text.h"
#include "ruler_marks.h"
#include "ruler_window.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

class RulerWindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    QTest::keyClick(Find("Text1"), Qt::Key_R, Qt::ControlModifier);
    ruler = program.window.findChild<RulerWindow*>(QStringLiteral("Ruler"));
    ASSERT_NE(ruler, nullptr);
    // Active as the widgets know it, which comes after the window system says so.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == ruler; }));
  }

  // The picture of a scale as the window's backing store holds it, in device pixels.
  ScaleInPicture Picture(RulerScale* scale, const QImage& image) {
    return {image, image.rect(), scale->Orientation() == Qt::Horizontal,
            scale->palette().color(QPalette::Text), scale->palette().color(QPalette::Base)};
  }

  RulerWindow* ruler = nullptr;
};

// Each mark a whole device pixel, the 10 cm mark 100 mm × the pixels to the millimetre from the 0,
// within one device pixel, at the scale factor of the run (1, and 2 at scale 2).
TEST_F(RulerWindowTest, TheTenCentimetreMarkIsAHundredMillimetresOfPixelsFromTheZero) {
  for (RulerScale* scale : {ruler->Across(), ruler->Down()}) {
    SCOPED_TRACE(scale->accessibleName().toStdString());
    ASSERT_TRUE(scale->Scale().has_value()) << "the offscreen screen tells its size";
    const QImage image = scale->grab().toImage();
    ASSERT_EQ(image.devicePixelRatio(), scale->devicePixelRatioF());
    const std::vector<int> marks = Picture(scale, image).CentimetreMarks();
    ASSERT_GE(marks.size(), 11u);
    EXPECT_EQ(marks[0], scale->OriginPixels());
    EXPECT_NEAR(marks[10] - marks[0], 100 * *scale->Scale(), 1);
  }
}

// Whether any pixel is ink within `reach` of `along`, between the shares `from` and `to` of the
// scale's thickness counted from the centimetres' edge.
bool InkNear(const ScaleInPicture& picture, int along, int reach, double from, double to) {
  for (int x = along - reach; x <= along + reach; ++x) {
    for (int y = static_cast<int>(from * picture.Thickness());
         y < static_cast<int>(to * picture.Thickness()); ++y) {
      if (picture.IsInk(picture.At(x, y))) {
        return true;
      }
    }
  }
  return false;
}

// Each centimetre's number stands on the centimetres' side of the bar, each inch's on the inches'
// side: between its marks and the bar's band, where nothing else is drawn.
TEST_F(RulerWindowTest, NumbersStandOnTheSideOfTheirMarks) {
  for (RulerScale* scale : {ruler->Across(), ruler->Down()}) {
    SCOPED_TRACE(scale->accessibleName().toStdString());
    ASSERT_TRUE(scale->Scale().has_value());
    const QImage image = scale->grab().toImage();
    const ScaleInPicture picture = Picture(scale, image);
    const int reach = scale->fontMetrics().averageCharWidth() * scale->devicePixelRatioF();
    const int centimetre = scale->OriginPixels() + std::lround(10 * *scale->Scale());
    const int inch = scale->OriginPixels() + std::lround(25.4 * *scale->Scale());
    EXPECT_TRUE(InkNear(picture, centimetre, reach, 0.30, 0.44)) << "1 cm";
    EXPECT_FALSE(InkNear(picture, centimetre, reach, 0.58, 0.74)) << "1 cm";
    EXPECT_TRUE(InkNear(picture, inch, reach, 0.58, 0.74)) << "1 in";
    EXPECT_FALSE(InkNear(picture, inch, reach, 0.30, 0.44)) << "1 in";
  }
}

TEST_F(RulerWindowTest, ArrowsMoveTheBarByADevicePixelAndShiftByTenAndAreTold) {
  const struct {
    bool across;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int moved;
  } cases[] = {
      {true, Qt::Key_Right, {}, 1},
      {true, Qt::Key_Left, {}, -1},
      {true, Qt::Key_Right, Qt::ShiftModifier, 10},
      {true, Qt::Key_Left, Qt::ShiftModifier, -10},
      {false, Qt::Key_Down, {}, 1},
      {false, Qt::Key_Up, {}, -1},
      {false, Qt::Key_Down, Qt::ShiftModifier, 10},
      {false, Qt::Key_Up, Qt::ShiftModifier, -10},
  };
  for (const auto& c : cases) {
    RulerScale* scale = c.across ? ruler->Across() : ruler->Down();
    SCOPED_TRACE(scale->accessibleName().toStdString() + " " +
                 QKeySequence(c.key | c.modifiers).toString().toStdString());
    scale->setFocus(Qt::TabFocusReason);
    const int before = scale->BarPixels();
    const int endBefore = Picture(scale, scale->grab().toImage()).BarEnd(scale->OriginPixels());
    QTest::keyClick(scale, c.key, c.modifiers);
    EXPECT_EQ(scale->BarPixels(), before + c.moved);
    // Drawn where it now ends, in the window's own pixels.
    const int endAfter = Picture(scale, scale->grab().toImage()).BarEnd(scale->OriginPixels());
    EXPECT_EQ(endAfter - endBefore, c.moved);
    // Told as it changes, in millimetres at the scale.
    const QString mm = ToQString(FormatReadable(scale->BarPixels() / *scale->Scale(), 1, u","));
    const QString told =
        QStringLiteral("la barra copre %1 mm (%2 pixel)").arg(mm).arg(scale->BarPixels());
    EXPECT_EQ(scale->accessibleDescription(), told);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(scale);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Value), told);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(accessible->valueInterface()->currentValue().toDouble(),
                     scale->BarPixels() / *scale->Scale());
  }
}

// A screen reader sets the bar as a slider's value, in millimetres, and that is a match too.
TEST_F(RulerWindowTest, AssistiveTechnologySetsTheBarInMillimetres) {
  RulerScale* down = ruler->Down();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(down);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->valueInterface(), nullptr);
  auto* use = ruler->findChild<QPushButton*>();
  EXPECT_FALSE(use->isEnabled());
  accessible->valueInterface()->setCurrentValue(60.0);
  EXPECT_EQ(down->BarPixels(), std::lround(60 * *down->Scale()));
  EXPECT_TRUE(down->Moved());
  EXPECT_TRUE(use->isEnabled());
}

// The bar stays within the scale: at least a pixel, no further than its end.
TEST_F(RulerWindowTest, TheBarStaysOnTheScale) {
  RulerScale* scale = ruler->Across();
  scale->SetBarPixels(1);
  QTest::keyClick(scale, Qt::Key_Left);
  EXPECT_EQ(scale->BarPixels(), 1);
  QTest::keyClick(scale, Qt::Key_Right);
  EXPECT_EQ(scale->BarPixels(), 2);
  scale->SetBarPixels(scale->LongestBar());
  QTest::keyClick(scale, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(scale->BarPixels(), scale->LongestBar());
  QTest::keyClick(scale, Qt::Key_Left);
  EXPECT_EQ(scale->BarPixels(), scale->LongestBar() - 1);
}

// A card's 85,60 mm across a 27" 2560×1440 span 366,6 pixels; matched at 367 the diagonal
// offered is 27,0", as the main window's entry takes it, and nothing is computed.
TEST_F(RulerWindowTest, ACardMatchedOnA27InchScreenOffersItsDiagonal) {
  const QScreen* screen = ruler->screen();
  if (screen->geometry().width() * screen->devicePixelRatio() != 2560 ||
      screen->geometry().height() * screen->devicePixelRatio() != 1440) {
    GTEST_SKIP() << "wants a screen of 2560×1440";
  }
  auto* use = ruler->findChild<QPushButton*>();
  EXPECT_FALSE(use->isEnabled()) << "nothing matched yet";
  RulerScale* across = ruler->Across();
  across->setFocus(Qt::TabFocusReason);
  // From wherever the screen's reported size put it, a key at a time.
  while (across->BarPixels() < 367) {
    QTest::keyClick(across, Qt::Key_Right);
  }
  while (across->BarPixels() > 367) {
    QTest::keyClick(across, Qt::Key_Left);
  }
  ASSERT_TRUE(use->isEnabled());
  const QString before = program.window.Controls().Result(Control::Label11)->text();
  QTest::mouseClick(use, Qt::LeftButton);
  const double offered = LeadingNumber(ToU16String(Find<QLineEdit>("Text1")->text()));
  EXPECT_NEAR(offered, 27, 0.1);
  EXPECT_EQ(Find<QLineEdit>("Text1")->text(), "27.0");
  EXPECT_EQ(Find<QLineEdit>("Text2")->text(), "2560");
  EXPECT_EQ(Find<QLineEdit>("Text3")->text(), "1440");
  EXPECT_EQ(program.window.Controls().Result(Control::Label11)->text(), before);
}

// Everything is reached by Tab, in the order it stands.
TEST_F(RulerWindowTest, TabReachesEveryControl) {
  auto* object = ruler->findChild<QComboBox*>();
  const QList<QLineEdit*> lengths = ruler->findChildren<QLineEdit*>();
  ASSERT_EQ(lengths.size(), 2);
  ruler->Across()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> reached;
  for (int i = 0; i < 10; ++i) {
    reached.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* control :
       std::vector<QWidget*>{ruler->Across(), ruler->Down(), object, lengths[0], lengths[1]}) {
    EXPECT_NE(std::find(reached.begin(), reached.end(), control), reached.end())
        << control->metaObject()->className();
  }
  // The button, once there is a diagonal to offer.
  ruler->Across()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ruler->Across(), Qt::Key_Right);
  auto* use = ruler->findChild<QPushButton*>();
  bool reachedUse = false;
  for (int i = 0; i < 10 && !reachedUse; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reachedUse = QApplication::focusWidget() == use;
  }
  EXPECT_TRUE(reachedUse);
}

// Each object sets both bars to its size at the scale; another length is typed, and only then,
// and sets a bar not moved yet.
TEST_F(RulerWindowTest, EachObjectSetsTheBarsToItsLength) {
  auto* object = ruler->findChild<QComboBox*>();
  const QList<QLineEdit*> lengths = ruler->findChildren<QLineEdit*>();
  const struct {
    int index;
    QString typed;
    double acrossMm, downMm;
    bool editable;
  } cases[] = {
      {0, "", 85.60, 53.98, false},
      {1, "", 210, 210, false},
      {2, "", 100, 100, false},
      {3, "150", 150, 150, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(object->itemText(c.index).toStdString());
    object->setCurrentIndex(c.index);
    EXPECT_EQ(!lengths[0]->isReadOnly(), c.editable);
    EXPECT_EQ(!lengths[1]->isReadOnly(), c.editable);
    if (c.editable) {
      // It starts from the lengths of the object before.
      EXPECT_EQ(lengths[0]->text(), "100");
      lengths[0]->setText(c.typed);
      lengths[1]->setText(c.typed);
    }
    EXPECT_EQ(ruler->Across()->BarPixels(), std::lround(c.acrossMm * *ruler->Across()->Scale()));
    EXPECT_EQ(ruler->Down()->BarPixels(), std::lround(c.downMm * *ruler->Down()->Scale()));
  }
}

}  // namespace
}  // namespace zendaro
