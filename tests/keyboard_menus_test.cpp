/*
 * Opens controls' popup menus with Shift+F10 and checks which items they offer, which of these are
 * enabled and what choosing a copy item puts on the clipboard. MenuOf focuses a control, sends the
 * key and returns the items by text with their enabled state, passing on the item to choose, if
 * any. CopyItems narrows that to the copy items, so that a whole menu can be compared at once.
 * Within a test the cases share one window, so each starts from the state the one before it left.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "popup_menu.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

const QString kCopyAllItem = "Copia tutti i risultati\tCtrl+Shift+C";

class KeyboardMenusTest : public WindowFixture {
 protected:
  // Shift+F10 with the focus on `control`.
  MenuItems MenuOf(const char* control, const QString& choose = {}) {
    // The last menu's activation may have come late and left no window active; shortcuts work
    // only in the active one.
    program.window.activateWindow();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return the items.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&program.window));
    QWidget* widget = Find(control);
    widget->setFocus(Qt::TabFocusReason);
    return InPopupMenu([widget] { QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier); },
                       choose);
  }

  void Compute() { QTest::mouseClick(Find("Command1"), Qt::LeftButton); }
};

// Only what the user can choose from: Qt's own and the entries' items are tested elsewhere.
MenuItems CopyItems(const MenuItems& items) {
  MenuItems copying;
  for (const auto& [text, enabled] : items) {
    // The space after the word matters: it keeps "Copia b" and the copy-all item but drops a plain
    // "Copia".
    if (text.startsWith("Copia ")) {
      copying[text] = enabled;
    }
  }
  return copying;
}

TEST_F(KeyboardMenusTest, ShiftF10OpensTheFocusedControlsOwnMenu) {
  struct Case {
    const char* control;
    const char* has;    // an item that only menus of its kind have
    const char* lacks;  // one that its menu does not have
  };
  const Case cases[] = {
      {"Text1", "Questo schermo: desktop, 1920×1080, 488×274 mm", "Risoluzioni comuni"},
      {"Text3", "Risoluzioni comuni", "Copia"},
      {"Option3", "Copia b", "Questo schermo: desktop, 1920×1080, 488×274 mm"},
      {"Command1", "Copia b", "Questo schermo: desktop, 1920×1080, 488×274 mm"},
  };
  for (const Case& c : cases) {
    const MenuItems items = MenuOf(c.control);
    EXPECT_EQ(items.count(c.has), 1u) << c.control;
    // Looks up the whole text, so "Copia" is not found in a menu that only has "Copia b".
    EXPECT_EQ(items.count(c.lacks), 0u) << c.control;
    EXPECT_EQ(items.count(kCopyAllItem), 1u) << c.control;
  }
}

TEST_F(KeyboardMenusTest, TheFocusedControlsMenuCopiesAnyOneResultShownInTheMode) {
  struct Case {
    const char* mode;
    bool compute;
    MenuItems items;
    std::map<QString, QString> copies;
  };
  // The case without a compute must come first, as clicking an option already selected would not
  // take earlier results away. The modes differ in the ratio: 34,54 over 1,77865 gives 19,42, and
  // over 1,77778 it gives 19,43.
  const Case cases[] = {
      {"Option3",
       false,
       {{"Copia b", false},
        {"Copia a", false},
        {"Copia larghezza pixel", false},
        {"Copia altezza pixel", false},
        {"Copia b/a", false},
        {kCopyAllItem, false}},
       {}},
      {"Option3",
       true,
       {{"Copia b", true},
        {"Copia a", true},
        {"Copia larghezza pixel", true},
        {"Copia altezza pixel", true},
        {"Copia b/a", true},
        {kCopyAllItem, true}},
       {{"Copia b", "34,54"},
        {"Copia a", "19,42"},
        {"Copia larghezza pixel", "0,25"},
        {"Copia altezza pixel", "0,25"},
        {"Copia b/a", "1,77865"}}},
      {"Option1",
       true,
       {{"Copia b", true}, {"Copia a", true}, {"Copia b/a", true}, {kCopyAllItem, true}},
       {{"Copia b", "34,54"}, {"Copia a", "19,43"}, {"Copia b/a", "1,77778"}}},
  };
  for (const Case& c : cases) {
    Find<QRadioButton>(c.mode)->click();
    if (c.compute) {
      Compute();
    }
    for (const char* control : {"Text1", c.mode, "Command1"}) {
      EXPECT_EQ(CopyItems(MenuOf(control)), c.items) << c.mode << " " << control;
    }
    for (const auto& [item, value] : c.copies) {
      // Overwrites the previous copy, so an item that copies nothing cannot pass on text left from
      // an earlier one.
      QApplication::clipboard()->setText("untouched");
      MenuOf("Command1", item);
      EXPECT_EQ(QApplication::clipboard()->text(), value) << c.mode << " " << item.toStdString();
    }
  }
}

}  // namespace
}  // namespace zendaro
