// Run by CTest with QT_SCALE_FACTOR=2, beside the layout tests, which must hold there too.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QSet>

#include "app_icon.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

class HiDpiTest : public WindowFixture {
 protected:
  void SetUp() override {
    if (program.window.devicePixelRatio() != 2) {
      GTEST_SKIP() << "wants QT_SCALE_FACTOR=2";
    }
    WindowFixture::SetUp();
  }
};

TEST_F(HiDpiTest, WindowIsTwiceAsManyDevicePixelsEachWay) {
  const QPixmap grab = program.window.grab();
  EXPECT_EQ(grab.size(), QSize(1930, 1122));
  EXPECT_EQ(grab.devicePixelRatio(), 2);
  EXPECT_EQ(program.window.size(), QSize(965, 561));
}

TEST_F(HiDpiTest, TheBracketKeepsItsWholeStroke) {
  // Three logical pixels are six device pixels, none cut off by the stroke's own widget.
  const QImage image = program.window.grab().toImage();
  int dark = 0;
  for (int x = 2 * 612; x < 2 * 636; ++x) {
    dark += qGray(image.pixel(x, 2 * 200)) < 128;
  }
  EXPECT_EQ(dark, 6);
}

TEST_F(HiDpiTest, IconKeepsItsPixelsSharp) {
  // Scaled without blending, the icon shows no colour its drawing lacks.
  const QSet<QRgb> drawn = [] {
    QSet<QRgb> colours;
    const QImage image = AppIcon().pixmap(QSize(32, 32), 1.0).toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        colours.insert(image.pixel(x, y));
      }
    }
    return colours;
  }();
  for (int logical : {16, 32}) {
    const QImage image = AppIcon().pixmap(QSize(logical, logical), 2.0).toImage();
    ASSERT_EQ(image.size(), QSize(2 * logical, 2 * logical));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_TRUE(drawn.contains(image.pixel(x, y))) << logical << ": " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace zendaro
