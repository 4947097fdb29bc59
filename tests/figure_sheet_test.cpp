// The figures of "Altri dati" laid out for the room they are given: each value beside its
// caption where the widest caption, the spacing and the widest value fit, else each below it.
#include <gtest/gtest.h>

#include <QFormLayout>
#include <QVBoxLayout>
#include <QWidget>

#include "figure_sheet.h"
#include "window_actions.h"

namespace zendaro {
namespace {

const MoreFiguresSheet kSheet = {
    u"",
    {{u"Dimensioni", {{u"larghezza b", u"59,77 cm = 23,53 pollici"}, {u"formato", u"16:9"}}, u""},
     {u"Pixel", {{u"distanza oltre cui i pixel non si distinguono", u"80 cm"}}, u""}},
    std::nullopt};

// The room in which a caption, the spacing and a value just fit side by side, from the widgets
// as they stand.
int RoomBeside(const FigureSheet& sheet) {
  int captions = 0;
  int values = 0;
  int spacing = 0;
  int margins = 0;
  for (const SectionParts& section : sheet.Sections()) {
    const QMargins around = section.form->contentsMargins() + section.box->contentsMargins();
    margins = std::max(margins, around.left() + around.right());
    spacing = std::max(spacing, section.form->horizontalSpacing());
    for (const FigureRowParts& row : section.rows) {
      captions = std::max(captions, row.caption->sizeHint().width());
      values = std::max(values, row.value->minimumWidth());
    }
  }
  const QMargins outer = sheet.Widget()->layout()->contentsMargins();
  return captions + spacing + values + margins + outer.left() + outer.right();
}

bool Beside(const FigureSheet& sheet) {
  for (const SectionParts& section : sheet.Sections()) {
    if (section.form->rowWrapPolicy() != QFormLayout::DontWrapRows) {
      return false;
    }
  }
  return true;
}

TEST(FigureSheetTest, ValuesStandBesideTheirCaptionsOnlyWhereBothFit) {
  QWidget face;
  new QVBoxLayout(&face);
  const WindowActions actions = MakeWindowActions(face);
  FigureSheet sheet(kSheet, actions, &face);
  const int room = RoomBeside(sheet);
  const struct {
    int room;
    bool beside;
  } cases[] = {{room + 1, true}, {room, true}, {room - 1, false}};
  for (const auto& c : cases) {
    sheet.Align(c.room);
    EXPECT_EQ(Beside(sheet), c.beside) << c.room << " of " << room;
  }
}

}  // namespace
}  // namespace zendaro
