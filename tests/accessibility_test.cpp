/*
 * Checks what Qt's accessibility interfaces tell assistive technology about the window, asking
 * them directly with no screen reader running. Four tests take a snapshot through Walk, a map from
 * object name to role, name and description, and look controls up in it. The other two follow the
 * interfaces themselves, because they are about the path down to the face and the order of its
 * children, which a map sorted by name loses.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>
#include <map>

#include "window_fixture.h"

namespace zendaro {
namespace {

// What assistive technology is told of one control of the window.
struct Spoken {
  QAccessible::Role role;
  QString name;
  QString description;
};

class AccessibilityTest : public WindowFixture {
 protected:
  QAccessibleInterface* Face() {
    return QAccessible::queryAccessibleInterface(&program.window.Face());
  }

  // The face's accessible children by object name, as a screen reader walks them.
  std::map<QString, Spoken> Walk() {
    QAccessibleInterface* face = Face();
    std::map<QString, Spoken> spoken;
    for (int i = 0; i < face->childCount(); ++i) {
      QAccessibleInterface* child = face->child(i);
      // Index and parent must lead back to where the child was found, or a reader moving sideways
      // or up would lose its place.
      EXPECT_EQ(face->indexOfChild(child), i);
      EXPECT_EQ(child->parent(), face);
      spoken[child->object()->objectName()] = {child->role(), child->text(QAccessible::Name),
                                               child->text(QAccessible::Description)};
    }
    return spoken;
  }
};

// A screen reader starts from the window and must come down to its controls through whatever
// holds them, each step agreeing with the one above.
TEST_F(AccessibilityTest, TheControlsAreReachedFromTheWindow) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&program.window);
  ASSERT_EQ(node->role(), QAccessible::Window);
  QAccessibleInterface* face = Face();
  // The bound of 8 ends the walk even if the tree never reaches the face; the last check then
  // fails.
  for (int depth = 0; node != face && depth < 8; ++depth) {
    QAccessibleInterface* next = nullptr;
    for (int i = 0; i < node->childCount() && next == nullptr; ++i) {
      QAccessibleInterface* child = node->child(i);
      // Follows the one branch that leads to the face. The cast relies on the objects met on the
      // way being widgets.
      if (child->object() != nullptr &&
          (child == face ||
           static_cast<QWidget*>(child->object())->isAncestorOf(&program.window.Face()))) {
        EXPECT_EQ(child->parent(), node);
        next = child;
      }
    }
    // An assertion, not an expectation: going on would make node null and the loop would use it.
    ASSERT_NE(next, nullptr) << "lost below " << node->object()->metaObject()->className();
    node = next;
  }
  EXPECT_EQ(node, face);
}

TEST_F(AccessibilityTest, EntriesAreNamedByTheLabelBesideThem) {
  std::map<QString, Spoken> spoken = Walk();
  const std::pair<const char*, const char*> entries[] = {
      {"Text1", "dimensione  zendaro c in pollici"},
      {"Text2", "pixel orizzontali"},
      {"Text3", "pixel verticali"},
  };
  for (const auto& [name, label] : entries) {
    // A name missing from the map yields an empty entry here, so the comparisons fail instead of
    // crashing.
    EXPECT_EQ(spoken[name].role, QAccessible::EditableText) << name;
    EXPECT_EQ(spoken[name].name, label) << name;
  }
  // The content is read as the value, apart from the name, which the label has taken.
  QAccessibleInterface* text1 = QAccessible::queryAccessibleInterface(Find("Text1"));
  EXPECT_EQ(text1->text(QAccessible::Value), "15.6");
}

TEST_F(AccessibilityTest, ButtonsAreNamedByTheirCaptions) {
  std::map<QString, Spoken> spoken = Walk();
  EXPECT_EQ(spoken["Option3"].role, QAccessible::RadioButton);
  EXPECT_EQ(spoken["Option3"].name, "risoluzione in pixel");
  EXPECT_EQ(spoken["Option1"].name, "16:9 = b/a = 1,7777 es: 1920x1080");
  EXPECT_EQ(spoken["Command1"].role, QAccessible::Button);
  EXPECT_EQ(spoken["Command1"].name, "Calcola dimensioni zendaro");
  QAccessibleInterface* option3 = QAccessible::queryAccessibleInterface(Find("Option3"));
  EXPECT_TRUE(option3->state().checked);
}

TEST_F(AccessibilityTest, ResultsReadTheirMeaningWithTheirValue) {
  // Click first: Walk copies the texts as they stand, so an earlier walk would miss the results.
  QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  std::map<QString, Spoken> spoken = Walk();
  const std::tuple<const char*, const char*, const char*> results[] = {
      {"Label11", "b [cm]", "34,54"},
      {"Label12", "a [cm]", "19,42"},
      {"Label17", "larghezza pixel [mm]", "0,25"},
      {"Label18", "altezza pixel [mm]", "0,25"},
      {"Label23", "b/a", "1,77865"},
  };
  // The figure is the name and its meaning the description. The figures agree with each other:
  // 34,54 / 19,42 is 1,7786, which is b/a but for rounding.
  for (const auto& [name, meaning, value] : results) {
    EXPECT_EQ(spoken[name].description, meaning) << name;
    EXPECT_EQ(spoken[name].name, value) << name;
  }
}

TEST_F(AccessibilityTest, TheDrawingIsNotReadOut) {
  std::map<QString, Spoken> spoken = Walk();
  for (const char* name :
       {"Shape1", "Line1", "Line2", "Line3", "Line4", "Label1", "Label2", "Label3"}) {
    // Looked up with count because [] would add the missing name and upset the size checked below.
    EXPECT_EQ(spoken.count(name), 0u) << name;
  }
  EXPECT_EQ(spoken.count("Label9"), 1u);  // the diagram's title is text like any other
  EXPECT_EQ(spoken.size(), 28u);
}

TEST_F(AccessibilityTest, ControlsAreReadRowByRowFromTheTop) {
  QAccessibleInterface* face = Face();
  QStringList order;
  // Read straight from the face, in the order a reader would meet the children.
  for (int i = 0; i < face->childCount(); ++i) {
    order << face->child(i)->object()->objectName();
  }
  const QStringList resultRow = {"Label13", "Label11", "Label15", "Label21", "Label17"};
  EXPECT_EQ(order.mid(order.indexOf("Label13"), resultRow.size()), resultRow);
  EXPECT_EQ(order.first(), "Label8");  // "Dati:", the highest
  // A label is read before the entry it names, and the next row's label after that entry.
  EXPECT_LT(order.indexOf("Label4"), order.indexOf("Text1"));
  EXPECT_LT(order.indexOf("Text1"), order.indexOf("Label7"));
}

}  // namespace
}  // namespace zendaro
