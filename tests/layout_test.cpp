#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "graphical_push_button.h"
#include "layout.h"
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

// Every control, in pixels at 96 dots per inch (its place and size in twips over 15), with its
// caption.
TEST_F(LayoutTest, EveryControlStandsWhereTheWindowWasDrawnWithItsCaption) {
  const struct {
    const char* name;
    QRect geometry;
    QString caption;
  } cases[] = {
      {"Command1", {712, 432, 193, 73}, "Calcola dimensioni zendaro"},
      {"Option3", {432, 192, 177, 25}, "risoluzione in pixel"},
      {"Option1", {432, 256, 313, 33}, "16:9 = b/a = 1,7777 es: 1920x1080"},
      {"Text3", {792, 216, 137, 25}, ""},
      {"Text2", {792, 168, 137, 25}, ""},
      {"Text1", {688, 80, 137, 25}, ""},
      {"Label25", {432, 120, 169, 25}, "Formato immagine:"},
      {"Label24", {400, 496, 41, 25}, "b/a"},
      {"Label23", {448, 496, 153, 25}, ""},
      {"Label22", {304, 456, 105, 25}, "altezza pixel"},
      {"Label21", {304, 416, 129, 25}, "larghezza pixel"},
      {"Label20", {616, 456, 57, 25}, "[mm]"},
      {"Label19", {616, 424, 57, 17}, "[mm]"},
      {"Label18", {448, 456, 153, 25}, ""},
      {"Label17", {448, 416, 153, 25}, ""},
      {"Label16", {200, 456, 33, 33}, "[cm]"},
      {"Label15", {200, 416, 33, 25}, "[cm]"},
      {"Label14", {8, 456, 25, 25}, "a"},
      {"Label13", {16, 416, 17, 25}, "b"},
      {"Label12", {40, 456, 153, 25}, ""},
      {"Label11", {40, 416, 153, 25}, ""},
      {"Label10", {296, 376, 81, 25}, "Risultati:"},
      {"Label9", {184, 16, 89, 17}, "Zendaro"},
      {"Label8", {424, 8, 49, 25}, "Dati:"},
      {"Label7", {832, 80, 25, 25}, "[\"] "},
      {"Label6", {640, 216, 113, 25}, "pixel verticali"},
      {"Label5", {640, 168, 129, 25}, "pixel orizzontali"},
      {"Label4", {424, 80, 257, 25}, "dimensione  zendaro c in pollici"},
      {"Label3", {216, 112, 17, 17}, "c"},
      {"Label2", {208, 248, 17, 17}, "b"},
      {"Label1", {8, 120, 17, 17}, "a"},
      {"Shape1", {32, 40, 369, 201}, ""},
  };
  for (const auto& c : cases) {
    QWidget* widget = Find(c.name);
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), c.caption) << c.name;
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text(), c.caption) << c.name;
    }
  }
  EXPECT_EQ(std::size(cases), WidgetRows().size()) << "a control the table has, or lacks";
}

// What one line put on the screen, in device pixels of the window.
struct Stroke {
  QRect bounds;
  double thickness = 0;  // across the line, on average
  double offCentre = 0;  // the farthest the middle of a cut across it lies from the row's line
  bool solid = true;     // every cut across it is one run of ink
};

// The ink one cut across a line meets, at `along` on the line's longer extent.
struct Cut {
  int first = -1;
  int last = -1;
  int count = 0;
};

Cut CutAcross(const QImage& image, const QColor& ink, bool steep, int along) {
  Cut cut;
  for (int b = 0; b < (steep ? image.width() : image.height()); ++b) {
    if (image.pixelColor(steep ? b : along, steep ? along : b) == ink) {
      cut.first = cut.first < 0 ? b : cut.first;
      cut.last = b;
      ++cut.count;
    }
  }
  return cut;
}

// A line as the window was drawn, in pixels at 96 dots per inch.
struct DrawnLine {
  const char* name;
  QLine points;
  int strokePixels;
};

