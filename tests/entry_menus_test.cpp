/*
 * Opens the context menus of the entry boxes in the real window and checks what they list and what
 * choosing an item does. Each test asks for a menu through the fixture, which returns its items by
 * text with whether each is enabled, and optionally picks one. The effects are then read back from
 * the boxes, the model, the clipboard and a result label, which shows that filling an entry
 * changes the input without running the compute.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "popup_menu.h"
#include "window_fixture.h"

namespace zendaro {
namespace {

class EntryMenusTest : public WindowFixture {
 protected:
  // Emits the box's own menu request instead of sending a mouse event, so the test depends on the
  // handler connected to that signal. With `choose` left empty the menu is only listed.
  MenuItems RightClick(const char* entry, const QString& choose = {}) {
    QLineEdit* edit = Find<QLineEdit>(entry);
    return InPopupMenu([edit] { emit edit->customContextMenuRequested(edit->rect().center()); },
                       choose);
  }

  QString Text(const char* entry) { return Find<QLineEdit>(entry)->text(); }
  bool NothingComputed() { return Find<QLabel>("Label23")->text().isEmpty(); }
};

TEST_F(EntryMenusTest, ThisScreenFillsItsDiagonalAndResolution) {
  // The screen of tests/screens/desktop.json: 1920 by 1080, which Qt's offscreen platform
  // reports as 487.68 by 274.32 mm (100 dots per inch).
  ASSERT_EQ(program.window.screen()->geometry().size(), QSize(1920, 1080));

  const QString item = "Questo schermo: desktop, 1920×1080, 488×274 mm";
  const MenuItems items = RightClick("Text1", item);
  EXPECT_TRUE(items.at(item));
  EXPECT_EQ(items.count("Risoluzioni comuni"), 0u) << "only on the pixel boxes";
  // The diagonal comes from the millimetres: √(487.68² + 274.32²) is about 559.5 mm, or 22.03",
  // written to a tenth.
  EXPECT_EQ(Text("Text1"), "22.0");
  EXPECT_EQ(Text("Text2"), "1920");
  EXPECT_EQ(Text("Text3"), "1080");
  EXPECT_EQ(program.model.Text(Control::Text1), Text("Text1").toStdU16String());
  EXPECT_TRUE(NothingComputed());

  // Filling is typing: it can be undone.
  QTest::keyClick(Find("Text1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text("Text1"), "15.6");
}

// Its "Copia" copies what Ctrl+C there would: the entry's selection, else the result selected,
// else the whole entry; never greyed out while there is text.
TEST_F(EntryMenusTest, CopiaCopiesWhatCtrlCWould) {
  QTest::mouseClick(Find("Command1"), Qt::LeftButton);
  const QString copy =
      "&Copia\t" + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
  const struct {
    bool entrySelected;
    bool resultSelected;
    QString copied;
  } cases[] = {{false, false, "15.6"}, {true, false, "15.6"}, {false, true, "34,54"}};
  for (const auto& c : cases) {
    QLineEdit* entry = Find<QLineEdit>("Text1");
    // Both selections are set on every row, since the widgets keep theirs from the row before. Two
    // characters of "15.6" make the "15" expected below.
    c.entrySelected ? entry->setSelection(0, 2) : entry->deselect();
    auto* result = Find<QLabel>("Label11");
    c.resultSelected ? result->setSelection(0, 5) : result->setSelection(0, 0);
    // A marker, so that an item that copies nothing cannot pass on text left by an earlier row.
    QApplication::clipboard()->setText("untouched");
    const MenuItems items = RightClick("Text1", copy);
    EXPECT_TRUE(items.at(copy));
    EXPECT_EQ(QApplication::clipboard()->text(), c.entrySelected ? "15" : c.copied);
  }
}

TEST_F(EntryMenusTest, PixelBoxesOfferCommonResolutions) {
  const MenuItems items = RightClick("Text3", "3440×1440");
  for (const char* resolution :
       {"1366×768", "1920×1080", "1920×1200", "2256×1504", "2560×1080", "2560×1440", "2560×1600",
        "2880×1800", "3000×2000", "3440×1440", "3840×2160", "3840×2400"}) {
    EXPECT_EQ(items.count(resolution), 1u) << resolution;
  }
  // Chosen from the box of the vertical count, yet both counts are filled and the diagonal stays.
  EXPECT_EQ(Text("Text2"), "3440");
  EXPECT_EQ(Text("Text3"), "1440");
  EXPECT_EQ(Text("Text1"), "15.6");
  EXPECT_TRUE(NothingComputed());
  RightClick("Text2", "1920×1200");
  EXPECT_EQ(Text("Text2"), "1920");
  EXPECT_EQ(Text("Text3"), "1200");
}

// Every item that names a resolution, a screen's or a common one, writes it as the rest of the
// program does: "1920×1080", with no spaces and no letter x.
TEST_F(EntryMenusTest, EveryResolutionIsWrittenAlike) {
  // Deliberately looser than the accepted form, so that a spelling with spaces, an x or an
  // asterisk is found and then rejected by the strict pattern.
  const QRegularExpression resolution(QStringLiteral("\\d+\\s*[×xX*]\\s*\\d+"));
  const QRegularExpression alike(QStringLiteral("^\\d+×\\d+$"));
  for (const char* entry : {"Text1", "Text2", "Text3"}) {
    int written = 0;
    for (const auto& [item, enabled] : RightClick(entry)) {
      for (const QRegularExpressionMatch& match : resolution.globalMatch(item)) {
        EXPECT_TRUE(alike.match(match.captured()).hasMatch())
            << entry << ": " << item.toStdString();
        ++written;
      }
    }
    // Without this, a menu naming no resolution would pass unchecked.
    EXPECT_GT(written, 0) << entry;
  }
}

TEST_F(EntryMenusTest, QtsOwnItemsAreInItalian) {
  const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(translations + "/qtbase_it.qm")) {
    GTEST_SKIP() << "Qt's Italian translations are not installed";
  }
  const MenuItems items = RightClick("Text2");
  for (const char* item :
       {"Ann&ulla\tCtrl+Z", "&Taglia\tCtrl+X", "&Copia\tCtrl+C", "&Incolla\tCtrl+V"}) {
    EXPECT_EQ(items.count(item), 1u) << item;
  }
  EXPECT_EQ(items.count("&Paste\tCtrl+V"), 0u);
}

}  // namespace
}  // namespace zendaro
