/*
 * Drives the main window with mouse and keys to check what its result boxes let a user select and
 * copy, through the context menu, Ctrl+C and Ctrl+Shift+C, and what their tooltips add. The
 * fixture fills in a 27 inch screen of 2560 by 1440, but results exist only after Compute, and a
 * change of mode takes them away until the next one. The clipboard outlives each action, so tests
 * put "untouched" there first where an old text could pass for a new copy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "popup_menu.h"
#include "scale_expectations.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// Ends with a line break because the desktops' lines follow. The last angle comes from a distance
// with more digits than the 80 cm shown: 80 itself would give 41,0°.
const QString kAllAtPixels =
    "b = 59,77 cm\n"
    "a = 33,62 cm\n"
    "larghezza pixel = 0,23 mm\n"
    "altezza pixel = 0,23 mm\n"
    "b/a = 1,77778\n"
    "\n"
    "b = 23,53 pollici\n"
    "a = 13,24 pollici\n"
    "larghezza pixel = 0,2335 mm\n"
    "altezza pixel = 0,2335 mm\n"
    "densità = 108,8 PPI\n"
    "formato = 16:9\n"
    "distanza oltre cui i pixel non si distinguono = 80 cm\n"
    "distanza massima per una vista da cinema = 111,5 cm: la larghezza b, 59,77 cm, da qui occupa "
    "30° della vista, b / (2 · tan 15°)\n"
    "distanza consigliata per l'home theatre = 82,1 cm: la larghezza b, 59,77 cm, da qui occupa "
    "40° della vista, b / (2 · tan 20°)\n"
    "angolo di vista dove i pixel non si distinguono = 40,8°: la larghezza b, 59,77 cm, vista da "
    "80 cm, 2 · arctan(b / (2 · 80 cm))\n";
// The desktops' lines that follow, a line each.
const std::vector<std::u16string> kDesktopsAtPixels = {
    u"GNOME 43 = 100 %, 2560×1440",
    u"GNOME 48 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
    u"GNOME 49 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
    u"GNOME 50 = 100 %, 2560×1440",
    u"Plasma 5.27 = 100 %, 2560×1440",
    u"Plasma 6.3 = 115 %, 2226×1252",
    u"Plasma 6.7 = 100 %, 2560×1440",
    u"sway = 100 %, 2560×1440"};
// The pixel counts stay in their entries, but this mode leaves out what depends on them: pixel
// sizes, density, the distance and angle for telling pixels apart, and the desktops. Nothing
// follows, so there is no line break at the end.
const QString kAllAtWidescreen =
    "b = 59,77 cm\n"
    "a = 33,62 cm\n"
    "b/a = 1,77778\n"
    "\n"
    "b = 23,53 pollici\n"
    "a = 13,24 pollici\n"
    "formato = 16:9\n"
    "distanza massima per una vista da cinema = 111,5 cm: la larghezza b, 59,77 cm, da qui occupa "
    "30° della vista, b / (2 · tan 15°)\n"
    "distanza consigliata per l'home theatre = 82,1 cm: la larghezza b, 59,77 cm, da qui occupa "
    "40° della vista, b / (2 · tan 20°)";

// In a Qt menu the text after the tab is shown as the item's shortcut. RightClick is given the
// part before it to choose an item.
const QString kCopyAllItem = "Copia tutti i risultati\tCtrl+Shift+C";
const QString kMoreFiguresItem = "Altri dati\tCtrl+I";
const QString kComparedScreensItem = "Schermi confrontati\tCtrl+L";
const QString kScaleRangesItem = "Diagonali per ogni scala\tCtrl+D";
const QString kRulerItem = "Righello\tCtrl+R";

class ResultCopyingTest : public WindowFixture {
 protected:
  // The base sets up the window first, as Find looks in it. Nothing is computed here, so that a
  // test can also see the state before any result.
  void SetUp() override {
    WindowFixture::SetUp();
    Find<QLineEdit>("Text1")->setText("27");
    Find<QLineEdit>("Text2")->setText("2560");
    Find<QLineEdit>("Text3")->setText("1440");
    QApplication::clipboard()->setText("untouched");
  }

  void Compute() { QTest::mouseClick(Find("Command1"), Qt::LeftButton); }

  // Opens a box's context menu, chooses the item named, if any, and returns the items with their
  // text and whether they are enabled. The event is sent from inside InPopupMenu, which handles
  // the menu that it opens.
  MenuItems RightClick(const char* box, const QString& choose = {}) {
    QLabel* label = Find<QLabel>(box);
    return InPopupMenu(
        [label] {
          QContextMenuEvent event(QContextMenuEvent::Mouse, label->rect().center(),
                                  label->mapToGlobal(label->rect().center()));
          QApplication::sendEvent(label, &event);
        },
        choose);
  }

  // Goes to whichever widget has the focus, as a real key press would, so the shortcut has to work
  // from there. Some widget must have the focus.
  void CopyAllKeys() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
  }

  QString Clipboard() { return QApplication::clipboard()->text(); }

  // Clicks 40 pixels right of the centre because the value stands at the right end of its box.
  void SelectAll(const char* box) {
    QLabel* label = Find<QLabel>(box);
    QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center() + QPoint(40, 0));
  }

  // Drags the mouse over a result box's text from the start of its character `from` to the
  // start of `to`.
  void Drag(const char* box, int from, int to) {
    QLabel* label = Find<QLabel>(box);
    const QString text = label->text();
    const QFontMetrics metrics = label->fontMetrics();
    // The text is aligned right, so its start is found back from the right edge. QRect::right() is
    // the last pixel inside, hence the 1 added.
    const int start = label->contentsRect().right() + 1 - metrics.horizontalAdvance(text);
    const int y = label->height() / 2;
    const auto at = [&](int index) {
      return QPoint(start + metrics.horizontalAdvance(text.left(index)), y);
    };
    // Both ends lie on the left edge of a character, so the one at `to` stays out of the
    // selection.
    QTest::mousePress(label, Qt::LeftButton, {}, at(from));
    QTest::mouseMove(label, at(to));
    QTest::mouseRelease(label, Qt::LeftButton, {}, at(to));
  }

  QStringList WithSelection() {
    QStringList boxes;
    for (const char* box : {"Label11", "Label12", "Label17", "Label18", "Label23"}) {
      if (Find<QLabel>(box)->hasSelectedText()) {
        boxes << box;
      }
    }
    return boxes;
  }
};

TEST_F(ResultCopyingTest, BeforeAnyComputeThereIsNothingToCopy) {
  // Chooses an item that is disabled: the clipboard must stay as it was.
  const MenuItems items = RightClick("Label11", "Copia tutti i risultati");
  EXPECT_EQ(items, (MenuItems{{"Copia", false},
                              {kCopyAllItem, false},
                              {kMoreFiguresItem, true},
                              {kComparedScreensItem, true},
                              {kScaleRangesItem, true},
                              {kRulerItem, true}}));
  CopyAllKeys();
  EXPECT_EQ(Clipboard(), "untouched");
}

TEST_F(ResultCopyingTest, MenuAndShortcutCopyWhatIsShownInEitherMode) {
  Compute();
  RightClick("Label11", "Copia");
  EXPECT_EQ(Clipboard(), "59,77");
  RightClick("Label23", "Copia");
  EXPECT_EQ(Clipboard(), "1,77778");
  RightClick("Label18", "Copia tutti i risultati");
  ExpectDesktopsAtTheEnd(Clipboard().toStdU16String(), kAllAtPixels.toStdU16String(),
                         kDesktopsAtPixels);
  QApplication::clipboard()->setText("untouched");
  CopyAllKeys();
  ExpectDesktopsAtTheEnd(Clipboard().toStdU16String(), kAllAtPixels.toStdU16String(),
                         kDesktopsAtPixels);

  // Clicks near the left end, where the button is: Qt takes a click on a radio button only over
  // its mark and text, and the middle of a wide one may be empty.
  QTest::mouseClick(Find("Option1"), Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_EQ(RightClick("Label11"), (MenuItems{{"Copia", false},
                                              {kCopyAllItem, false},
                                              {kMoreFiguresItem, true},
                                              {kComparedScreensItem, true},
                                              {kScaleRangesItem, true},
                                              {kRulerItem, true}}));
  Compute();
  CopyAllKeys();
  EXPECT_EQ(Clipboard(), kAllAtWidescreen);
}

TEST_F(ResultCopyingTest, ADoubleClickSelectsTheWholeValueWithoutTakingTheFocus) {
  // A negative diagonal gives values with a minus sign. With the decimal comma they show that a
  // double click takes the whole value and not just a word of it.
  Find<QLineEdit>("Text1")->setText("-27");
  Compute();
  // Read after Compute, whose own click may move the focus.
  QWidget* focused = QApplication::focusWidget();
  for (const char* box : {"Label11", "Label12", "Label17", "Label18", "Label23"}) {
    QLabel* label = Find<QLabel>(box);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << box;
    QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center() + QPoint(40, 0));
    EXPECT_EQ(label->selectedText(), label->text()) << box;
    EXPECT_EQ(QApplication::focusWidget(), focused) << box;
    EXPECT_EQ(WithSelection(), QStringList{box});
  }
  SelectAll("Label11");
  EXPECT_EQ(Find<QLabel>("Label11")->selectedText(), "-59,77");
}

// Ctrl+C looks first at a selection in the focused entry, then at one in a result box, then at the
// focused entry's whole text; a button with nothing selected anywhere copies nothing.
TEST_F(ResultCopyingTest, ControlCCopiesTheSelectedResultUnlessTheFocusHasASelectionOfItsOwn) {
  struct Case {
    const char* focus;
    bool focusSelects;
    const char* box;  // whose whole value is selected, if any
    QString copied;
  };
  const Case cases[] = {
      {"Text1", false, "Label11", "59,77"},
      {"Text3", false, "Label23", "1,77778"},
      {"Option3", false, "Label12", "33,62"},
      {"Command1", false, "Label18", "0,23"},
      {"Text2", true, "Label11", "2560"},
      {"Command1", false, nullptr, "untouched"},
      // With nothing selected at all, an entry's whole text.
      {"Text1", false, nullptr, "27"},
  };
  Compute();
  for (const Case& c : cases) {
    auto* focus = Find(c.focus);
    focus->setFocus();
    if (auto* entry = qobject_cast<QLineEdit*>(focus)) {
      // Sets the entry's selection outright, so that the case does not depend on what focusing it
      // or an earlier case left selected.
      c.focusSelects ? entry->selectAll() : entry->deselect();
    }
    if (c.box != nullptr) {
      SelectAll(c.box);
    }
    QApplication::clipboard()->setText("untouched");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), c.copied) << c.focus << " " << (c.box ? c.box : "none");
    Compute();  // clears the selection for the next case
  }
}

TEST_F(ResultCopyingTest, CopiaTakesThePartSelectedElseTheWholeValue) {
  Compute();
  // Characters 2 to 4 of "1,77778", counted from 0: "777".
  Drag("Label23", 2, 5);
  ASSERT_EQ(Find<QLabel>("Label23")->selectedText(), "777");
  EXPECT_EQ(RightClick("Label23", "Copia"), (MenuItems{{"Copia\tCtrl+C", true},
                                                       {kCopyAllItem, true},
                                                       {kMoreFiguresItem, true},
                                                       {kComparedScreensItem, true},
                                                       {kScaleRangesItem, true},
                                                       {kRulerItem, true}}));
  EXPECT_EQ(Clipboard(), "777");
  QApplication::clipboard()->setText("untouched");
  // Text1 has nothing selected, so the key copies the part selected in the result box.
  QTest::keyClick(Find("Text1"), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "777");

  // Ctrl+C would copy the entry's selection, so the item does not offer the key.
  Find<QLineEdit>("Text2")->setFocus();
  Find<QLineEdit>("Text2")->selectAll();
  EXPECT_EQ(RightClick("Label23"), (MenuItems{{"Copia", true},
                                              {kCopyAllItem, true},
                                              {kMoreFiguresItem, true},
                                              {kComparedScreensItem, true},
                                              {kScaleRangesItem, true},
                                              {kRulerItem, true}}));

  // Nothing is selected in Label12, so its whole value is copied and not the "777" selected in
  // another box.
  RightClick("Label12", "Copia");
  EXPECT_EQ(Clipboard(), "33,62");
}

TEST_F(ResultCopyingTest, OneBoxAtATimeHoldsASelectionUntilTheNextComputeOrModeChange) {
  Compute();
  SelectAll("Label11");
  SelectAll("Label12");
  EXPECT_EQ(WithSelection(), QStringList{"Label12"});
  Drag("Label17", 0, 2);
  EXPECT_EQ(WithSelection(), QStringList{"Label17"});
  // A right click keeps the selection it is about.
  RightClick("Label17");
  EXPECT_EQ(WithSelection(), QStringList{"Label17"});

  // The order matters: the pixel mode is the one at the start, so choosing it is a change only
  // after the 16:9 case. The first case shows that a compute clears the selection even when the
  // text stays the same.
  const std::pair<const char*, std::function<void()>> clearers[] = {
      {"a compute that shows the same values", [this] { Compute(); }},
      {"the 16:9 mode", [this] { Find<QRadioButton>("Option1")->click(); }},
      {"the pixel mode", [this] { Find<QRadioButton>("Option3")->click(); }},
  };
  for (const auto& [what, clear] : clearers) {
    Compute();
    SelectAll("Label11");
    ASSERT_EQ(WithSelection(), QStringList{"Label11"}) << what;
    clear();
    EXPECT_EQ(WithSelection(), QStringList{}) << what;
  }
}

TEST_F(ResultCopyingTest, TooltipsTellTheExtraFiguresOfTheirBox) {
  const auto tooltip = [this](const char* box) {
    QLabel* label = Find<QLabel>(box);
    QHelpEvent event(QEvent::ToolTip, label->rect().center(),
                     label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &event);
    // Gives an empty text when no tooltip is up, as before the first compute.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tooltip("Label11"), "");
  Compute();
  EXPECT_EQ(tooltip("Label11"), "b = 23,53 pollici");
  EXPECT_EQ(tooltip("Label12"), "a = 13,24 pollici");
  EXPECT_EQ(tooltip("Label17"), "larghezza pixel = 0,2335 mm\ndensità = 108,8 PPI");
  EXPECT_EQ(tooltip("Label23"), "formato = 16:9");
  // Qt has one tooltip for the whole program, so it is closed before the next test.
  QToolTip::hideText();
}

}  // namespace
}  // namespace zendaro
