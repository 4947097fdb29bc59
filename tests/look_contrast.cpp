// The real window on a real X server, in whatever look the environment gives it, measured from
// its grab after a compute with the focus on the button: each control's boundary and state
// against what it is drawn on (at least 3:1), and its text (at least 4.5:1). Then, after two
// computes, "Altri dati" likewise: its titles, captions, figures, remark and drawing; then the
// diagonals for each scale: headings, captions, the workspace box and the tables; the list of
// screens: its sentences, table and drawing; then the ruler on a compute of the screen: its
// sentences, captions, length boxes, marks and bar.
//   look_contrast [--qt6ct SCHEME] [--save OUT.png]
// Prints one line per element and fails if any is below its floor; --save writes the main
// window's grab to OUT.png and the others' beside it, to OUT-altri.png, OUT-diagonali.png,
// OUT-schermi.png and OUT-righello.png. With --qt6ct it starts under the qt6ct platform theme in
// that colour scheme, with settings of its own; without qt6ct it skips (status 77), except on CI.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <span>
#include <vector>

#include "all_screens_drawing.h"
#include "compared_screens_window.h"
#include "contrast.h"
#include "desktop_table.h"
#include "graphical_push_button.h"
#include "look.h"
#include "more_figures_opened.h"
#include "program.h"
#include "qt6ct_settings.h"
#include "ruler_scale.h"
#include "ruler_window.h"
#include "scale_ranges_window.h"
#include "screens_drawing.h"
#include "screens_table_view.h"

namespace zendaro {
namespace {

constexpr double kBoundaryFloor = 3;
constexpr double kTextFloor = 4.5;
constexpr int kSkipped = 77;

class Measure {
 public:
  Measure(QWidget& window, QImage image) : window_(window), image_(std::move(image)) {
    // Nothing is drawn in the face's top left corner.
    face_ = image_.pixel(2, 2);
  }

  // The part of the window that the child `name` covers, or a part of it in its own
  // coordinates.
  QRect Rect(const char* name, QRect part = {}) const { return Rect(Widget(name), part); }
  QRect Rect(const QWidget* widget, QRect part = {}) const {
    if (part.isNull()) {
      part = widget->rect();
    }
    return part.translated(widget->mapTo(&window_, QPoint(0, 0)));
  }

  const QWidget& Window() const { return window_; }

  QWidget* Widget(const char* name) const {
    return window_.findChild<QWidget*>(QString::fromLatin1(name));
  }

  QRgb At(QPoint point) const { return image_.pixel(point); }
  QRgb Face() const { return face_; }

  // How well the control in `rect` stands out from the face, or the `ground` it is drawn on, on
  // every side: along the middle lines, from each edge inwards for `depth` pixels, the strongest
  // contrast any pixel has with the ground; the weakest side counts.
  double Edge(const QRect& rect, int depth) const { return Edge(rect, depth, face_); }
  double Edge(const QRect& rect, int depth, QRgb ground) const {
    const QPoint centre = rect.center();
    double weakest = 21;
    const QPoint starts[] = {{rect.left(), centre.y()},
                             {rect.right(), centre.y()},
                             {centre.x(), rect.top()},
                             {centre.x(), rect.bottom()}};
    const QPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int side = 0; side < 4; ++side) {
      double best = 1;
      for (int i = 0; i < depth; ++i) {
        best = std::max(best, Contrast(At(starts[side] + steps[side] * i), ground));
      }
      weakest = std::min(weakest, best);
    }
    return weakest;
  }

  double Text(const QRect& rect) const { return TextContrast(image_, rect); }
  double Drawn(const QRect& rect, QRgb colour) const { return DrawnContrast(image_, rect, colour); }

  // The strongest contrast of any pixel in `rect` with `ground`.
  double Strongest(const QRect& rect, QRgb ground) const {
    double best = 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        best = std::max(best, Contrast(image_.pixel(x, y), ground));
      }
    }
    return best;
  }

 private:
  QWidget& window_;
  QImage image_;
  QRgb face_;
};

