#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "graphical_push_button.h"
#include "layout.h"
#include "line_widget.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

class LayoutTest : public WindowFixture {
 protected:
  template <typename T = QWidget>
  T* Find(std::string_view name) {
    return WindowFixture::Find<T>(FromAscii(name));
  }
};

TEST_F(LayoutTest, EveryControlStandsWhereItsRowPutsIt) {
  for (const WidgetRow& row : WidgetRows()) {
    EXPECT_EQ(Find(row.name)->geometry(),
              QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15))
        << row.name;
  }
  for (const LineRow& row : LineRows()) {
    const auto* line = Find<LineWidget>(row.name);
    EXPECT_EQ(line->Line(), QLine(row.x1 / 15, row.y1 / 15, row.x2 / 15, row.y2 / 15)) << row.name;
    EXPECT_EQ(line->StrokePixels(), row.strokePixels) << row.name;
  }
}

TEST_F(LayoutTest, EnlargingTheWindowMovesNothing) {
  const auto controls = [this] {
    std::vector<QRect> geometries;
    for (QWidget* child : program.window.Face().findChildren<QWidget*>()) {
      geometries.push_back(child->geometry());
    }
    return geometries;
  };
  const std::vector<QRect> before = controls();
  program.window.resize(1400, 900);
  QTest::qWait(0);
  const std::vector<QRect> after = controls();
  EXPECT_EQ(after, before);
  EXPECT_EQ(program.window.size(), QSize(1400, 900));
}

TEST_F(LayoutTest, AtFullSizeOrLargerNoScrollBarShows) {
  auto* scroller = program.window.findChild<QScrollArea*>();
  for (const QSize size : {QSize(965, 561), QSize(1400, 900)}) {
    program.window.resize(size);
    QTest::qWait(0);
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << size.width();
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << size.width();
    EXPECT_EQ(program.window.Face().mapTo(&program.window, QPoint(0, 0)), QPoint(0, 0));
  }
}

TEST_F(LayoutTest, DiagramIsStackedRectangleThenDiagonalThenLetter) {
  const QObjectList& stack = program.window.Face().children();  // bottom first
  const auto at = [&](const char* name) {
    return std::find(stack.begin(), stack.end(), program.window.findChild<QWidget*>(name)) -
           stack.begin();
  };
  EXPECT_EQ(at("Shape1"), 0);
  EXPECT_LT(at("Line1"), at("Label3"));
}

// The colour at a point given in logical pixels, on a grab at any device pixel ratio.
QColor ColourAt(const QImage& image, QPoint point) {
  return image.pixelColor((QPointF(point) * image.devicePixelRatio()).toPoint());
}

TEST_F(LayoutTest, PixelsShowTheDiagramTheLinesAndTheResultBoxes) {
  const QImage image = program.window.grab().toImage();
  const QColor lightBlue(192, 192, 255);
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const struct {
    const char* what;
    QPoint point;
    QColor colour;
  } samples[] = {
      {"rectangle, below the diagonal", {60, 200}, lightBlue},
      {"rectangle, above the diagonal", {350, 60}, lightBlue},
      {"rectangle's outline, left", {32, 140}, black},
      {"rectangle's outline, bottom", {200, 240}, black},
      {"the diagonal, near its start", {78, 65}, black},
      {"the diagonal's middle", {216, 140}, black},
      {"the diagonal, near its end", {354, 215}, black},
      {"behind the letter c", {217, 113}, lightBlue},
      {"the bracket's upright", {624, 200}, black},
      {"the bracket's upright, 3 pixels wide", {623, 200}, black},
      {"the bracket's upright, 3 pixels wide", {625, 200}, black},
      {"the bracket's top", {635, 159}, black},
      {"the bracket's bottom", {635, 249}, black},
      {"result b", {45, 428}, white},
      {"result a", {45, 468}, white},
      {"result pixel width", {460, 428}, white},
      {"result pixel height", {460, 468}, white},
      {"result b/a", {460, 508}, white},
      {"result b's border", {40, 428}, black},
  };
  for (const auto& sample : samples) {
    EXPECT_EQ(ColourAt(image, sample.point), sample.colour) << sample.what;
  }
  EXPECT_NE(ColourAt(image, {626, 200}), black) << "the bracket's upright is no wider";
  EXPECT_NE(ColourAt(image, {622, 200}), black) << "the bracket's upright is no wider";
  const QColor button = ColourAt(image, {720, 500});
  EXPECT_GT(button.blue(), button.red() + 30) << "the compute button is light blue";
}