// The ink of `line`, grabbed on its own so nothing over it hides any.
Stroke StrokeOf(QWidget& line, const DrawnLine& row) {
  const QImage image = line.grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QColor ink = line.palette().color(QPalette::WindowText);
  const QPointF origin = QPointF(line.pos()) * ratio;
  const QPointF p1 = QPointF(row.points.p1()) * ratio - origin;
  const QPointF p2 = QPointF(row.points.p2()) * ratio - origin;
  const bool steep = std::abs(p2.y() - p1.y()) > std::abs(p2.x() - p1.x());
  const auto along = [steep](QPointF p) { return steep ? p.y() : p.x(); };
  const auto across = [steep](QPointF p) { return steep ? p.x() : p.y(); };
  const double slope = (across(p2) - across(p1)) / (along(p2) - along(p1));
  const double cap = row.strokePixels * ratio;
  Stroke stroke;
  double inkAcross = 0;
  int cuts = 0;
  for (int a = 0; a < (steep ? image.height() : image.width()); ++a) {
    const Cut cut = CutAcross(image, ink, steep, a);
    if (cut.count > 0) {
      stroke.bounds |= steep ? QRect(cut.first, a, cut.last - cut.first + 1, 1)
                             : QRect(a, cut.first, 1, cut.last - cut.first + 1);
    }
    // Thickness and place are measured clear of the caps.
    const double centre = a + 0.5;
    if (centre < std::min(along(p1), along(p2)) + cap ||
        centre > std::max(along(p1), along(p2)) - cap) {
      continue;
    }
    stroke.solid = stroke.solid && cut.count == cut.last - cut.first + 1;
    const double onTheLine = across(p1) + (centre - along(p1)) * slope;
    stroke.offCentre =
        std::max(stroke.offCentre, std::abs((cut.first + cut.last + 1) / 2.0 - onTheLine));
    inkAcross += cut.count;
    ++cuts;
  }
  // A cut straight across the axis is longer than one square to the line.
  stroke.thickness = cuts == 0 ? 0 : inkAcross / cuts / std::sqrt(1 + slope * slope);
  stroke.bounds.translate(origin.toPoint());
  return stroke;
}

// Where a row's line may put ink, in device pixels: the stroke's width around it, square caps
// at its ends. Qt puts a stroke's odd pixel to the right of and below its line.
QRect InkBounds(const DrawnLine& row, qreal ratio) {
  const double half = row.strokePixels / 2.0;
  const QRectF logical = QRectF(QPointF(row.points.p1()), QPointF(row.points.p2()))
                             .normalized()
                             .adjusted(-half, -half, half, half);
  const auto device = [ratio](double edge) { return static_cast<int>(std::ceil(edge * ratio)); };
  return QRect(QPoint(device(logical.left()), device(logical.top())),
               QPoint(device(logical.right()) - 1, device(logical.bottom()) - 1));
}

