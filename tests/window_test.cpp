/*
 * Drives the main window as a user does, with synthetic mouse, keyboard, clipboard and input
 * method events, and checks what the labels show, what the model holds and where the focus goes.
 * The usual path is to change an entry or a mode button, click Command1 and read the five results
 * back with Results(). Widgets are found by object name, so the names in the lists below must
 * match the window's. A test that expects a message box creates its MessageBoxAnswerer before the
 * click, because the box opens and is answered while the click is still being delivered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <vector>

#include "icon/monitor_16.xpm"
#include "icon/monitor_32.xpm"
#include "message_box_answerer.h"
#include "paint_watch.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// The order matters: tests index into Results(), where [0] is Label11 and [4] is Label23.
const QStringList kResultNames = {"Label11", "Label12", "Label17", "Label18", "Label23"};
// These follow the selected mode at once: choosing Option1 hides them and choosing Option3 shows
// them, before anything is computed.
const QStringList kPixelInputNames = {"Label5", "Label6", "Text2", "Text3",
                                      "Line2",  "Line3",  "Line4"};
// These follow the last compute, not the selection: after Option1 is chosen they stay until
// Command1 is clicked, and going back to Option3 does not by itself bring them back.
const QStringList kPixelSizeNames = {"Label17", "Label18", "Label19",
                                     "Label20", "Label21", "Label22"};

class WindowTest : public WindowFixture {
 protected:
  void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
  // Sends the key to whatever has the focus at that moment, so a test must set the focus first,
  // and after a Tab the next key goes to the newly focused widget.
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  // Replaces a text box's text the way a user does: select all, then type.
  void Type(const QString& name, const QString& text) {
    QLineEdit* edit = Find<QLineEdit>(name);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // An empty text sends no key at all and would leave the old text in place, merely selected. A
    // test that needs an empty entry uses setText instead.
    QTest::keyClicks(edit, text);
  }

  QStringList Results() {
    QStringList texts;
    for (const QString& name : kResultNames) {
      texts << Find<QLabel>(name)->text();
    }
    return texts;
  }

  bool AllShown(const QStringList& names) {
    return std::all_of(names.begin(), names.end(),
                       [this](const QString& name) { return Find(name)->isVisible(); });
  }
  // Not the opposite of AllShown: when only some of the widgets are visible, both return false.
  bool NoneShown(const QStringList& names) {
    return std::none_of(names.begin(), names.end(),
                        [this](const QString& name) { return Find(name)->isVisible(); });
  }

  // Gives an empty string when no widget has the focus, so a failed comparison prints a name or
  // nothing instead of crashing.
  QString Focused() {
    QWidget* widget = QApplication::focusWidget();
    return widget == nullptr ? QString() : widget->objectName();
  }
};

TEST_F(WindowTest, StartsInPixelModeWithTheInitialEntriesAndNoResults) {
  EXPECT_EQ(program.window.windowTitle(), "Dimensioni zendaro");
  EXPECT_EQ(program.window.size(), QSize(965, 561));
  EXPECT_EQ(Find<QLineEdit>("Text1")->text(), "15.6");
  EXPECT_EQ(Find<QLineEdit>("Text2")->text(), "1366");
  EXPECT_EQ(Find<QLineEdit>("Text3")->text(), "768");
  EXPECT_TRUE(Find<QRadioButton>("Option3")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("Option1")->isChecked());
  for (QWidget* child : program.window.Face().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(child->isVisible()) << child->objectName().toStdString();
  }
  // A null QString equals an empty one, so this matches labels with no text.
  EXPECT_EQ(Results(), QStringList(5, QString()));
  EXPECT_EQ(Focused(), "Text1");
}

TEST_F(WindowTest, ComputeClickShowsTheResultsOfEitherMode) {
  Click("Command1");
  // 15.6 inches are 39.624 cm and 1366×768 has a diagonal of about 1567.09 pixels, so the sides
  // are 39.624 × 1366 / 1567.09 = 34.54 and 39.624 × 768 / 1567.09 = 19.42. One pixel is 345.39 mm
  // / 1366 = 0.253 mm, shown as 0,25.
  EXPECT_EQ(Results(), (QStringList{"34,54", "19,42", "0,25", "0,25", "1,77865"}));
  EXPECT_TRUE(AllShown(kPixelInputNames));
  EXPECT_TRUE(AllShown(kPixelSizeNames));

  Click("Option1");
  Click("Command1");
  // The figures are those of a 16/9 shape: 39.624 × 9 / √337 = 19.426, which rounds to 19,43 where
  // the pixel counts gave 19,42. The two pixel sizes have no value in this mode.
  EXPECT_EQ(Results(), (QStringList{"34,54", "19,43", "", "", "1,77778"}));
  EXPECT_TRUE(NoneShown(kPixelInputNames));
  EXPECT_TRUE(NoneShown(kPixelSizeNames));
}

// A selectable label lays a new text out as it paints, and asks for a second paint of itself: each
// result a compute changes is painted once, the first compute's and a later one's alike.
TEST_F(WindowTest, AComputePaintsEachResultItChangesOnce) {
  std::array<PaintCounter, 5> counters;
  for (std::size_t i = 0; i < counters.size(); ++i) {
    Find(kResultNames[i])->installEventFilter(&counters[i]);
  }
  // The first round fills empty labels, so all five change. The second changes only the diagonal:
  // the ratio stays 1,77865, so Label23 must not be painted at all.
  for (const char* diagonal : {"27", "24"}) {
    const QStringList before = Results();
    Find<QLineEdit>("Text1")->setText(diagonal);
    // Reset just before the click, so that paints left from showing the window or from the round
    // before are not counted.
    for (PaintCounter& counter : counters) {
      counter.paints = 0;
    }
    Click("Command1");
    const QStringList after = Results();
    std::array<int, 5> expected{};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      expected[i] = before[i] == after[i] ? 0 : 1;
    }
    // Waits only for the least number of paints; whether there were too many is decided by the
    // exact comparison further down.
    const auto painted = [&] {
      for (std::size_t i = 0; i < counters.size(); ++i) {
        if (counters[i].paints < expected[i]) {
          return false;
        }
      }
      return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(painted)) << diagonal;
    // Delivers any repaint still queued, so that a surplus paint is counted before the comparison.
    QCoreApplication::sendPostedEvents();
    for (std::size_t i = 0; i < counters.size(); ++i) {
      EXPECT_EQ(counters[i].paints, expected[i]) << diagonal << ' ' << after[i].toStdString();
    }
  }
}

TEST_F(WindowTest, ResultsShowTheSeparatorTheWindowWasGiven) {
  // A second program beside the fixture's. Find and Click are not used for it here, and its
  // children are looked up from its own window.
  Program english(u".");
  english.window.show();
  QTest::mouseClick(english.window.findChild<QWidget*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(english.window.findChild<QLabel*>("Label23")->text(), "1.77865");
  EXPECT_EQ(english.window.findChild<QLabel*>("Label11")->text(), "34.54");
}

TEST_F(WindowTest, TypedAndPastedTextsReachTheHandlers) {
  Type("Text1", "21.5");
  QApplication::clipboard()->setText("1920");
  QLineEdit* pixelsH = Find<QLineEdit>("Text2");
  pixelsH->setFocus();
  QTest::keyClick(pixelsH, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(pixelsH, Qt::Key_V, Qt::ControlModifier);
  Type("Text3", "1080");
  EXPECT_EQ(program.model.Text(Control::Text1), u"21.5");
  EXPECT_EQ(program.model.Text(Control::Text2), u"1920");
  Click("Command1");
  // 21.5 inches are 54.61 cm, and 1920×1080 has a diagonal of about 2202.91 pixels: 54.61 × 1920 /
  // 2202.91 = 47.60.
  EXPECT_EQ(Results(), (QStringList{"47,60", "26,77", "0,25", "0,25", "1,77778"}));

  // Written by program or assistive technology rather than keys, still the same path.
  Find<QLineEdit>("Text1")->setText("10");
  // QLineEdit::setText emits textChanged but not textEdited, so a handler connected only to the
  // latter would miss this change.
  EXPECT_EQ(program.model.Text(Control::Text1), u"10");

  // Committed by an input method.
  QLineEdit* pixelsV = Find<QLineEdit>("Text3");
  pixelsV->setFocus();
  // A commit string replaces the selection; without this it would be inserted into the 1080
  // already there.
  pixelsV->selectAll();
  QInputMethodEvent commit;
  commit.setCommitString("1200");
  QApplication::sendEvent(pixelsV, &commit);
  EXPECT_EQ(program.model.Text(Control::Text3), u"1200");
}

TEST_F(WindowTest, AMebibytePasteReachesTheModelWhole) {
  // 1048576 characters, far over the 32767 that a QLineEdit holds by default, so this also checks
  // that the entry's limit is raised.
  QString digits(1 << 20, '3');
  digits[1] = '.';
  QApplication::clipboard()->setText(digits);
  QLineEdit* diagonal = Find<QLineEdit>("Text1");
  diagonal->setFocus();
  QTest::keyClick(diagonal, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(diagonal, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(program.model.Text(Control::Text1).size(), std::size_t{1} << 20);
  Click("Command1");
  EXPECT_EQ(Results()[0], "7,38");  // 3.333... inches

  // Only the very last character is wrong, so the text is refused only if it is read to its end.
  digits[digits.size() - 1] = ',';
  QApplication::clipboard()->setText(digits);
  QTest::keyClick(diagonal, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(diagonal, Qt::Key_V, Qt::ControlModifier);
  MessageBoxAnswerer answerer;
  Click("Command1");
  ASSERT_EQ(answerer.seen.size(), 1u);
  EXPECT_TRUE(
      answerer.seen.front().text.startsWith("Errore di inserimento dati per la dimensione"));
  EXPECT_EQ(Results()[0], "7,38");
}

TEST_F(WindowTest, ModeButtonsByMouseRunTheirHandlerOnlyWhenTheSelectionChanges) {
  Click("Command1");
  Click("Option3");  // already selected: the results stay
  EXPECT_EQ(Results()[0], "34,54");

  Click("Option1");
  EXPECT_TRUE(program.model.Value(Control::Option1));
  EXPECT_EQ(Results(), QStringList(5, QString()));
  EXPECT_TRUE(NoneShown(kPixelInputNames));
  EXPECT_TRUE(AllShown(kPixelSizeNames));

  // Fills the results again, so that a handler run by the next click would show itself by clearing
  // them.
  Click("Command1");
  Click("Option1");  // already selected
  EXPECT_EQ(Results()[4], "1,77778");

  Click("Option3");
  EXPECT_TRUE(program.model.Value(Control::Option3));
  EXPECT_TRUE(AllShown(kPixelInputNames));
  EXPECT_TRUE(NoneShown(kPixelSizeNames));
  EXPECT_EQ(Results(), QStringList(5, QString()));
}

TEST_F(WindowTest, ModeButtonsByKeyboardRunTheirHandlers) {
  Click("Command1");
  Find("Option3")->setFocus();
  // In a group of radio buttons an arrow key moves both the focus and the selection, so this one
  // key must run the mode's handler.
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "Option1");
  EXPECT_TRUE(Find<QRadioButton>("Option1")->isChecked());
  EXPECT_TRUE(program.model.Value(Control::Option1));
  EXPECT_TRUE(NoneShown(kPixelInputNames));
  EXPECT_EQ(Results(), QStringList(5, QString()));

  Key(Qt::Key_Space);  // already selected: nothing more happens
  Key(Qt::Key_Up);
  EXPECT_TRUE(Find<QRadioButton>("Option3")->isChecked());
  EXPECT_TRUE(program.model.Value(Control::Option3));
  EXPECT_TRUE(AllShown(kPixelInputNames));
}

TEST_F(WindowTest, TabEntersTheOptionGroupAtItsSelectedButtonAndSkipsHiddenControls) {
  struct Case {
    QString select;  // by mouse, before tabbing; none at start
    QStringList forward;
    QStringList backward;  // from Command1
  };
  // The cases run in order on one window, each starting from the mode the last one left. With
  // Option1 chosen, Text2 and Text3 are hidden, so Tab goes from Text1 straight to Option1.
  const std::vector<Case> cases = {
      {"", {"Text2", "Text3", "Option3", "Command1", "Text1"}, {"Option3", "Text3"}},
      {"Option1", {"Option1", "Command1", "Text1"}, {"Option1", "Text1"}},
      {"Option3", {"Text2", "Text3", "Option3", "Command1"}, {"Option3", "Text3", "Text2"}},
  };
  for (const Case& c : cases) {
    if (!c.select.isEmpty()) {
      Click(c.select);
    }
    // Needed after the click on a mode button, which may have moved the focus; both walks start
    // from a known control.
    Find("Text1")->setFocus();
    QStringList visited;
    for (int i = 0; i < c.forward.size(); ++i) {
      Key(Qt::Key_Tab);
      visited << Focused();
    }
    EXPECT_EQ(visited, c.forward) << c.select.toStdString();

    Find("Command1")->setFocus();
    visited.clear();
    for (int i = 0; i < c.backward.size(); ++i) {
      Key(Qt::Key_Backtab);
      visited << Focused();
    }
    EXPECT_EQ(visited, c.backward) << c.select.toStdString();
  }
}

TEST_F(WindowTest, EnterAndEscapeClickNothing) {
  for (const QString& name : QStringList{"Text1", "Text3", "Command1"}) {
    Find(name)->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      Key(key);
    }
  }
  EXPECT_EQ(Results(), QStringList(5, QString()));
  EXPECT_TRUE(program.window.isVisible());

  // The focus is still on Command1, the last name in the loop above.
  Key(Qt::Key_Space);  // the button's own key still presses it
  EXPECT_EQ(Results()[0], "34,54");
}

TEST_F(WindowTest, RejectedEntryOpensTheModalMessageBoxAndChangesNothing) {
  Click("Command1");
  const QStringList before = Results();
  // The comma is the display's separator, not the entry's, so this text is refused.
  Type("Text2", "1366,5");
  {
    MessageBoxAnswerer answerer;
    Click("Command1");
    ASSERT_EQ(answerer.seen.size(), 1u);
    const SeenMessageBox& box = answerer.seen.front();
    EXPECT_EQ(box.text,
              "Errore di inserimento dati per il numero di pixel orizzontali. Puoi scrivere "
              "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
              "esponenziale. Ad es: 1.23 , 1E-5 , 5E3");
    EXPECT_EQ(box.title, "Dimensioni zendaro");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons.size(), 1);
    EXPECT_FALSE(box.buttonsHaveIcons);
    EXPECT_TRUE(box.applicationOrWindowModal);
  }
  EXPECT_EQ(Results(), before);
  EXPECT_TRUE(AllShown(kPixelInputNames));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The window answers again.
  Type("Text2", "1024");
  Click("Command1");
  // 1024 / 768 = 1.33333, which shows that the new entry was used.
  EXPECT_EQ(Results()[4], "1,33333");
}

TEST_F(WindowTest, AfterAMessageTheFocusIsOnTheEntryWithItsTextSelected) {
  const struct {
    const char* entry;
    QString text;
    const char* focused;
  } cases[] = {
      {"Text1", "", "Text1"},      {"Text1", "15,6", "Text1"}, {"Text2", "abc", "Text2"},
      {"Text3", "", "Text3"},      {"Text2", "0", "Text2"},    {"Text3", "0.0", "Text3"},
      {"Text1", "1e308", "Text1"},  // too large for the computation
  };
  for (const auto& c : cases) {
    // Good values are restored in each round, so that the entry under test is the only bad one.
    Type("Text1", "15.6");
    Type("Text2", "1366");
    Type("Text3", "768");
    Find<QLineEdit>(c.entry)->setText(c.text);
    // Moves the focus off the entry, so that finding it there afterwards is the work of the
    // message's handling.
    Find("Command1")->setFocus();
    MessageBoxAnswerer answerer;
    Click("Command1");
    ASSERT_EQ(answerer.seen.size(), 1u) << c.entry << " " << c.text.toStdString();
    // The window's own focus, which it keeps while the box has the keyboard.
    EXPECT_EQ(program.window.focusWidget()->objectName(), c.focused) << c.text.toStdString();
    EXPECT_EQ(Find<QLineEdit>(c.focused)->selectedText(), c.text) << c.text.toStdString();
  }
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgram) {
  // Fires only once exec() below runs the event loop, so the window closes inside a running
  // program.
  QTimer::singleShot(0, &program.window, [this] { program.window.close(); });
  QTimer::singleShot(5000, qApp, [] { QApplication::exit(1); });  // should it not end
  // Closing the last window ends the loop with 0; the second timer would end it with 1, so a
  // failure is reported instead of hanging the run.
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(WindowTest, WindowAndProgramShowTheMonitorDrawingAtBothSizes) {
  const std::pair<int, QImage> drawings[] = {{16, QImage(monitor_16_xpm)},
                                             {32, QImage(monitor_32_xpm)}};
  for (const QIcon& icon : {program.window.windowIcon(), QApplication::windowIcon()}) {
    for (const auto& [size, drawing] : drawings) {
      // QImage compares the format as well as the pixels, so both sides are brought to ARGB32. The
      // ratio of 1.0 keeps the pixmap at the asked size on high-density displays.
      EXPECT_EQ(
          icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
          drawing.convertToFormat(QImage::Format_ARGB32))
          << size;
    }
  }
}

}  // namespace
}  // namespace zendaro
