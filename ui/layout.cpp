/*
 * Describes the main window as two constant tables, one of widgets and one of lines, handed out as
 * spans. Form1Window walks them once to create, place and bind the widgets, giving each its row's
 * name as object name. ApplyLegibleColours walks them again and finds the widgets by those names,
 * so a name must be unique across both tables. Px() turns the twips into pixels by whole division,
 * so coordinates should stay multiples of 15: 380 would give 25 pixels, just as 375 does.
 */
#include "layout.h"

#include <array>

namespace zendaro {

namespace {

using enum WidgetKind;
using enum Look;
// Marks a row that is created and placed but neither bound nor connected, so WidgetOf() has no
// widget for it. Text boxes, option buttons and result boxes can't use it, because
// Form1Window::Create reads their state from the model through the row's control.
constexpr std::nullopt_t kStatic = std::nullopt;

// clang-format off
constexpr std::array kWidgets = {
//  name        kind          left   top    width  height text                                 look          tab  control
  WidgetRow{"Shape1",   Rectangle,     480,   600, 5535, 3015, u"",                                  LightBlue,    kNoTabIndex, kStatic},
  WidgetRow{"Command1", PushButton,  10680,  6480, 2895, 1095, u"Calcola dimensioni zendaro",        LightBlue,    30, Control::Command1},
  WidgetRow{"Option3",  OptionButton, 6480,  2880, 2655,  375, u"risoluzione in pixel",              Plain,        12, Control::Option3},
  WidgetRow{"Option1",  OptionButton, 6480,  3840, 4695,  495, u"16:9 = b/a = 1,7777 es: 1920x1080", Plain,        11, Control::Option1},
  WidgetRow{"Text3",    TextBox,     11880,  3240, 2055,  375, u"",                                  RightAligned,  5, Control::Text3},
  WidgetRow{"Text2",    TextBox,     11880,  2520, 2055,  375, u"",                                  RightAligned,  4, Control::Text2},
  WidgetRow{"Text1",    TextBox,     10320,  1200, 2055,  375, u"",                                  RightAligned,  3, Control::Text1},
  WidgetRow{"Label25",  Label,        6480,  1800, 2535,  375, u"Formato immagine:",                 Plain,        29, kStatic},
  WidgetRow{"Label24",  Label,        6000,  7440,  615,  375, u"b/a",                               Plain,        28, kStatic},
  WidgetRow{"Label23",  ResultBox,    6720,  7440, 2295,  375, u"",                                  RightAligned, 27, Control::Label23},
  WidgetRow{"Label22",  Label,        4560,  6840, 1575,  375, u"altezza pixel",                     Plain,        26, Control::Label22},
  WidgetRow{"Label21",  Label,        4560,  6240, 1935,  375, u"larghezza pixel",                   Plain,        25, Control::Label21},
  WidgetRow{"Label20",  Label,        9240,  6840,  855,  375, u"[mm]",                              Plain,        24, Control::Label20},
  WidgetRow{"Label19",  Label,        9240,  6360,  855,  255, u"[mm]",                              Plain,        23, Control::Label19},
  WidgetRow{"Label18",  ResultBox,    6720,  6840, 2295,  375, u"",                                  RightAligned, 22, Control::Label18},
  WidgetRow{"Label17",  ResultBox,    6720,  6240, 2295,  375, u"",                                  RightAligned, 21, Control::Label17},
  WidgetRow{"Label16",  Label,        3000,  6840,  495,  495, u"[cm]",                              Plain,        20, kStatic},
  WidgetRow{"Label15",  Label,        3000,  6240,  495,  375, u"[cm]",                              Plain,        19, kStatic},
  WidgetRow{"Label14",  Label,         120,  6840,  375,  375, u"a",                                 RightAligned, 18, kStatic},
  WidgetRow{"Label13",  Label,         240,  6240,  255,  375, u"b",                                 RightAligned, 17, kStatic},
  WidgetRow{"Label12",  ResultBox,     600,  6840, 2295,  375, u"",                                  RightAligned, 16, Control::Label12},
  WidgetRow{"Label11",  ResultBox,     600,  6240, 2295,  375, u"",                                  RightAligned, 15, Control::Label11},
  WidgetRow{"Label10",  Label,        4440,  5640, 1215,  375, u"Risultati:",                        Plain,        14, kStatic},
  WidgetRow{"Label9",   Label,        2760,   240, 1335,  255, u"Zendaro",                           Plain,        13, kStatic},
  WidgetRow{"Label8",   Label,        6360,   120,  735,  375, u"Dati:",                             Plain,        10, kStatic},
  WidgetRow{"Label7",   Label,       12480,  1200,  375,  375, u"[\"] ",                             Plain,         9, kStatic},
  WidgetRow{"Label6",   Label,        9600,  3240, 1695,  375, u"pixel verticali",                   Plain,         8, Control::Label6},
  WidgetRow{"Label5",   Label,        9600,  2520, 1935,  375, u"pixel orizzontali",                 Plain,         7, Control::Label5},
  WidgetRow{"Label4",   Label,        6360,  1200, 3855,  375, u"dimensione  zendaro c in pollici",  RightAligned,  6, kStatic},
  WidgetRow{"Label3",   Label,        3240,  1680,  255,  255, u"c",                                 LightBlue,     2, kStatic},
  WidgetRow{"Label2",   Label,        3120,  3720,  255,  255, u"b",                                 Plain,         1, kStatic},
  WidgetRow{"Label1",   Label,         120,  1800,  255,  255, u"a",                                 Plain,         0, kStatic},
};

// Line1 is the diagonal of Shape1: it runs from pixel (32, 40) to (400, 240), and the rectangle,
// 369 by 201 pixels from (32, 40), has its last pixel there too. Line2 to Line4 form a bracket and
// must share their corner points, (624, 160) and (624, 248), for the strokes to join. They have
// controls so that the model can show and hide them.
constexpr std::array kLines = {
//  name            x1    y1    x2    y2   stroke ground     control
  LineRow{"Line1",  480,  600, 6000, 3600, 1,     LightBlue, kStatic},
  LineRow{"Line2", 9360, 2400, 9360, 3720, 3,     Plain,     Control::Line2},
  LineRow{"Line3", 9360, 2400, 9600, 2400, 3,     Plain,     Control::Line3},
  LineRow{"Line4", 9360, 3720, 9600, 3720, 3,     Plain,     Control::Line4},
};
// clang-format on

}  // namespace

// The window relies on more than the stacking order here. It needs a Rectangle row, since it
// lowers that widget through a pointer that starts null. Widgets that take focus need distinct tab
// indexes, because equal ones would be ordered by pointer value; Tab goes from Text1 (3) through
// Text2, Text3 and the options to Command1 (30).
std::span<const WidgetRow> WidgetRows() {
  return kWidgets;
}

// Both tables have static storage, so the spans and the names and texts in them stay valid for the
// whole run.
std::span<const LineRow> LineRows() {
  return kLines;
}

}  // namespace zendaro
