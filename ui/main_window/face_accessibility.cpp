/*
 * Gives assistive technology a view of the face that skips the drawing.
 * DescribeForAssistiveTechnology marks the decorative widgets with a dynamic property, and
 * FaceWithoutDrawing leaves out the marked ones whenever it lists its children. Qt gets that class
 * from Factory, which must be installed before the face's interface is first asked for, since Qt
 * keeps the interface it has made.
 */
#include "face_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "form1_face.h"
#include "qt_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

constexpr char kDecorative[] = "zendaroDecorative";

// The window's face as assistive technology sees it: its controls without the drawing, in
// reading order, row by row from the top.
class FaceWithoutDrawing : public QAccessibleWidget {
 public:
  explicit FaceWithoutDrawing(QWidget* face) : QAccessibleWidget(face, QAccessible::Pane) {}

  // The count, the look-up by index and the reverse look-up all go through Children(), so that
  // their indexes agree.
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) {
      return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == nullptr ? -1 : static_cast<int>(Children().indexOf(child->object()));
  }

 private:
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // A widget that was never marked has no such property, which reads as false, so it is
      // listed.
      if (child != nullptr && !child->isWindow() && !child->property(kDecorative).toBool()) {
        children.append(child);
      }
    }
    // The top edge decides first, then the left: a control at x 200, y 10 comes before one at x 5,
    // y 40. A single pixel of difference in y already makes another row.
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return children;
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(Form1Face::staticMetaObject.className())) {
    return new FaceWithoutDrawing(static_cast<QWidget*>(object));
  }
  // A null answer lets Qt go on to its other factories and its own interfaces.
  return nullptr;
}

}  // namespace

void DescribeForAssistiveTechnology(const Form1Controls& controls) {
  for (const PlacedWidget& placed : controls.widgets) {
    // A row that names an entry must be a label or a result box, as other kinds have a null label
    // here.
    if (placed.row->names) {
      placed.label->setBuddy(controls.Entry(*placed.row->names));
    }
    // Its value stays its name; the description tells what the value is.
    if (placed.row->kind == WidgetKind::ResultBox) {
      placed.widget->setAccessibleDescription(ToQString(ResultMeaning(*placed.row->control)));
    }
    placed.widget->setProperty(kDecorative, placed.row->decorative);
  }
  for (const PlacedLine& line : controls.lines) {
    line.widget->setProperty(kDecorative, true);
  }
}

void ReadWindowAndFaceForAssistiveTechnology(const QMetaObject& window) {
  QAccessible::installFactory(Factory);
  ReadAsWindowForAssistiveTechnology(window);
}

}  // namespace zendaro