TEST_F(LayoutTest, LinesAreCrisp) {
  // Inside the rectangle, clear of the letter c, there is nothing but the fill and the diagonal:
  // no shade between them.
  const QImage image = program.window.grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRect inside = QRectF(QPointF(33, 41) * ratio, QPointF(399, 239) * ratio).toRect();
  const QRect letter = QRectF(QPointF(216, 112) * ratio, QSizeF(17, 17) * ratio).toRect();
  int diagonal = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (letter.contains(x, y)) {
        continue;
      }
      const QColor colour = image.pixelColor(x, y);
      diagonal += colour == QColor(0, 0, 0);
      ASSERT_TRUE(colour == QColor(0, 0, 0) || colour == QColor(192, 192, 255))
          << x << "," << y << " is " << testing::PrintToString(colour);
    }
  }
  EXPECT_GE(diagonal, 350 * ratio * ratio);  // a line all across, one logical pixel thick
}

TEST_F(LayoutTest, EveryControlUsesTheBoldTwelvePointFont) {
  for (const WidgetRow& row : WidgetRows()) {
    const QFont font = Find(row.name)->font();
    EXPECT_EQ(font.pointSize(), 12) << row.name;
    EXPECT_EQ(font.weight(), QFont::Bold) << row.name;
    EXPECT_FALSE(font.italic() || font.underline()) << row.name;
  }
  const QString family = QFontInfo(program.window.font()).family();
  EXPECT_TRUE(family == "MS Sans Serif" || family == "Carlito") << family.toStdString();
}

// Where a single line of `text` puts ink inside `box`, laid out as Qt lays out a label.
QRect InkOf(const QFontMetrics& metrics, const QRect& box, Qt::Alignment alignment,
            const QString& text) {
  const QRect line = QStyle::alignedRect(
      Qt::LeftToRight, alignment, QSize(metrics.horizontalAdvance(text), metrics.height()), box);
  return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

TEST_F(LayoutTest, EveryCaptionFitsItsBoxAtNinetySixDotsPerInch) {
  ASSERT_EQ(program.window.logicalDpiY(), 96);
  for (const WidgetRow& row : WidgetRows()) {
    QWidget* widget = Find(row.name);
    const QFontMetrics metrics(widget->font());
    const QString text = ToQString(row.text);
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !text.isEmpty()) {
      const QRect ink = InkOf(metrics, label->contentsRect(), label->alignment(), text);
      EXPECT_TRUE(label->contentsRect().contains(ink)) << row.name;
      EXPECT_LE(metrics.horizontalAdvance(text), label->contentsRect().width()) << row.name;
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      QStyleOptionButton style;
      style.initFrom(option);
      const QRect room =
          option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
      EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << row.name;
      EXPECT_TRUE(room.contains(InkOf(metrics, room, Qt::AlignVCenter, text))) << row.name;
    } else if (auto* button = dynamic_cast<GraphicalPushButton*>(widget)) {
      const QRect room = button->CaptionRect();
      const QRect wrapped = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
      EXPECT_TRUE(room.contains(wrapped)) << row.name;
      const int twoLines =
          metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, "X\nX").height();
      EXPECT_LE(wrapped.height(), twoLines) << row.name;
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
      EXPECT_LE(metrics.height() + 2 * frame, edit->height()) << row.name;
    }
  }
}

TEST_F(LayoutTest, ResultBoxesFitTheirLongestUsualFigures) {
  for (const char* name : {"Label11", "Label17", "Label23"}) {
    auto* box = Find<QLabel>(name);
    box->setText("-12345,67890");
    const QFontMetrics metrics(box->font());
    EXPECT_TRUE(box->contentsRect().contains(
        InkOf(metrics, box->contentsRect(), box->alignment(), box->text())))
        << name;
  }
}

}  // namespace
}  // namespace zendaro
