#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "compute_fixture.h"
#include "more_figures_sheet.h"

namespace zendaro {
namespace {

class MoreFiguresSheetTest : public ComputeFixture {};

std::vector<std::u16string> Titles(const MoreFiguresSheet& sheet) {
  std::vector<std::u16string> titles;
  for (const SheetSection& section : sheet.sections) {
    titles.push_back(section.title);
  }
  return titles;
}

// The value of the figure of that name, in whichever section; empty when none has it.
std::u16string Value(const MoreFiguresSheet& sheet, std::u16string_view name) {
  for (const SheetSection& section : sheet.sections) {
    for (const SheetLine& line : section.lines) {
      if (line.name == name) {
        return line.value;
      }
    }
  }
  return u"";
}

TEST_F(MoreFiguresSheetTest, ShowsWhatTheModeAndTheComputesBeforeHave) {
  const std::u16string comparison = u"Confronto con il calcolo precedente";
  struct Step {
    std::function<void()> act;
    std::vector<std::u16string> titles;
    std::u16string aspect;
    std::u16string density;
    std::u16string now;  // the labels of the screens drawn, if any
    std::u16string before;
  };
  const Step steps[] = {
      {[] {}, {}, u"", u"", u"", u""},
      {[this] { Compute(u"27", u"2560", u"1440"); },
       {u"Dimensioni", u"Pixel"},
       u"16:9",
       u"108,8 PPI",
       u"",
       u""},
      {[this] { Compute(u"34", u"3440", u"1440"); },
       {u"Dimensioni", u"Pixel", comparison},
       u"43:18 (21:9)",
       u"109,7 PPI",
       u"34\" 3440×1440",
       u"27\" 2560×1440"},
      {[this] { Widescreen(); }, {}, u"", u"", u"", u""},
      {[this] { form.Command1_Click(); },
       {u"Dimensioni", comparison},
       u"16:9",
       u"",
       u"34\" 16:9",
       u"34\" 3440×1440"},
      {[this] { Compute(u"15.60", u"", u""); },
       {u"Dimensioni", comparison},
       u"16:9",
       u"",
       u"15,6\" 16:9",
       u"34\" 16:9"},
  };
  int number = 0;
  for (const Step& step : steps) {
    step.act();
    const MoreFiguresSheet sheet = SheetOf(model.Results());
    EXPECT_EQ(sheet.nothingComputed.empty(), !step.titles.empty()) << "step " << number;
    EXPECT_EQ(Titles(sheet), step.titles) << "step " << number;
    EXPECT_EQ(Value(sheet, u"formato"), step.aspect) << "step " << number;
    EXPECT_EQ(Value(sheet, u"densità"), step.density) << "step " << number;
    EXPECT_EQ(sheet.screens ? sheet.screens->now.label : u"", step.now) << "step " << number;
    EXPECT_EQ(sheet.screens ? sheet.screens->before.label : u"", step.before) << "step " << number;
    ++number;
  }
}

}  // namespace
}  // namespace zendaro
