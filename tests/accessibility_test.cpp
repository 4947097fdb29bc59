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
  // The window's accessible children by object name, as a screen reader walks them.
  std::map<QString, Spoken> Walk() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program.window);
    std::map<QString, Spoken> spoken;
    for (int i = 0; i < window->childCount(); ++i) {
      QAccessibleInterface* child = window->child(i);
      EXPECT_EQ(window->indexOfChild(child), i);
      EXPECT_EQ(child->parent(), window);
      spoken[child->object()->objectName()] = {child->role(), child->text(QAccessible::Name),
                                               child->text(QAccessible::Description)};
    }
    return spoken;
  }
};

TEST_F(AccessibilityTest, EntriesAreNamedByTheLabelBesideThem) {
  std::map<QString, Spoken> spoken = Walk();
  const std::pair<const char*, const char*> entries[] = {
      {"Text1", "dimensione  zendaro c in pollici"},
      {"Text2", "pixel orizzontali"},
      {"Text3", "pixel verticali"},
  };
  for (const auto& [name, label] : entries) {
    EXPECT_EQ(spoken[name].role, QAccessible::EditableText) << name;
    EXPECT_EQ(spoken[name].name, label) << name;
  }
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
  QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  std::map<QString, Spoken> spoken = Walk();
  const std::tuple<const char*, const char*, const char*> results[] = {
      {"Label11", "b [cm]", "34,54"},
      {"Label12", "a [cm]", "19,42"},
      {"Label17", "larghezza pixel [mm]", "0,25"},
      {"Label18", "altezza pixel [mm]", "0,25"},
      {"Label23", "b/a", "1,77865"},
  };
  for (const auto& [name, meaning, value] : results) {
    EXPECT_EQ(spoken[name].description, meaning) << name;
    EXPECT_EQ(spoken[name].name, value) << name;
  }
}

TEST_F(AccessibilityTest, TheDrawingIsNotReadOut) {
  std::map<QString, Spoken> spoken = Walk();
  for (const char* name :
       {"Shape1", "Line1", "Line2", "Line3", "Line4", "Label1", "Label2", "Label3"}) {
    EXPECT_EQ(spoken.count(name), 0u) << name;
  }
  EXPECT_EQ(spoken.count("Label9"), 1u);  // the diagram's title is text like any other
  EXPECT_EQ(spoken.size(), 28u);
}

TEST_F(AccessibilityTest, ControlsAreReadRowByRowFromTheTop) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program.window);
  QStringList order;
  for (int i = 0; i < window->childCount(); ++i) {
    order << window->child(i)->object()->objectName();
  }
  const QStringList resultRow = {"Label13", "Label11", "Label15", "Label21", "Label17"};
  EXPECT_EQ(order.mid(order.indexOf("Label13"), resultRow.size()), resultRow);
  EXPECT_EQ(order.first(), "Label8");  // "Dati:", the highest
  EXPECT_LT(order.indexOf("Label4"), order.indexOf("Text1"));
  EXPECT_LT(order.indexOf("Text1"), order.indexOf("Label7"));
}

}  // namespace
}  // namespace zendaro