QRect Indicator(const Measure& measure, const char* name) {
  auto* button = static_cast<QRadioButton*>(measure.Widget(name));
  QStyleOptionButton option;
  option.initFrom(button);
  return measure.Rect(
      name, button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button));
}

QRect OptionCaption(const Measure& measure, const char* name) {
  auto* button = static_cast<QRadioButton*>(measure.Widget(name));
  QStyleOptionButton option;
  option.initFrom(button);
  return measure.Rect(
      name, button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button));
}

struct Element {
  const char* name;
  double floor;
  std::function<double(const Measure&)> ratio;
};

// The result box's fill, just inside its frame on the left, where right-aligned text never is.
QRgb ResultFill(const Measure& m) {
  const QRect box = m.Rect("Label11");
  return m.At(QPoint(box.left() + 4, box.center().y()));
}

const Element kMainWindow[] = {
    {"caption text on the face", kTextFloor,
     [](const Measure& m) { return m.Text(m.Rect("Label4")); }},
    {"option caption text", kTextFloor,
     [](const Measure& m) { return m.Text(OptionCaption(m, "Option1")); }},
    {"option indicator unselected, on the face", kBoundaryFloor,
     [](const Measure& m) {
       const QRect ring = Indicator(m, "Option1");
       return m.Edge(ring, ring.width() / 4);
     }},
    {"option indicator selected, on the face", kBoundaryFloor,
     [](const Measure& m) {
       const QRect ring = Indicator(m, "Option3");
       return m.Edge(ring, ring.width() / 4);
     }},
    {"selected dot, on the indicator's fill", kBoundaryFloor,
     [](const Measure& m) {
       const QPoint centre = Indicator(m, "Option3").center();
       const QRgb fill = m.At(Indicator(m, "Option1").center());
       return m.Strongest(QRect(centre - QPoint(1, 1), QSize(3, 3)), fill);
     }},
    {"entry edge, on the face", kBoundaryFloor,
     [](const Measure& m) { return m.Edge(m.Rect("Text1"), 4); }},
    {"entry text, on its fill", kTextFloor,
     [](const Measure& m) { return m.Text(m.Rect("Text1").adjusted(3, 3, -3, -3)); }},
    {"result box edge, on the face", kBoundaryFloor,
     [](const Measure& m) { return m.Edge(m.Rect("Label11"), 3); }},
    {"result box frame, on its fill", kBoundaryFloor,
     [](const Measure& m) {
       const QRect box = m.Rect("Label11");
       return m.Strongest(QRect(box.left(), box.center().y(), 2, 1), ResultFill(m));
     }},
    {"result text, on its fill", kTextFloor,
     [](const Measure& m) { return m.Text(m.Rect("Label11").adjusted(2, 2, -2, -2)); }},
    {"button edge, on the face", kBoundaryFloor,
     [](const Measure& m) {
       // Frame, focus frame and bevel, then the fill.
       return m.Edge(m.Rect("Command1"), 5);
     }},
    {"button caption", kTextFloor,
     [](const Measure& m) {
       auto* button = static_cast<GraphicalPushButton*>(m.Widget("Command1"));
       return m.Text(m.Rect("Command1", button->CaptionRect()));
     }},
    {"button focus, on its fill", kBoundaryFloor,
     [](const Measure& m) {
       auto* button = static_cast<GraphicalPushButton*>(m.Widget("Command1"));
       const QRect caption = m.Rect("Command1", button->CaptionRect());
       // The dotted frame runs just outside the caption's box.
       const QRect dots(caption.left() - 2, caption.top(), 1, caption.height());
       return m.Strongest(dots, m.At(caption.topLeft() + QPoint(1, 1)));
     }},
};

// The weakest of `ratio` over `areas`; none is a failure, for an element that is not shown.
double Weakest(const QList<QRect>& areas, const std::function<double(const QRect&)>& ratio) {
  double weakest = areas.isEmpty() ? 1 : 21;
  for (const QRect& area : areas) {
    weakest = std::min(weakest, ratio(area));
  }
  return weakest;
}

