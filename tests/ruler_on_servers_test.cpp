// Run by CTest on real display servers, at the scale factor of the run: the ruler as the server
// shows it. The test is told the window's device pixel ratio, EXPECTED_RATIO, the screen's pixels
// to the millimetre, EXPECTED_PER_MM, and, where the ruler must take them from a compute, COMPUTE
// ("27,2560,1440"); where the window can move itself to another screen, MOVE_TO and that screen's
// EXPECTED_PER_MM_THERE. On X the picture is the server's own, read back from the window; on
// Wayland, where a client cannot read the screen, it is what the window hands the compositor.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <vector>

#include "more_figures_opened.h"
#include "number_text.h"
#include "qt_text.h"
#include "ruler_marks.h"
#include "ruler_window.h"
#include "screen_to_move_to.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// What screen readers were told of: each change of a value, by what changed.
std::vector<QObject*> valueChanges;

void RecordValueChange(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ValueChanged) {
    valueChanges.push_back(event->object());
  }
}

class RulerOnServerTest : public testing::Test {
 protected:
  void SetUp() override {
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.window));
    const QStringList compute = qEnvironmentVariable("COMPUTE").split(',');
    if (compute.size() == 3) {
      ComputeInWindow(program.window, compute[0], compute[1], compute[2]);
    }
    program.window.Actions().ruler->trigger();
    ruler = program.window.findChild<RulerWindow*>(QStringLiteral("Ruler"));
    ASSERT_NE(ruler, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ruler));
  }

  // The scale as the server shows it, in device pixels.
  QImage Picture(const RulerScale* scale) const {
    const double ratio = ruler->devicePixelRatioF();
    const QImage window = QGuiApplication::platformName() == QLatin1String("xcb")
                              ? ruler->screen()->grabWindow(ruler->winId()).toImage()
                              : ruler->grab().toImage();
    const QPoint corner = scale->mapTo(ruler, QPoint(0, 0));
    const QRect area(
        QPoint(qRound(corner.x() * ratio), qRound(corner.y() * ratio)),
        QSize(static_cast<int>(scale->width() * ratio), static_cast<int>(scale->height() * ratio)));
    return window.copy(area);
  }

  ScaleInPicture Read(const RulerScale* scale, const QImage& image) const {
    return {image, image.rect(), scale->Orientation() == Qt::Horizontal,
            scale->palette().color(QPalette::Text), scale->palette().color(QPalette::Base)};
  }

  // The centimetre marks the server shows, once it shows 10 cm `apart` device pixels long: it
  // may still show a frame from before.
  std::vector<int> MarksShown(const RulerScale* scale, double apart) const {
    std::vector<int> marks;
    (void)QTest::qWaitFor([&] {
      const QImage image = Picture(scale);
      marks = Read(scale, image).CentimetreMarks();
      return marks.size() > 10 && std::abs(marks[10] - marks[0] - apart) <= 1;
    });
    return marks;
  }

  int BarEndShown(const RulerScale* scale, int waitFor) const {
    int end = -1;
    (void)QTest::qWaitFor([&] {
      const QImage image = Picture(scale);
      end = Read(scale, image).BarEnd(scale->OriginPixels());
      return end == waitFor;
    });
    return end;
  }

  Program program{u","};
  RulerWindow* ruler = nullptr;
};

TEST_F(RulerOnServerTest, TheTenCentimetreMarkIsAHundredMillimetresOfScreenPixelsFromTheZero) {
  const double perMm = qEnvironmentVariable("EXPECTED_PER_MM").toDouble();
  ASSERT_GT(perMm, 0) << "wants EXPECTED_PER_MM";
  EXPECT_NEAR(ruler->Scale().perMm.across, perMm, 1e-4);
  EXPECT_EQ(ruler->devicePixelRatioF(), qEnvironmentVariable("EXPECTED_RATIO").toDouble());
  // Where the compositor may scale the window, it says what it assumes.
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  const QString source = ruler->findChild<QLabel*>()->text();
  EXPECT_EQ(source.contains(QStringLiteral("Con Wayland il righello suppone")), wayland)
      << source.toStdString();
  for (const RulerScale* scale : {ruler->Across(), ruler->Down()}) {
    SCOPED_TRACE(scale->accessibleName().toStdString());
    const std::vector<int> marks = MarksShown(scale, 100 * perMm);
    ASSERT_GT(marks.size(), 10u);
    EXPECT_EQ(marks[0], scale->OriginPixels());
    EXPECT_NEAR(marks[10] - marks[0], 100 * perMm, 1) << "0 at " << marks[0];
  }
}