TEST_F(LayoutTest, EveryLineIsDrawnWhereTheWindowWasDrawn) {
  const DrawnLine lines[] = {
      {"Line1", {32, 40, 400, 240}, 1},
      {"Line2", {624, 160, 624, 248}, 3},
      {"Line3", {624, 160, 640, 160}, 3},
      {"Line4", {624, 248, 640, 248}, 3},
  };
  for (const DrawnLine& row : lines) {
    QWidget& line = *Find(row.name);
    const qreal ratio = line.devicePixelRatioF();
    const Stroke stroke = StrokeOf(line, row);
    EXPECT_EQ(stroke.bounds, InkBounds(row, ratio)) << row.name;
    EXPECT_NEAR(stroke.thickness, row.strokePixels * ratio, 0.5) << row.name;
    EXPECT_LE(stroke.offCentre, 1) << row.name;
    EXPECT_TRUE(stroke.solid) << row.name;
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

// What `caption` puts on a control: where it differs from the control grabbed with no caption,
// in device pixels, and those pixels.
struct Ink {
  QRect rect;
  QImage image;
};

Ink InkBetween(const QImage& bare, const QImage& captioned) {
  Ink ink;
  for (int y = 0; y < captioned.height(); ++y) {
    for (int x = 0; x < captioned.width(); ++x) {
      if (captioned.pixel(x, y) != bare.pixel(x, y)) {
        ink.rect |= QRect(x, y, 1, 1);
      }
    }
  }
  ink.image = captioned.copy(ink.rect);
  return ink;
}

template <typename Control>
Ink CaptionInk(Control& control, const QString& caption) {
  control.setText(QString());
  const QImage bare = control.grab().toImage();
  control.setText(caption);
  return InkBetween(bare, control.grab().toImage());
}

// A caption as a control shows it, as it shows it with room to spare, and the box it may use,
// all in the control's device pixels.
struct CaptionPixels {
  Ink shown;
  Ink whole;
  QRect room;
};

QRect Device(const QWidget& widget, const QRect& logical) {
  const qreal ratio = widget.devicePixelRatioF();
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
}

// Qt cuts a caption off at the edges of the box it is drawn in, so a caption that is too large
// shows as less ink than the same control gives it with room to spare.
constexpr int kSpare = 40;

// Grown by `spare`, evenly on the sides the caption is centred between, the control lays the
// caption out as before, only with room around it.
template <typename Control>
CaptionPixels CaptionWithRoom(Control& control, const QString& caption, const QRect& room,
                              QMargins spare) {
  const Ink shown = CaptionInk(control, caption);
  const QRect device = Device(control, room);
  control.setGeometry(control.geometry().marginsAdded(spare));
  return {.shown = shown, .whole = CaptionInk(control, caption), .room = device};
}

// A label's caption stays in its contents rectangle.
CaptionPixels LabelCaption(QLabel& label, const QString& caption) {
  return CaptionWithRoom(label, caption, label.contentsRect(),
                         QMargins(kSpare, kSpare, kSpare, kSpare));
}

// An option's caption stays right of the indicator, centred on the option's height.
CaptionPixels OptionCaption(QRadioButton& option, const QString& caption) {
  QStyleOptionButton style;
  style.initFrom(&option);
  const QRect room =
      option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
  return CaptionWithRoom(option, caption, room, QMargins(0, kSpare, kSpare, kSpare));
}

// The push button's caption stays inside its frame and bevel, wrapped to its width: with room to
// spare it would wrap otherwise, so it is drawn over the bare button as the button draws it, but
// with nothing cut off.
CaptionPixels ButtonCaption(GraphicalPushButton& button, const QString& caption) {
  button.setText(QString());
  const QImage bare = button.grab().toImage();
  QImage whole = bare;
  QPainter painter(&whole);
  painter.setFont(button.font());
  painter.setPen(Qt::black);
  painter.drawText(button.CaptionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextDontClip,
                   caption);
  painter.end();
  button.setText(caption);
  return {.shown = InkBetween(bare, button.grab().toImage()),
          .whole = InkBetween(bare, whole),
          .room = Device(button, button.CaptionRect())};
}

void ExpectWhole(const CaptionPixels& caption, std::string_view name) {
  EXPECT_FALSE(caption.shown.rect.isEmpty()) << name;
  EXPECT_TRUE(caption.room.contains(caption.shown.rect))
      << name << ": " << testing::PrintToString(caption.shown.rect) << " outside "
      << testing::PrintToString(caption.room);
  EXPECT_EQ(caption.shown.rect.size(), caption.whole.rect.size()) << name << " is cut off";
  EXPECT_TRUE(caption.shown.image == caption.whole.image) << name << " is cut off";
}

TEST_F(LayoutTest, EveryCaptionFitsItsBoxAtNinetySixDotsPerInch) {
  ASSERT_EQ(program.window.logicalDpiY(), 96);
  for (const WidgetRow& row : WidgetRows()) {
    QWidget* widget = Find(row.name);
    const QString text = ToQString(row.text);
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !text.isEmpty()) {
      ExpectWhole(LabelCaption(*label, text), row.name);
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      ExpectWhole(OptionCaption(*option, text), row.name);
    } else if (auto* button = dynamic_cast<GraphicalPushButton*>(widget)) {
      const CaptionPixels caption = ButtonCaption(*button, text);
      ExpectWhole(caption, row.name);
      // Two lines of ink stand less than two line spacings tall, three more.
      const qreal lineSpacing = QFontMetrics(button->font()).lineSpacing();
      EXPECT_LT(caption.shown.rect.height(), 2 * lineSpacing * button->devicePixelRatioF())
          << row.name;
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // A text box cuts what it draws to its inside and scrolls a wider text, so no grab shows a
      // text too tall for it: its height is checked against the font's.
      const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
      EXPECT_LE(QFontMetrics(edit->font()).height() + 2 * frame, edit->height()) << row.name;
    }
  }
}

TEST_F(LayoutTest, ResultBoxesFitTheirLongestUsualFigures) {
  for (const char* name : {"Label11", "Label17", "Label23"}) {
    ExpectWhole(LabelCaption(*Find<QLabel>(name), "-12345,67890"), name);
  }
}

}  // namespace
}  // namespace zendaro
