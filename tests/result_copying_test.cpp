#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include "popup_menu.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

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
    "formato = 16:9";
const QString kAllAtWidescreen =
    "b = 59,77 cm\n"
    "a = 33,62 cm\n"
    "b/a = 1,77778\n"
    "\n"
    "b = 23,53 pollici\n"
    "a = 13,24 pollici\n"
    "formato = 16:9";

class ResultCopyingTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Find<QLineEdit>("Text1")->setText("27");
    Find<QLineEdit>("Text2")->setText("2560");
    Find<QLineEdit>("Text3")->setText("1440");
    QApplication::clipboard()->setText("untouched");
  }

  void Compute() { QTest::mouseClick(Find("Command1"), Qt::LeftButton); }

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

  void CopyAllKeys() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
  }

  QString Clipboard() { return QApplication::clipboard()->text(); }
};

TEST_F(ResultCopyingTest, BeforeAnyComputeThereIsNothingToCopy) {
  const MenuItems items = RightClick("Label11", "Copia tutti i risultati");
  EXPECT_EQ(items, (MenuItems{{"Copia", false}, {"Copia tutti i risultati", false}}));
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
  EXPECT_EQ(Clipboard(), kAllAtPixels);
  QApplication::clipboard()->setText("untouched");
  CopyAllKeys();
  EXPECT_EQ(Clipboard(), kAllAtPixels);

  QTest::mouseClick(Find("Option1"), Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_EQ(RightClick("Label11"),
            (MenuItems{{"Copia", false}, {"Copia tutti i risultati", false}}));
  Compute();
  CopyAllKeys();
  EXPECT_EQ(Clipboard(), kAllAtWidescreen);
}

TEST_F(ResultCopyingTest, ADoubleClickSelectsTheWholeValueWithoutTakingTheFocus) {
  Find<QLineEdit>("Text1")->setText("-27");
  Compute();
  QWidget* focused = QApplication::focusWidget();
  for (const char* box : {"Label11", "Label12", "Label17", "Label18", "Label23"}) {
    QLabel* label = Find<QLabel>(box);
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << box;
    QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center() + QPoint(40, 0));
    EXPECT_EQ(label->selectedText(), label->text()) << box;
    EXPECT_EQ(QApplication::focusWidget(), focused) << box;
  }
  EXPECT_EQ(Find<QLabel>("Label11")->selectedText(), "-59,77");
}

TEST_F(ResultCopyingTest, TooltipsTellTheExtraFiguresOfTheirBox) {
  const auto tooltip = [this](const char* box) {
    QLabel* label = Find<QLabel>(box);
    QHelpEvent event(QEvent::ToolTip, label->rect().center(),
                     label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tooltip("Label11"), "");
  Compute();
  EXPECT_EQ(tooltip("Label11"), "b = 23,53 pollici");
  EXPECT_EQ(tooltip("Label12"), "a = 13,24 pollici");
  EXPECT_EQ(tooltip("Label17"), "larghezza pixel = 0,2335 mm\ndensità = 108,8 PPI");
  EXPECT_EQ(tooltip("Label23"), "formato = 16:9");
  QToolTip::hideText();
}

TEST_F(ResultCopyingTest, ControlQClosesTheWindow) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(program.window.isVisible());
}

}  // namespace
}  // namespace zendaro
