#include <gtest/gtest.h>

#include "screens_drawing.h"

namespace zendaro {
namespace {

// The taller screen's label stands on its top edge, where the other outline does not reach; the
// other's hangs inside its own outline.
TEST(ScreensDrawingTest, TheTallerScreensLabelStandsOnTop) {
  const ScreenOutline tall{59.77, 33.62, u"27\" 2560×1440"};
  const ScreenOutline low{70.84, 20.0, u"32\" 32:9"};
  const struct {
    const char* name;
    MoreFiguresSheet::Screens screens;
    QString onTop;
  } cases[] = {
      {"the one on screen taller", {tall, low}, "ora: 27\" 2560×1440"},
      {"the one before taller", {low, tall}, "prima: 27\" 2560×1440"},
      {"as tall as each other", {tall, tall}, "ora: 27\" 2560×1440"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreensDrawing drawing(c.screens, nullptr);
    drawing.resize(drawing.sizeHint());
    const std::vector<ScreensDrawing::Outline> outlines = drawing.Outlines();
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].label, c.onTop);
    EXPECT_LE(outlines[0].labelRect.bottom(), outlines[0].rect.top());
    EXPECT_GE(outlines[1].labelRect.top(), outlines[1].rect.top());
    EXPECT_FALSE(outlines[0].labelRect.intersects(outlines[1].labelRect));
  }
}

}  // namespace
}  // namespace zendaro