QList<QRect> GroupTitles(const Measure& m) {
  QList<QRect> titles;
  for (const QGroupBox* box : m.Window().findChildren<QGroupBox*>()) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    titles << m.Rect(box, box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, box));
  }
  return titles;
}

// Captions name a figure box; the remarks are the other labels. An empty or hidden one draws
// nothing.
QList<QRect> Labels(const Measure& m, bool captions) {
  QList<QRect> labels;
  for (const QLabel* label : m.Window().findChildren<QLabel*>()) {
    if ((label->buddy() != nullptr) == captions && !label->text().isEmpty() && label->isVisible()) {
      labels << m.Rect(label);
    }
  }
  return labels;
}

// Those without the focus, which draw their own outline.
QList<QRect> FigureBoxes(const Measure& m) {
  QList<QRect> boxes;
  for (const QLineEdit* box : m.Window().findChildren<QLineEdit*>()) {
    if (!box->hasFocus()) {
      boxes << m.Rect(box);
    }
  }
  return boxes;
}

// Both screens' outlines and labels, in the window's coordinates; none without the drawing.
std::vector<ScreensDrawing::Outline> DrawnOutlines(const Measure& m) {
  const auto* drawing = m.Window().findChild<ScreensDrawing*>();
  if (drawing == nullptr) {
    return {};
  }
  std::vector<ScreensDrawing::Outline> outlines = drawing->Outlines();
  const QPointF offset = m.Rect(drawing).topLeft();
  for (ScreensDrawing::Outline& outline : outlines) {
    outline.rect.translate(offset);
    outline.labelRect.translate(offset);
  }
  return outlines;
}

QRgb DrawingFill(const Measure& m) {
  return m.At(m.Rect(m.Window().findChild<ScreensDrawing*>()).topLeft() + QPoint(1, 1));
}

// The middle third of each right edge in `style`, where no other line or label runs.
QList<QRect> OutlineEdges(const Measure& m, Qt::PenStyle style) {
  QList<QRect> edges;
  for (const ScreensDrawing::Outline& outline : DrawnOutlines(m)) {
    if (outline.style == style) {
      const QRectF& r = outline.rect;
      edges << QRect(qRound(r.right()) - 2, qRound(r.top() + r.height() / 3), 5,
                     qRound(r.height() / 3));
    }
  }
  return edges;
}

QList<QRect> DrawingLabels(const Measure& m) {
  QList<QRect> labels;
  for (const ScreensDrawing::Outline& outline : DrawnOutlines(m)) {
    labels << outline.labelRect.toAlignedRect();
  }
  return labels;
}

// Each cell of the tables shown that has a text, their headers' too, inside its grid lines; of a
// table scrolled, those its viewport shows whole.
QList<QRect> TableCells(const Measure& m, bool headers) {
  QList<QRect> cells;
  const auto shown = [&cells, &m](const QWidget* viewport, const QRect& cell) {
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    if (viewport->rect().contains(inside)) {
      cells << m.Rect(viewport, inside);
    }
  };
  for (const QTableView* table : m.Window().findChildren<QTableView*>()) {
    if (!table->isVisible()) {
      continue;
    }
    const QHeaderView* header = table->horizontalHeader();
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      if (headers) {
        shown(header->viewport(), QRect(header->sectionViewportPosition(column), 0,
                                        header->sectionSize(column), header->height()));
        continue;
      }
      for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, column);
        // An older release hidden is not drawn.
        if (!table->isRowHidden(row) && !index.data().toString().isEmpty()) {
          shown(table->viewport(), table->visualRect(index));
        }
      }
    }
  }
  return cells;
}

double WeakestText(const Measure& m, const QList<QRect>& areas) {
  return Weakest(areas, [&m](const QRect& area) { return m.Text(area); });
}

double WeakestOutline(const Measure& m, Qt::PenStyle style) {
  return Weakest(OutlineEdges(m, style),
                 [&m](const QRect& edge) { return m.Strongest(edge, DrawingFill(m)); });
}

