/*
 * Describes the main window as two constant tables, one of controls and one of lines, handed out
 * as read-only views. Shape1 has to stay the first row, or its fill would cover what is drawn on
 * it. Tab order runs apart from the row order: Text1, Text2 and Text3 carry 3, 4 and 5 although
 * their rows stand in reverse. Every coordinate and size is a multiple of 15, so Px drops no
 * remainder: Shape1 lands at 32, 40 and measures 369 by 201 pixels.
 */
#include "layout.h"

#include <array>

namespace zendaro {

namespace {

using enum WidgetKind;
using enum Align;
using enum Fill;
// For the control column: an empty optional, so the row has no Control value to be reached by. It
// says nothing about the names column: Label4 is static and still names Text1. Nor is every fixed
// caption static, as Label19 to Label22 show.
constexpr std::nullopt_t kStatic = std::nullopt;
// The same value as kStatic, for the names column. Both columns are filled by position and have
// the same type, so the compiler would accept them swapped.
constexpr std::nullopt_t kNone = std::nullopt;
// For the frame column, set on Shape1 and the five result boxes. The drawing column is a bool too,
// so only the differing words show a value put in the wrong one.
constexpr bool kFramed = true;
constexpr bool kBare = false;
// The letters a, b and c at the diagram have this although they are labels. The b and a beside the
// result boxes are kText, as there they tell which value follows.
constexpr bool kDrawing = true;
constexpr bool kText = false;

// clang-format off
constexpr std::array kWidgets = {
//          name        kind           left   top width height text                                 align  fill       frame    tab          control            names           drawing
  WidgetRow{"Shape1",   Rectangle,      480,  600, 5535, 3015, u"",                                  Left,  LightBlue, kFramed, kNoTabIndex, kStatic,           kNone,          kDrawing},
  WidgetRow{"Command1", PushButton,   10680, 6480, 2895, 1095, u"Calcola dimensioni zendaro",        Left,  LightBlue, kBare,            30, Control::Command1, kNone,          kText},
  WidgetRow{"Option3",  OptionButton,  6480, 2880, 2655,  375, u"risoluzione in pixel",              Left,  Face,      kBare,            12, Control::Option3,  kNone,          kText},
  WidgetRow{"Option1",  OptionButton,  6480, 3840, 4695,  495, u"16:9 = b/a = 1,7777 es: 1920x1080", Left,  Face,      kBare,            11, Control::Option1,  kNone,          kText},
  WidgetRow{"Text3",    TextBox,      11880, 3240, 2055,  375, u"",                                  Right, Face,      kBare,             5, Control::Text3,    kNone,          kText},
  WidgetRow{"Text2",    TextBox,      11880, 2520, 2055,  375, u"",                                  Right, Face,      kBare,             4, Control::Text2,    kNone,          kText},
  WidgetRow{"Text1",    TextBox,      10320, 1200, 2055,  375, u"",                                  Right, Face,      kBare,             3, Control::Text1,    kNone,          kText},
  WidgetRow{"Label25",  Label,         6480, 1800, 2535,  375, u"Formato immagine:",                 Left,  Face,      kBare,            29, kStatic,           kNone,          kText},
  WidgetRow{"Label24",  Label,         6000, 7440,  615,  375, u"b/a",                               Left,  Face,      kBare,            28, kStatic,           kNone,          kText},
  WidgetRow{"Label23",  ResultBox,     6720, 7440, 2295,  375, u"",                                  Right, Result,    kFramed,          27, Control::Label23,  kNone,          kText},
  WidgetRow{"Label22",  Label,         4560, 6840, 1575,  375, u"altezza pixel",                     Left,  Face,      kBare,            26, Control::Label22,  kNone,          kText},
  WidgetRow{"Label21",  Label,         4560, 6240, 1935,  375, u"larghezza pixel",                   Left,  Face,      kBare,            25, Control::Label21,  kNone,          kText},
  WidgetRow{"Label20",  Label,         9240, 6840,  855,  375, u"[mm]",                              Left,  Face,      kBare,            24, Control::Label20,  kNone,          kText},
  WidgetRow{"Label19",  Label,         9240, 6360,  855,  255, u"[mm]",                              Left,  Face,      kBare,            23, Control::Label19,  kNone,          kText},
  WidgetRow{"Label18",  ResultBox,     6720, 6840, 2295,  375, u"",                                  Right, Result,    kFramed,          22, Control::Label18,  kNone,          kText},
  WidgetRow{"Label17",  ResultBox,     6720, 6240, 2295,  375, u"",                                  Right, Result,    kFramed,          21, Control::Label17,  kNone,          kText},
  WidgetRow{"Label16",  Label,         3000, 6840,  495,  495, u"[cm]",                              Left,  Face,      kBare,            20, kStatic,           kNone,          kText},
  WidgetRow{"Label15",  Label,         3000, 6240,  495,  375, u"[cm]",                              Left,  Face,      kBare,            19, kStatic,           kNone,          kText},
  WidgetRow{"Label14",  Label,          120, 6840,  375,  375, u"a",                                 Right, Face,      kBare,            18, kStatic,           kNone,          kText},
  WidgetRow{"Label13",  Label,          240, 6240,  255,  375, u"b",                                 Right, Face,      kBare,            17, kStatic,           kNone,          kText},
  WidgetRow{"Label12",  ResultBox,      600, 6840, 2295,  375, u"",                                  Right, Result,    kFramed,          16, Control::Label12,  kNone,          kText},
  WidgetRow{"Label11",  ResultBox,      600, 6240, 2295,  375, u"",                                  Right, Result,    kFramed,          15, Control::Label11,  kNone,          kText},
  WidgetRow{"Label10",  Label,         4440, 5640, 1215,  375, u"Risultati:",                        Left,  Face,      kBare,            14, kStatic,           kNone,          kText},
  WidgetRow{"Label9",   Label,         2760,  240, 1335,  255, u"Zendaro",                           Left,  Face,      kBare,            13, kStatic,           kNone,          kText},
  WidgetRow{"Label8",   Label,         6360,  120,  735,  375, u"Dati:",                             Left,  Face,      kBare,            10, kStatic,           kNone,          kText},
  WidgetRow{"Label7",   Label,        12480, 1200,  375,  375, u"[\"] ",                             Left,  Face,      kBare,             9, kStatic,           kNone,          kText},
  WidgetRow{"Label6",   Label,         9600, 3240, 1695,  375, u"pixel verticali",                   Left,  Face,      kBare,             8, Control::Label6,   Control::Text3, kText},
  WidgetRow{"Label5",   Label,         9600, 2520, 1935,  375, u"pixel orizzontali",                 Left,  Face,      kBare,             7, Control::Label5,   Control::Text2, kText},
  WidgetRow{"Label4",   Label,         6360, 1200, 3855,  375, u"dimensione  zendaro c in pollici",  Right, Face,      kBare,             6, kStatic,           Control::Text1, kText},
  WidgetRow{"Label3",   Label,         3240, 1680,  255,  255, u"c",                                 Left,  LightBlue, kBare,             2, kStatic,           kNone,          kDrawing},
  WidgetRow{"Label2",   Label,         3120, 3720,  255,  255, u"b",                                 Left,  Face,      kBare,             1, kStatic,           kNone,          kDrawing},
  WidgetRow{"Label1",   Label,          120, 1800,  255,  255, u"a",                                 Left,  Face,      kBare,             0, kStatic,           kNone,          kDrawing},
};

// Line1 is the rectangle's diagonal and ends on its last pixel, not past it: Shape1 covers pixels
// 32 to 400 across and 40 to 240 down, and the line runs from 32, 40 to 400, 240. A change to
// Shape1 needs new ends here. The other three form the bracket beside Label5 and Label6 and share
// the corners 9360, 2400 and 9360, 3720, so they have to move together.
constexpr std::array kLines = {
//        name      x1     y1   x2    y2 stroke ground  control
  LineRow{"Line1",  480,  600, 6000, 3600, 1, LightBlue, kStatic},
  LineRow{"Line2", 9360, 2400, 9360, 3720, 3, Face,      Control::Line2},
  LineRow{"Line3", 9360, 2400, 9600, 2400, 3, Face,      Control::Line3},
  LineRow{"Line4", 9360, 3720, 9600, 3720, 3, Face,      Control::Line4},
};
// clang-format on

}  // namespace

// The view stays valid for the whole run, as the table has static storage; placed widgets can
// therefore go on reading their row's kind and fill after the window is built.
std::span<const WidgetRow> WidgetRows() {
  return kWidgets;
}

// Lasts as long as the controls' table. The size comes from the array, so an added line needs no
// count changed.
std::span<const LineRow> LineRows() {
  return kLines;
}

}  // namespace zendaro
