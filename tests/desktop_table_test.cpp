// The desktops' table measured after new cells are written into it: as tall, and asking for as
// much room, as a table made for those cells, however it was measured before.
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "desktop_table.h"
#include "window_actions.h"

namespace zendaro {
namespace {

// Two rows whose reasons are the only cells that change between calls. The second holds the text
// twice, so the rows need different room for the same `why`.
std::vector<DesktopRow> Rows(const std::u16string& why) {
  return {
      {u"GNOME 48", u"100 %", u"1920×1080", why, u"100 %, 200 %", true},
      {u"Plasma 6.3", u"125 %", u"1536×864", why + u" " + why, u"da 50 % a 300 %", false},
  };
}

TEST(DesktopTableTest, MeasuresNewCellsAsATableMadeForThem) {
  const auto shortWhy = Rows(u"93 PPI");
  const auto longWhy =
      Rows(u"93,0 PPI sotto i 135 della soglia: la scala resta al 100 %, senza frazioni");
  const struct {
    const char* name;
    std::vector<DesktopRow> before;
    // Both directions are needed: a measure kept from the old cells would be too small in the
    // first case and too large in the second.
    std::vector<DesktopRow> after;
  } cases[] = {{"longer", shortWhy, longWhy}, {"shorter", longWhy, shortWhy}};
  // Declared before the tables, so destroyed after them: each table leaves its parent first, and
  // the window never deletes an object on the stack.
  QWidget window;
  const WindowActions actions = MakeWindowActions(window);
  for (const auto& c : cases) {
    DesktopTable shown(c.before, actions, &window);
    const DesktopTable fresh(c.after, actions, &window);
    const int width = fresh.sizeHint().width();
    // Measures the old cells on purpose, so that whatever the table remembers is out of date when
    // Show replaces them.
    shown.resize(width, shown.heightForWidth(width));
    (void)shown.sizeHint();
    shown.Show(c.after);
    EXPECT_EQ(shown.sizeHint(), fresh.sizeHint()) << c.name;
    EXPECT_EQ(shown.minimumSizeHint(), fresh.minimumSizeHint()) << c.name;
    // Half the width leaves the text less room to wrap in, so the heights are compared at two
    // different layouts.
    for (const int room : {width / 2, width}) {
      EXPECT_EQ(shown.heightForWidth(room), fresh.heightForWidth(room)) << c.name << " at " << room;
    }
  }
}

TEST(DesktopTableTest, MeasuresAgainInANewFont) {
  const auto rows = Rows(u"93,0 PPI sotto i 135 della soglia");
  QWidget window;
  const WindowActions actions = MakeWindowActions(window);
  DesktopTable shown(rows, actions, &window);
  // Asked before the font changes, so that there is an old measure to drop.
  const QSize before = shown.sizeHint();
  QFont larger = shown.font();
  larger.setPointSizeF(larger.pointSizeF() * 2);
  shown.setFont(larger);
  DesktopTable fresh(rows, actions, &window);
  fresh.setFont(larger);
  // Without this check, two tables that both ignored the font would agree and pass.
  EXPECT_NE(shown.sizeHint(), before);
  EXPECT_EQ(shown.sizeHint(), fresh.sizeHint());
  EXPECT_EQ(shown.heightForWidth(before.width()), fresh.heightForWidth(before.width()));
}

}  // namespace
}  // namespace zendaro