// A device pixel a press, ten with Shift, as the server shows the bar's end; each move told to a
// screen reader.
TEST_F(RulerOnServerTest, TheArrowsMoveTheBarByAScreenPixel) {
  // The accessibility bus, started as a screen reader's start would, and Qt on it.
  QDBusConnection::sessionBus().interface()->startService(QStringLiteral("org.a11y.Bus"));
  ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
      << "wants QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and an accessibility bus";
  QAccessible::installUpdateHandler(RecordValueChange);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int moved;
  } cases[] = {
      {Qt::Key_Right, {}, 1},
      {Qt::Key_Right, Qt::ShiftModifier, 10},
      {Qt::Key_Left, {}, -1},
      {Qt::Key_Left, Qt::ShiftModifier, -10},
  };
  RulerScale* across = ruler->Across();
  const int origin = across->OriginPixels();
  for (const auto& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    const int before = BarEndShown(across, origin + across->BarPixels());
    ASSERT_EQ(before, origin + across->BarPixels());
    valueChanges.clear();
    QTest::keyClick(across, c.key, c.modifiers);
    EXPECT_EQ(BarEndShown(across, before + c.moved), before + c.moved);
    EXPECT_EQ(std::count(valueChanges.begin(), valueChanges.end(), across), 1);
  }
  QAccessible::installUpdateHandler(nullptr);
}

// A card's 85,60 mm across a 27" of 2560×1440 at 4,2829 pixels to the millimetre span 366,6
// pixels: matched at 367, the diagonal offered is 27,0".
TEST_F(RulerOnServerTest, ACardMatchedOnThe27InchScreenOffersItsDiagonal) {
  RulerScale* across = ruler->Across();
  QTest::keyClick(across, Qt::Key_Right);
  while (across->BarPixels() != 367) {
    QTest::keyClick(across, across->BarPixels() < 367 ? Qt::Key_Right : Qt::Key_Left);
  }
  auto* use = ruler->findChild<QPushButton*>();
  ASSERT_TRUE(use->isEnabled());
  use->click();
  const QString offered = program.window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
  EXPECT_NEAR(LeadingNumber(ToU16String(offered)), 27, 0.1) << offered.toStdString();
}

// Moved to another screen, it is drawn from that screen's own pixels to the millimetre.
TEST_F(RulerOnServerTest, FollowsTheWindowToAnotherScreen) {
  const QString to = qEnvironmentVariable("MOVE_TO");
  if (to.isEmpty()) {
    GTEST_SKIP() << "a window cannot move itself here";
  }
  const QScreen* target = ScreenToMoveTo();
  ASSERT_NE(target, nullptr) << to.toStdString();
  const double perMm = qEnvironmentVariable("EXPECTED_PER_MM_THERE").toDouble();
  ruler->move(target->geometry().topLeft() + QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitFor([this, target] { return ruler->screen() == target; }));
  EXPECT_TRUE(QTest::qWaitFor([this, perMm] {
    return std::abs(ruler->Scale().perMm.across - perMm) < 1e-4;
  })) << ruler->Scale().perMm.across;
  const std::vector<int> marks = MarksShown(ruler->Across(), 100 * perMm);
  ASSERT_GT(marks.size(), 10u);
  EXPECT_NEAR(marks[10] - marks[0], 100 * perMm, 1);
}

}  // namespace
}  // namespace zendaro