const Element kMoreFigures[] = {
    {"group title text on the face", kTextFloor,
     [](const Measure& m) { return WeakestText(m, GroupTitles(m)); }},
    {"caption text on the group's fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, true)); }},
    {"remark text on the group's fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, false)); }},
    {"figure box edge, on the group's fill", kBoundaryFloor,
     [](const Measure& m) {
       // On the group's fill, which some styles shade off the face: just above the box, between
       // the rows.
       return Weakest(FigureBoxes(m), [&m](const QRect& box) {
         return m.Edge(box, 4, m.At(QPoint(box.center().x(), box.top() - 2)));
       });
     }},
    {"figure text, on its box's fill", kTextFloor,
     [](const Measure& m) {
       return Weakest(FigureBoxes(m),
                      [&m](const QRect& box) { return m.Text(box.adjusted(3, 3, -3, -3)); });
     }},
    {"drawing's solid outline, on its fill", kBoundaryFloor,
     [](const Measure& m) { return WeakestOutline(m, Qt::SolidLine); }},
    {"drawing's dashed outline, on its fill", kBoundaryFloor,
     [](const Measure& m) { return WeakestOutline(m, Qt::DashLine); }},
    {"drawing's labels, on its fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, DrawingLabels(m)); }},
    {"desktops' table text, on its cells", kTextFloor,
     [](const Measure& m) { return WeakestText(m, TableCells(m, false)); }},
    {"desktops' table titles, on their fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, TableCells(m, true)); }},
};

QList<QRect> Scales(const Measure& m) {
  QList<QRect> scales;
  for (const RulerScale* scale : m.Window().findChildren<RulerScale*>()) {
    scales << m.Rect(scale);
  }
  return scales;
}

// The band from the scale's zero to its bar, in the palette's highlight as far as it stands out.
double WeakestBar(const Measure& m) {
  double weakest = 21;
  for (const RulerScale* scale : m.Window().findChildren<RulerScale*>()) {
    const QPalette& palette = scale->palette();
    const QColor bar =
        StandingOut(palette.color(QPalette::Highlight), palette.color(QPalette::Base));
    weakest = std::min(weakest, m.Drawn(m.Rect(scale), bar.rgb()));
  }
  return weakest;
}

// Each listed screen's right edge, the middle third of it, where its label does not run.
QList<QRect> ListedEdges(const Measure& m, bool selected) {
  QList<QRect> edges;
  const auto* drawing = m.Window().findChild<AllScreensDrawing*>();
  if (drawing == nullptr) {
    return edges;
  }
  for (const AllScreensDrawing::Outline& outline : drawing->Outlines()) {
    if (outline.selected == selected) {
      const QRectF& r = outline.rect;
      // Wide enough that the fill, not the bold line, is its commonest colour.
      edges << m.Rect(drawing, QRect(qRound(r.right()) - 5, qRound(r.top() + r.height() / 3), 11,
                                     qRound(r.height() / 3)));
    }
  }
  return edges;
}

QList<QRect> ListedLabels(const Measure& m) {
  QList<QRect> labels;
  const auto* drawing = m.Window().findChild<AllScreensDrawing*>();
  for (const AllScreensDrawing::Outline& outline : drawing->Outlines()) {
    if (!outline.labelRect.isEmpty()) {
      labels << m.Rect(drawing, outline.labelRect.toAlignedRect());
    }
  }
  return labels;
}

const Element kComparedScreens[] = {
    {"caption text on the face", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, true)); }},
    {"list's text, on its cells", kTextFloor,
     [](const Measure& m) { return WeakestText(m, TableCells(m, false)); }},
    {"list's titles, on their fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, TableCells(m, true)); }},
    {"drawing's outlines, on its fill", kBoundaryFloor,
     [](const Measure& m) {
       const QPalette& palette = m.Window().findChild<AllScreensDrawing*>()->palette();
       return Weakest(ListedEdges(m, false), [&m, &palette](const QRect& edge) {
         return m.Drawn(edge, palette.color(QPalette::Text).rgb());
       });
     }},
    {"drawing's selected outline, on its fill", kBoundaryFloor,
     [](const Measure& m) {
       const QPalette& palette = m.Window().findChild<AllScreensDrawing*>()->palette();
       const QColor selected =
           StandingOut(palette.color(QPalette::Highlight), palette.color(QPalette::Base));
       return Weakest(ListedEdges(m, true),
                      [&m, &selected](const QRect& edge) { return m.Drawn(edge, selected.rgb()); });
     }},
    {"drawing's labels, on its fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, ListedLabels(m)); }},
};

const Element kRuler[] = {
    {"sentence text on the face", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, false)); }},
    {"caption text on the face", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, true)); }},
    {"length box edge, on the face", kBoundaryFloor,
     [](const Measure& m) {
       return Weakest(FigureBoxes(m), [&m](const QRect& box) { return m.Edge(box, 4); });
     }},
    {"length text, on its box's fill", kTextFloor,
     [](const Measure& m) {
       return Weakest(FigureBoxes(m),
                      [&m](const QRect& box) { return m.Text(box.adjusted(3, 3, -3, -3)); });
     }},
    {"scale's marks and numbers, on its fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Scales(m)); }},
    {"scale's bar, on its fill", kBoundaryFloor, WeakestBar},
};

