// Every text and line that carries meaning reads on what it is drawn on, whatever the palette:
// measured from the pixels of the real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "contrast.h"
#include "graphical_push_button.h"
#include "layout.h"
#include "program.h"
#include "qt_printers.h"

namespace zendaro {
namespace {

QRgb At(const QImage& image, QPoint logical) {
  return image.pixel((QPointF(logical) * image.devicePixelRatio()).toPoint());
}

QRect Device(const QImage& image, const QRect& logical) {
  const qreal ratio = image.devicePixelRatio();
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
}

// The upright of the bracket beside the results, as the layout places it.
const LineRow& BracketUpright() {
  return *std::find_if(LineRows().begin(), LineRows().end(),
                       [](const LineRow& row) { return row.name == "Line2"; });
}

QPalette Palette(QColor window, QColor text, QColor base, QColor highlightedText) {
  QPalette palette(window, window);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, text);
  }
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::HighlightedText, highlightedText);
  return palette;
}

struct PaletteCase {
  const char* name;
  QPalette palette;
};

std::vector<PaletteCase> Palettes() {
  QPalette darkNine = QApplication::palette();
  darkNine.setColor(QPalette::HighlightedText, QColor(0x20, 0x20, 0x30));
  return {
      {"Qt's default", QApplication::palette()},
      {"dark", Palette(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24),
                       QColor(0xf0, 0xf0, 0xf0))},
      {"near black", Palette(QColor(0x22, 0x20, 0x20), QColor(0xff, 0xff, 0xff),
                             QColor(0x22, 0x20, 0x20), QColor(0xf9, 0xf9, 0xf9))},
      {"dark system colour 9", darkNine},
  };
}

class LegibilityTest : public testing::TestWithParam<bool> {
 protected:
  void TearDown() override { QApplication::setPalette(original_); }

  // The window computed in pixel mode under `palette`, given before the window is built or,
  // with the test's parameter, switched to once it stands.
  Program& Build(const QPalette& palette) {
    const bool switched = GetParam();
    if (!switched) {
      QApplication::setPalette(palette);
    }
    program_ = std::make_unique<Program>(u",");
    program_->window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program_->window));
    if (switched) {
      QApplication::setPalette(palette);
    }
    QTest::mouseClick(program_->window.findChild<QWidget*>("Command1"), Qt::LeftButton);
    return *program_;
  }

  QRect Rect(const char* name) { return program_->window.findChild<QWidget*>(name)->geometry(); }

  // Every figure of the window: texts at least 4.5:1 on their own background, outlines and
  // strokes at least 3:1.
  void ExpectLegible(const QImage& image, const char* palette) {
    SCOPED_TRACE(palette);
    for (const char* box : {"Label11", "Label12", "Label17", "Label18", "Label23"}) {
      const QRect rect = Rect(box);
      EXPECT_GE(TextContrast(image, Device(image, rect.adjusted(1, 1, -1, -1))), 4.5) << box;
      const QPoint frame(rect.left(), rect.center().y());
      EXPECT_GE(Contrast(At(image, frame), At(image, frame + QPoint(2, 0))), 3) << box;
    }
    auto* button = program_->window.findChild<GraphicalPushButton*>("Command1");
    EXPECT_GE(TextContrast(image, Device(image, button->CaptionRect().translated(button->pos()))),
              4.5);
    EXPECT_GE(TextContrast(image, Device(image, Rect("Label3"))), 4.5) << "c";
    const QRect shape = Rect("Shape1");
    const QPoint outline(shape.left(), shape.center().y());
    EXPECT_GE(Contrast(At(image, outline), At(image, outline + QPoint(3, 0))), 3) << "Shape1";
    const LineRow& bracket = BracketUpright();
    const QPoint stroke(Px(bracket.x1), (Px(bracket.y1) + Px(bracket.y2)) / 2);
    EXPECT_GE(Contrast(At(image, stroke), At(image, stroke - QPoint(8, 0))), 3) << "bracket";
  }

 private:
  QPalette original_ = QApplication::palette();
  std::unique_ptr<Program> program_;
};

TEST_P(LegibilityTest, EveryFigureReadsOnItsOwnBackground) {
  for (const PaletteCase& c : Palettes()) {
    Program& program = Build(c.palette);
    ExpectLegible(program.window.grab().toImage(), c.name);
  }
}

