/*
 * Shapes what a screen reader gets from the window. One function writes buddies, descriptions and
 * a mark onto the face's widgets; the other installs a factory that gives the window its role and
 * the face an interface of its own. The mark links the two: that interface reads it whenever it
 * lists the children, and leaves marked widgets out.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <algorithm>
#include <array>
#include <utility>

#include "form1_face.h"
#include "form1_window.h"

namespace zendaro {

namespace {

struct EntryLabel {
  const char* label;
  const char* entry;
};
constexpr std::array kEntryLabels = {
    EntryLabel{"Label4", "Text1"},
    EntryLabel{"Label5", "Text2"},
    EntryLabel{"Label6", "Text3"},
};

struct ResultMeaning {
  const char* resultBox;
  const char* meaning;
};
constexpr std::array kResultMeanings = {
    ResultMeaning{"Label11", "b [cm]"},
    ResultMeaning{"Label12", "a [cm]"},
    ResultMeaning{"Label17", "larghezza pixel [mm]"},
    ResultMeaning{"Label18", "altezza pixel [mm]"},
    ResultMeaning{"Label23", "b/a"},
};

// The diagram and the bracket: drawing, not text.
constexpr std::array kDecoration = {"Shape1", "Line1",  "Line2",  "Line3",
                                    "Line4",  "Label1", "Label2", "Label3"};
// A dynamic property. A widget without it yields an invalid QVariant, which reads as false, so
// unmarked widgets are kept.
constexpr char kDecorative[] = "zendaroDecorative";

// The window's face as assistive technology sees it: its controls without the drawing, in
// reading order, row by row from the top.
class FaceWithoutDrawing : public QAccessibleWidget {
 public:
  explicit FaceWithoutDrawing(QWidget* face) : QAccessibleWidget(face, QAccessible::Pane) {}

  // The count, the lookup by index and the reverse lookup all go through Children(), so their
  // indices agree as long as the widgets do not change.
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
      if (child != nullptr && !child->isWindow() && !child->property(kDecorative).toBool()) {
        children.append(child);
      }
    }
    // Sorted by y and then x, so (y 10, x 200) is read before (y 20, x 5). Widgets at the same
    // position keep their child order.
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return children;
  }
};

// The window is read as a window, whatever holds its face; the face as above.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(Form1Window::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (className == QLatin1String(Form1Face::staticMetaObject.className())) {
    return new FaceWithoutDrawing(static_cast<QWidget*>(object));
  }
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

}  // namespace

// Each name in the tables must exist in the face, since the found widgets are used without a
// check.
void DescribeForAssistiveTechnology(Form1Face& face) {
  for (const EntryLabel& pair : kEntryLabels) {
    face.findChild<QLabel*>(pair.label)->setBuddy(face.findChild<QWidget*>(pair.entry));
  }
  for (const ResultMeaning& result : kResultMeanings) {
    face.findChild<QWidget*>(result.resultBox)->setAccessibleDescription(result.meaning);
  }
  for (const char* name : kDecoration) {
    face.findChild<QWidget*>(name)->setProperty(kDecorative, true);
  }
}

void ReadWindowAndFaceForAssistiveTechnology() {
  // A static's initialiser runs once, so further calls install nothing.
  static const bool installed = (QAccessible::installFactory(Factory), true);
  (void)installed;
}

}  // namespace zendaro