const Element kScaleRanges[] = {
    {"heading and sentence text on the face", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, false)); }},
    {"caption text on the face", kTextFloor,
     [](const Measure& m) { return WeakestText(m, Labels(m, true)); }},
    {"workspace box edge, on the face", kBoundaryFloor,
     [](const Measure& m) {
       return Weakest(FigureBoxes(m), [&m](const QRect& box) { return m.Edge(box, 4); });
     }},
    {"tables' text, on their cells", kTextFloor,
     [](const Measure& m) { return WeakestText(m, TableCells(m, false)); }},
    {"tables' titles, on their fill", kTextFloor,
     [](const Measure& m) { return WeakestText(m, TableCells(m, true)); }},
};

// Prints one line per element under `title`; the number of elements below their floor.
int Report(const char* title, const Measure& measure, std::span<const Element> elements) {
  std::printf("%s\n", title);
  int failures = 0;
  for (const Element& element : elements) {
    const double ratio = element.ratio(measure);
    const bool low = ratio < element.floor;
    failures += low ? 1 : 0;
    std::printf("  %-42s %5.2f:1  (at least %.1f:1)%s\n", element.name, ratio, element.floor,
                low ? "  TOO LOW" : "");
  }
  return failures;
}

QImage GrabOf(QWidget& window, const QString& save) {
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (!save.isEmpty()) {
    image.save(save);
  }
  return image;
}

// `save` with `suffix` before its extension; empty where it is.
QString SavedAs(const QString& save, const QString& suffix) {
  QString file = save;
  if (!file.isEmpty()) {
    file.insert(file.endsWith(QStringLiteral(".png")) ? file.size() - 4 : file.size(), suffix);
  }
  return file;
}

// After two computes, so that it shows every figure and the drawing.
int MeasureMoreFigures(Form1Window& window, const QString& save) {
  MoreFiguresWindow* moreFigures = OpenMoreFiguresAfterTwoComputes(window);
  if (moreFigures == nullptr) {
    std::fputs("Altri dati did not take the focus\n", stderr);
    return 1;
  }
  QCoreApplication::sendPostedEvents();  // what the opening posted
  // All of it, though the screen may show only a part: the desktops' table makes it tall.
  QWidget& face = *moreFigures->findChild<QScrollArea*>()->widget();
  const Measure measure(face, GrabOf(face, SavedAs(save, QStringLiteral("-altri"))));
  return Report("Altri dati", measure, kMoreFigures);
}

// On the entries' resolution, every desktop's table; all of it, as the screen may show a part.
int MeasureScaleRanges(Form1Window& window, const QString& save) {
  window.Actions().scaleRanges->trigger();
  auto* ranges = window.findChild<ScaleRangesWindow*>(QStringLiteral("ScaleRanges"));
  if (ranges == nullptr || !ActiveForItsWidgets(*ranges)) {
    std::fputs("the diagonals' window did not take the focus\n", stderr);
    return 1;
  }
  QCoreApplication::sendPostedEvents();  // what the opening posted
  QWidget& face = *ranges->findChild<QScrollArea*>()->widget();
  const Measure measure(face, GrabOf(face, SavedAs(save, QStringLiteral("-diagonali"))));
  const int failures = Report("Diagonali per ogni scala", measure, kScaleRanges);
  ranges->close();
  return failures;
}