TEST_P(LegibilityTest, TheMessageBoxAndTheWindowBehindItRead) {
  for (const PaletteCase& c : Palettes()) {
    Program& program = Build(c.palette);
    program.window.findChild<QLineEdit*>("Text1")->clear();
    QImage window;
    QImage message;
    QRect messageText;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      window = program.window.grab().toImage();
      message = box->grab().toImage();
      const auto* text = box->findChild<QLabel*>("qt_msgbox_label");
      messageText = QRect(text->mapTo(box, QPoint(0, 0)), text->size());
      box->accept();
    });
    QTest::mouseClick(program.window.findChild<QWidget*>("Command1"), Qt::LeftButton);
    ASSERT_FALSE(message.isNull()) << c.name;
    ExpectLegible(window, c.name);
    EXPECT_GE(TextContrast(message, Device(message, messageText)), 4.5) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(PaletteGivenOrSwitched, LegibilityTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "SwitchedWhileRunning" : "GivenAtStart";
                         });

// The result boxes are filled with system colour 9, the text of an active title bar: the text over
// a highlight, of the active group even when the palette changes while another window is active.
TEST(ResultFillTest, IsTheActiveHighlightedText) {
  const QPalette original = QApplication::palette();
  QPalette palette = Palettes()[1].palette;
  const QColor nine(0xfa, 0xf0, 0xc8);
  palette.setColor(QPalette::Active, QPalette::HighlightedText, nine);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0x80, 0x20, 0x20));
  palette.setColor(QPalette::Base, QColor(0x10, 0x40, 0x10));
  palette.setColor(QPalette::Highlight, QColor(0x10, 0x10, 0x60));
  {
    Program program(u",");
    program.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));
    QTest::mouseClick(program.window.findChild<QWidget*>("Command1"), Qt::LeftButton);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setPalette(palette);
    // Widgets take the application's palette a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return program.window.Face().palette().color(QPalette::Active, QPalette::HighlightedText) ==
             nine;
    }));
    for (const bool active : {false, true}) {
      if (active) {
        program.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program.window));
      }
      const QImage image = program.window.grab().toImage();
      for (const char* box : {"Label11", "Label12", "Label17", "Label18", "Label23"}) {
        // Inside its frame at the left, where no figure of the right-aligned text reaches.
        const QRect rect = program.window.findChild<QWidget*>(box)->geometry();
        EXPECT_EQ(QColor(At(image, rect.topLeft() + QPoint(3, rect.height() / 2))), nine)
            << box << (active ? " active" : " inactive");
      }
    }
  }
  QApplication::setPalette(original);
}

// Some platform themes hand their palette to every widget themselves when the user switches
// schemes, one widget after another in no particular order: whatever the order, the window must
// end as a fresh start under that palette does.
TEST(PaletteOnEveryWidgetTest, LeavesTheWindowAsAFreshStart) {
  const QPalette original = QApplication::palette();
  const QPalette dark = Palettes()[1].palette;
  const auto computed = [](Program& program) {
    program.window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&program.window));
    QTest::mouseClick(program.window.findChild<QWidget*>("Command1"), Qt::LeftButton);
  };
  QApplication::setPalette(dark);
  QImage fresh;
  {
    Program program(u",");
    computed(program);
    fresh = program.window.grab().toImage();
  }
  QApplication::setPalette(original);

  enum class Face { AsItComes, First, Last };
  struct Order {
    const char* name;
    bool reversed;
    Face face;
  };
  for (const Order& order :
       {Order{"as created", false, Face::AsItComes}, Order{"reversed", true, Face::AsItComes},
        Order{"the face first", false, Face::First}, Order{"the face last", false, Face::Last}}) {
    Program program(u",");
    computed(program);
    QApplication::setPalette(dark);
    QList<QWidget*> widgets = program.window.findChildren<QWidget*>();
    widgets.prepend(&program.window);
    if (order.reversed) {
      std::reverse(widgets.begin(), widgets.end());
    }
    QWidget* face = &program.window.Face();
    if (order.face != Face::AsItComes) {
      widgets.removeOne(face);
      widgets.insert(order.face == Face::First ? 0 : widgets.size(), face);
    }
    for (QWidget* widget : widgets) {
      widget->setPalette(dark);
    }
    EXPECT_TRUE(program.window.grab().toImage() == fresh) << order.name;
    QApplication::setPalette(original);
  }
}

}  // namespace
}  // namespace zendaro
