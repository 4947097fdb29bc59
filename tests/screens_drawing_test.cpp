/*
 * Checks the scale drawing of two screens by the geometry it reports through Outlines(), without
 * comparing pixels, and then what Qt's accessibility layer tells of it. The drawing is given its
 * width and the height that goes with it before its outlines are read, since they are judged
 * against its rectangle.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>

#include "qt_printers.h"
#include "screens_drawing.h"

namespace zendaro {
namespace {

// The screens fill the drawing's width, and the legend's lines are read in full, crossing no
// outline, whichever screen is the larger.
TEST(ScreensDrawingTest, FillsItsWidthAndNoLabelCrossesAnOutline) {
  const ScreenOutline wide{70.84, 20.0, u"32\" 32:9", u"ora: 32\" 32:9"};
  // A 27" screen at 16:9 is 27 × 2.54 × 16/√337 = 59.77 cm across: narrower than the wide one but
  // higher, so at one scale neither outline can hold the other.
  const ScreenOutline tall{59.77, 33.62, u"27\" 2560×1440", u"prima: 27\" 2560×1440"};
  const ScreenOutline small{8.0, 6.0, u"4\" 4:3", u"prima: 4\" 4:3"};
  const struct {
    const char* name;
    MoreFiguresSheet::Screens screens;
  } cases[] = {
      {"the one on screen wider", {wide, tall, u""}},
      {"the one before wider", {tall, wide, u""}},
      {"one far smaller", {tall, small, u""}},
  };
  for (const int width : {300, 700}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width));
      ScreensDrawing drawing(c.screens, nullptr);
      drawing.resize(width, drawing.heightForWidth(width));
      const std::vector<ScreensDrawing::Outline> outlines = drawing.Outlines();
      ASSERT_EQ(outlines.size(), 2u);
      EXPECT_EQ(outlines[0].style, Qt::SolidLine) << "the one on screen";
      const double widest = std::max(outlines[0].rect.width(), outlines[1].rect.width());
      const int margin = QFontMetrics(drawing.font()).height() / 2;
      // With a font 16 pixels high the margin is 8, so at width 300 the wider outline must measure
      // at least 283; the last 1 is tolerance.
      EXPECT_GE(widest, width - 2 * margin - 1) << "the screens take the whole width";
      for (const auto& labelled : outlines) {
        EXPECT_TRUE(QRectF(drawing.rect()).contains(labelled.labelRect));
        EXPECT_TRUE(QRectF(drawing.rect()).contains(labelled.rect));
        for (const auto& outline : outlines) {
          // Both outlines are tried, the label's own included, each grown by a pixel on every
          // side. QRectF::intersects() also holds for a label lying wholly inside, so labels must
          // stand outside both screens.
          EXPECT_FALSE(labelled.labelRect.intersects(outline.rect.adjusted(-1, -1, 1, 1)))
              << labelled.label.toStdString();
        }
      }
      EXPECT_FALSE(outlines[0].labelRect.intersects(outlines[1].labelRect));
    }
  }
}

// A screen reader reaches it with the Tab key and reads what it shows.
TEST(ScreensDrawingTest, IsAGraphicThatTakesTheFocusAndTellsWhatItShows) {
  ScreensDrawing drawing({{1, 1, u"a", u"ora: a"}, {1, 1, u"b", u"prima: b"}, u"what it shows"},
                         nullptr);
  EXPECT_EQ(drawing.focusPolicy(), Qt::StrongFocus);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&drawing);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->role(), QAccessible::Graphic);
  EXPECT_EQ(read->text(QAccessible::Name), "Disegno in scala dei due schermi");
  EXPECT_EQ(read->text(QAccessible::Description), "what it shows");
}

}  // namespace
}  // namespace zendaro