// Every screen computed so far, the last drawn bold, one selected.
int MeasureComparedScreens(Form1Window& window, const QString& save) {
  window.Actions().comparedScreens->trigger();
  auto* compared = window.findChild<ComparedScreensWindow*>(QStringLiteral("ComparedScreens"));
  if (compared == nullptr || !ActiveForItsWidgets(*compared)) {
    std::fputs("the list of screens did not take the focus\n", stderr);
    return 1;
  }
  // A row selected, as a user selects one, so that the selection's colours are measured too.
  compared->Table()->selectRow(0);
  QCoreApplication::sendPostedEvents();  // what the opening and the selection posted
  const Measure measure(*compared, GrabOf(*compared, SavedAs(save, QStringLiteral("-schermi"))));
  const int failures = Report("Schermi confrontati", measure, kComparedScreens);
  compared->close();
  return failures;
}

// On a compute of the screen it stands on, so that its scales are drawn whatever size the server
// reports.
int MeasureRuler(Form1Window& window, const QString& save) {
  const QSize pixels = window.screen()->size() * window.screen()->devicePixelRatio();
  ComputeInWindow(window, QStringLiteral("24"), QString::number(pixels.width()),
                  QString::number(pixels.height()));
  window.Actions().ruler->trigger();
  auto* ruler = window.findChild<RulerWindow*>(QStringLiteral("Ruler"));
  if (ruler == nullptr || !ActiveForItsWidgets(*ruler)) {
    std::fputs("the ruler did not take the focus\n", stderr);
    return 1;
  }
  QCoreApplication::sendPostedEvents();  // what the opening posted
  const Measure measure(*ruler, GrabOf(*ruler, SavedAs(save, QStringLiteral("-righello"))));
  return Report("Righello", measure, kRuler);
}

int Run(const QString& save) {
  int argc = 1;
  char name[] = "look_contrast";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QStringLiteral("qt6ct") &&
      QApplication::style()->objectName() != QStringLiteral("qt6ct-style")) {
    std::puts("qt6ct is not installed (apt-get install qt6ct)");
    return qEnvironmentVariable("CI") == QStringLiteral("true") ? 1 : kSkipped;
  }
  Program program(u",");
  program.window.show();
  if (!QTest::qWaitForWindowExposed(&program.window)) {
    return 2;
  }
  auto* button = program.window.findChild<QAbstractButton*>(QStringLiteral("Command1"));
  button->click();
  program.window.activateWindow();
  button->setFocus(Qt::TabFocusReason);
  if (!ActiveForItsWidgets(program.window) || !button->hasFocus()) {
    std::fputs("the window did not take the focus\n", stderr);
    return 2;
  }
  QCoreApplication::sendPostedEvents();  // what the activation and the focus posted
  const Measure measure(program.window, GrabOf(program.window, save));
  const int failures = Report("main window", measure, kMainWindow);
  const int others =
      MeasureMoreFigures(program.window, save) + MeasureScaleRanges(program.window, save) +
      MeasureComparedScreens(program.window, save) + MeasureRuler(program.window, save);
  return failures + others == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zendaro

int main(int argc, char* argv[]) {
  QString scheme;
  QString save;
  for (int i = 1; i + 1 < argc; i += 2) {
    const QString option = QString::fromLocal8Bit(argv[i]);
    (option == QStringLiteral("--qt6ct") ? scheme : save) = QString::fromLocal8Bit(argv[i + 1]);
  }
  QTemporaryDir settings;
  if (!scheme.isEmpty()) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    if (!zendaro::WriteQt6ctScheme(scheme)) {
      std::fputs("cannot write qt6ct's settings\n", stderr);
      return 2;
    }
  }
  return zendaro::Run(save);
}
