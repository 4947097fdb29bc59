/*
 * Presses the program's shortcuts with the focus in the main window and then in "Altri dati", and
 * checks that both answer alike, save for Ctrl+W, which depends on the window. SetUp opens "Altri
 * dati" after two computes, so there are results to copy. FocusIn then makes one window active and
 * returns the widget to send keys to. The effects are read from the clipboard, the active window
 * or the exit code of the event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "more_figures_opened.h"
#include "popup_menu.h"
#include "qt_text.h"
#include "results_text.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

// The item as Shown writes it, keys after a tab. The text to choose is given without them, as
// MenuWatch compares it with the action's bare text.
const QString kCopyAllItem = "Copia tutti i risultati\tCtrl+Shift+C";

// The window's keys, pressed where the focus is in the main window and in "Altri dati".
class WindowActionsTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    moreFigures_ = OpenMoreFiguresAfterTwoComputes(program.window);
    ASSERT_NE(moreFigures_, nullptr);
  }

  // The focus in `window`: on the diagonal's entry, or on the first figure of "Altri dati".
  QWidget* FocusIn(bool moreFigures) {
    QWidget* window = moreFigures ? static_cast<QWidget*>(moreFigures_) : &program.window;
    // A window closed by an earlier step is hidden and could not become active, so it is shown
    // first.
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focus =
        moreFigures ? static_cast<QWidget*>(moreFigures_->findChild<QLineEdit*>()) : Find("Text1");
    focus->setFocus(Qt::OtherFocusReason);
    return focus;
  }

  MoreFiguresWindow* moreFigures_ = nullptr;
};

const char* WindowName(bool moreFigures) {
  return moreFigures ? "Altri dati" : "main window";
}

TEST_F(WindowActionsTest, CtrlShiftCCopiesAllResultsFromEitherWindow) {
  const QString all = ToQString(AllResultsText(program.model.Results()));
  ASSERT_TRUE(all.startsWith("b = 70,84 cm\n"));
  for (const bool moreFigures : {false, true}) {
    QWidget* focus = FocusIn(moreFigures);
    // Overwrites what the previous pass copied, which would otherwise pass for this one's copy.
    QApplication::clipboard()->setText("untouched");
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), all) << WindowName(moreFigures);
  }
}

TEST_F(WindowActionsTest, ShiftF10OpensTheFocusedControlsMenuWhichOffersCopyingAll) {
  for (const bool moreFigures : {false, true}) {
    QWidget* focus = FocusIn(moreFigures);
    QApplication::clipboard()->setText("untouched");
    // The chosen item is triggered as the menu hides, before InPopupMenu returns, so the clipboard
    // can be read straight after.
    const MenuItems items =
        InPopupMenu([focus] { QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier); },
                    "Copia tutti i risultati");
    EXPECT_EQ(items.count(kCopyAllItem), 1u) << WindowName(moreFigures);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("b = 70,84 cm\n"))
        << WindowName(moreFigures);
  }
}

TEST_F(WindowActionsTest, CtrlIOpensAltriDatiFromEitherWindow) {
  for (const bool moreFigures : {false, true}) {
    QTest::keyClick(FocusIn(moreFigures), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == moreFigures_; }))
        << WindowName(moreFigures);
  }
}

// Each other window's key opens it and makes it active, from either window.
TEST_F(WindowActionsTest, EachWindowsKeyOpensItFromEitherWindow) {
  const struct {
    const char* objectName;
    Qt::Key key;
    const char* title;
  } cases[] = {{"ComparedScreens", Qt::Key_L, "Schermi confrontati"},
               {"ScaleRanges", Qt::Key_D, "Diagonali per ogni scala"},
               {"Ruler", Qt::Key_R, "Righello"}};
  for (const auto& c : cases) {
    for (const bool moreFigures : {false, true}) {
      QTest::keyClick(FocusIn(moreFigures), c.key, Qt::ControlModifier);
      // Made at its first opening, as some are.
      auto* opened = program.window.findChild<QWidget*>(QString::fromLatin1(c.objectName));
      ASSERT_NE(opened, nullptr) << c.title;
      EXPECT_TRUE(QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }))
          << c.title << " from the " << WindowName(moreFigures);
      EXPECT_EQ(opened->windowTitle(), c.title);
      // Closed again so that the next pass has to open it anew.
      opened->close();
    }
  }
}

// Closing the main window ends the program, with "Altri dati".
TEST_F(WindowActionsTest, CtrlQEndsTheProgramAndCtrlWClosesTheWindowItIsPressedIn) {
  const struct {
    bool moreFigures;
    QKeyCombination keys;
    bool ends;
  } cases[] = {
      {false, Qt::ControlModifier | Qt::Key_Q, true},
      {true, Qt::ControlModifier | Qt::Key_Q, true},
      {true, Qt::ControlModifier | Qt::Key_W, false},
      {false, Qt::ControlModifier | Qt::Key_W, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WindowName(c.moreFigures) + (" " + QKeySequence(c.keys).toString().toStdString()));
    // A row that ends the program leaves its windows closed, so each row opens both again.
    program.window.show();
    program.window.Actions().moreFigures->trigger();
    QWidget* focus = FocusIn(c.moreFigures);
    // Pressed from a timer, so that the key arrives once exec() is running: a quit asked for
    // before that would be lost, and the loop would run on to the timeout.
    QTimer::singleShot(0, focus,
                       [&] { QTest::keyClick(focus, c.keys.key(), c.keys.keyboardModifiers()); });
    // The event loop ends where the program would, else after a while.
    QTimer::singleShot(c.ends ? 5000 : 200, qApp, [] { QApplication::exit(1); });
    // The code tells who ended the loop: 0 is the program's own end, 1 the timer's. Ctrl+W in
    // "Altri dati" must therefore give 1 after 200 ms, with the main window still shown.
    EXPECT_EQ(QApplication::exec(), c.ends ? 0 : 1);
    EXPECT_EQ(program.window.isVisible(), !c.ends);
    if (!c.ends) {
      EXPECT_FALSE(moreFigures_->isVisible());
    }
  }
}

}  // namespace
}  // namespace zendaro
