// Drives the real window through thousands of seeded random steps, as a restless user would,
// and after each one checks that the window shows what the model holds and still answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "message_box_answerer.h"
#include "qt_text.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

constexpr int kSteps = 3000;
// Ends the walk early on a slow machine; the test then still asks for at least half of kSteps.
constexpr qint64 kTimeLimitMs = 120'000;
constexpr int kMebibytePasteEvery = 750;  // a few per run: each costs about a second

// Texts at the edges of reading a number: 1e400 is past a double's range, 1e-320 is subnormal, and
// the square of 1e200 overflows. The full-width digit and the emoji are not ASCII, and the emoji
// takes two UTF-16 units.
const QStringList kEntries = {"15.6", "1366",   "768",        "1920",    "1080", "0",
                              "-0",   "1e400",  "1e-320",     "1e200",   "15,6", " 1",
                              "abc",  "",       "1.2.3",      "e",       "-",    "++",
                              "5E3",  "\uFF11", "\U0001F600", "0.000e9", "-15.6"};
// ExpectWindowFollowsModel pairs these with its controls by index, so both lists must keep the
// same order.
const QStringList kTextBoxes = {"Text1", "Text2", "Text3"};

class EnduranceTest : public WindowFixture {
 protected:
  // Half the time an entry from the list, otherwise 0 to 11 random characters, so the text can be
  // empty.
  QString RandomText() {
    if (Chance(2)) {
      return kEntries[Pick(kEntries.size())];
    }
    static const QString letters = "0123456789eE.+-,x ";
    QString text;
    for (int i = Pick(12); i > 0; --i) {
      text += letters[Pick(letters.size())];
    }
    return text;
  }

  // Falls back on Text1 when the box drawn is hidden, as a user can't type into a hidden box.
  QLineEdit* VisibleTextBox() {
    QLineEdit* edit = Find<QLineEdit>(kTextBoxes[Pick(kTextBoxes.size())]);
    return edit->isVisible() ? edit : Find<QLineEdit>("Text1");
  }

  // Types any text, one character a key press: beyond ASCII too, as an input method does.
  static void Type(QLineEdit* edit, const QString& text) {
    // A surrogate pair goes out as one key press, since half of it is no character. For the emoji
    // length is 2, and i skips the second unit.
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
      i += length - 1;
    }
  }

  void Paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    // Selecting everything first makes the paste replace the box's text instead of adding to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }

  void Step(int step) {
    // True at steps 749, 1499, 2249 and 2999, the last of each run of 750.
    if (step % kMebibytePasteEvery == kMebibytePasteEvery - 1) {
      QString huge(1 << 20, '7');
      if (Chance(2)) {
        huge[Pick(huge.size())] = ',';
      }
      Paste(VisibleTextBox(), huge);
      return;
    }
    switch (Pick(8)) {
      case 0: {
        QLineEdit* edit = VisibleTextBox();
        edit->setFocus();
        if (Chance(2)) {
          QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        }
        Type(edit, RandomText());
        break;
      }
      case 1: {
        QLineEdit* edit = VisibleTextBox();  // one draw after the other, whatever the compiler
        Paste(edit, RandomText());
        break;
      }
      // With the space bar in case 4, the button is pressed in three draws out of eight, so that
      // many states of the boxes get computed.
      case 2:
      case 3:
        QTest::mouseClick(Find("Command1"), Qt::LeftButton);
        break;
      case 4:
        Find("Command1")->setFocus();
        QTest::keyClick(Find("Command1"), Qt::Key_Space);
        break;
      case 5:
        QTest::mouseClick(Find(Chance(2) ? "Option1" : "Option3"), Qt::LeftButton);
        break;
      case 6: {
        // Starts from the checked button, because an arrow key moves the choice on from the button
        // that has the focus.
        auto* option =
            Find<QRadioButton>(Find<QRadioButton>("Option1")->isChecked() ? "Option1" : "Option3");
        option->setFocus();
        QTest::keyClick(option, Chance(2) ? Qt::Key_Up : Qt::Key_Down);
        break;
      }
      case 7: {
        // As assistive technology writes a box: no keys at all.
        QLineEdit* edit = VisibleTextBox();
        // setText emits textChanged but not textEdited, so a window listening to the latter alone
        // would leave the model behind.
        edit->setText(RandomText());
        break;
      }
    }
  }

  // The widgets show exactly what the model holds.
  void ExpectWindowFollowsModel(int step) {
    for (int i = 0; i < kTextBoxes.size(); ++i) {
      const Control control = std::array{Control::Text1, Control::Text2, Control::Text3}[i];
      ASSERT_EQ(ToU16String(Find<QLineEdit>(kTextBoxes[i])->text()), program.model.Text(control))
          << "step " << step;
    }
    const std::pair<const char*, Control> results[] = {{"Label11", Control::Label11},
                                                       {"Label12", Control::Label12},
                                                       {"Label17", Control::Label17},
                                                       {"Label18", Control::Label18},
                                                       {"Label23", Control::Label23}};
    for (const auto& [name, control] : results) {
      ASSERT_EQ(ToU16String(Find<QLabel>(name)->text()), program.model.Caption(control))
          << "step " << step << " " << name;
    }
    const std::pair<const char*, Control> shown[] = {
        {"Text2", Control::Text2},     {"Label5", Control::Label5},   {"Line2", Control::Line2},
        {"Label17", Control::Label17}, {"Label22", Control::Label22}, {"Line4", Control::Line4}};
    for (const auto& [name, control] : shown) {
      // isHidden tells whether the widget itself was hidden, whatever the state of its parents,
      // which is what the model records.
      ASSERT_EQ(!Find(name)->isHidden(), program.model.Visible(control))
          << "step " << step << " " << name;
    }
    ASSERT_EQ(Find<QRadioButton>("Option1")->isChecked(), program.model.Value(Control::Option1));
    ASSERT_EQ(Find<QRadioButton>("Option3")->isChecked(), program.model.Value(Control::Option3));
    // A message box still open here would block the input of the following steps.
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "step " << step;
  }

  // Uniform from 0 to n - 1, so n must be at least 1.
  int Pick(qsizetype n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
  }
  bool Chance(int oneIn) { return Pick(oneIn) == 0; }

  // A fixed seed repeats the same walk with the same standard library, so a failing step number
  // can be reached again. Adding or removing a draw changes all the steps after it.
  std::mt19937 random_{20261222};
};

TEST_F(EnduranceTest, ThousandsOfRandomStepsKeepTheWindowAndTheModelTogether) {
  // Created before the first step because a compute can raise a message box, and kept for the
  // whole walk so that its count covers every step.
  MessageBoxAnswerer answerer;
  QElapsedTimer clock;
  clock.start();
  int step = 0;
  std::size_t messages = 0;
  for (; step < kSteps && clock.elapsed() < kTimeLimitMs; ++step) {
    Step(step);
    // Delivers what the step left queued, so that the window is compared with the model once both
    // have settled.
    QApplication::processEvents();
    // One step may raise one message box at most; messages holds the count from before the step.
    ASSERT_LE(answerer.seen.size() - messages, 1u) << "step " << step;
    messages = answerer.seen.size();
    ExpectWindowFollowsModel(step);
    ASSERT_TRUE(program.window.isVisible());
  }
  std::printf("%d steps, %zu message boxes answered, %lld ms\n", step, messages,
              static_cast<long long>(clock.elapsed()));
  EXPECT_GE(step, kSteps / 2) << "too slow to get through the walk";
  // Without a single message box, the limit of one per step would have checked nothing.
  EXPECT_GT(messages, 0u);
}

}  // namespace
}  // namespace zendaro
