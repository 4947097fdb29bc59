/*
 * Runs the form's click handlers without a window and checks the figures, messages and view
 * changes that follow. Entries go into the model with Enter, a handler reads them, and the results
 * come back as captions in the model and as numbers in the shared Module1. A recording message box
 * and a recording observer keep what a user would have seen, in order. Choosing a mode takes two
 * steps, first the selection in the model and then the handler, and Choose keeps them in that
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "control_groups.h"
#include "expected_messages.h"
#include "form1.h"
#include "form1_model.h"
#include "headless_program.h"
#include "model_snapshot.h"
#include "module1.h"
#include "recording_message_box.h"
#include "recording_observer.h"

namespace zendaro {
namespace {

using expected::kOutOfRange;
using expected::kZeroH;
using expected::kZeroV;
// The message tables are indexed by entry, in the order the form checks them: 0 for Text1, 1 for
// Text2, 2 for Text3.
const std::u16string& kText1Missing = expected::kMissing[0];
const std::u16string& kText1Invalid = expected::kInvalid[0];
const std::u16string& kText2Missing = expected::kMissing[1];
const std::u16string& kText2Invalid = expected::kInvalid[1];
const std::u16string& kText3Missing = expected::kMissing[2];
const std::u16string& kText3Invalid = expected::kInvalid[2];

enum class Mode { Pixels, Widescreen };

// The five result boxes in the order Label11, Label12, Label17, Label18, Label23.
using Results = std::array<std::u16string, 5>;

// A click that must stop with exactly one message and change nothing the window or the results
// show.
struct RejectedCase {
  Mode mode;
  std::u16string diagonal;
  std::u16string pixelsH;
  std::u16string pixelsV;
  std::u16string message;
};

class Form1Test : public testing::Test {
 protected:
  // Attached once the program is built, so the events hold only what a test's own calls cause, and
  // the order tests can compare the whole list.
  Form1Test() { model.SetObserver(&observer); }

  // As the window does it: the selection moves first, then the handler runs.
  void Choose(Mode mode) {
    if (mode == Mode::Widescreen) {
      model.Select(Control::Option1);
      form.Option1_Click();
    } else {
      model.Select(Control::Option3);
      form.Option3_Click();
    }
  }

  void Enter(const std::u16string& diagonal, const std::u16string& pixelsH,
             const std::u16string& pixelsV) {
    model.SetText(Control::Text1, diagonal);
    model.SetText(Control::Text2, pixelsH);
    model.SetText(Control::Text3, pixelsV);
  }

  // The order must match that of Results, since the expected rows are compared position by
  // position.
  Results Shown() const {
    return {model.Caption(Control::Label11), model.Caption(Control::Label12),
            model.Caption(Control::Label17), model.Caption(Control::Label18),
            model.Caption(Control::Label23)};
  }

  // Not the opposite of NoneVisible: a group with one control hidden fails both. The walk test
  // checks both, so that a group shown by halves is noticed.
  bool AllVisible(auto group) const {
    return std::all_of(group.begin(), group.end(), [&](Control c) { return model.Visible(c); });
  }
  bool NoneVisible(auto group) const {
    return std::none_of(group.begin(), group.end(), [&](Control c) { return model.Visible(c); });
  }

  Snapshot Take() const { return TakeSnapshot(model, module); }

  // After a good click in the case's mode, the case's click must show its one message and change
  // nothing that the window or the shared state's figures show.
  void ExpectRefused(const RejectedCase& c);

  // Must stay above the references below, which bind to its members. Its separator is a point, so
  // the expected captions read "34.54"; the test with a comma builds a form of its own.
  HeadlessProgram program{u"."};
  RecordingMessageBox& box = program.box;
  Module1& module = program.module;
  Form1Model& model = program.model;
  Form1& form = program.form;
  RecordingObserver observer;
};

struct ResultCase {
  std::u16string diagonal;
  std::u16string pixelsH;
  std::u16string pixelsV;
  Results expected;
};

// For the first row the diagonal is 15.6 × 2.54 = 39.624 cm and the ratio 1366 / 768 = 1.77865.
// The height is 39.624 / √(1.77865² + 1) = 19.42 cm, the width 19.42 × 1.77865 = 34.54 cm, and a
// pixel 345.4 mm / 1366 = 0.25 mm. Signs carry through: a negative diagonal turns both sides and
// both pixel sizes negative, while a negative horizontal count turns only the width and the ratio,
// as the pixel width divides one negative by another.
TEST_F(Form1Test, ComputesFromThePixelCounts) {
  const ResultCase cases[] = {
      {u"15.6", u"1366", u"768", {u"34.54", u"19.42", u"0.25", u"0.25", u"1.77865"}},
      {u"15.6", u"1920", u"1080", {u"34.54", u"19.43", u"0.18", u"0.18", u"1.77778"}},
      {u"15.6", u"1024", u"768", {u"31.70", u"23.77", u"0.31", u"0.31", u"1.33333"}},
      {u"15.6", u"1280", u"1024", {u"30.94", u"24.75", u"0.24", u"0.24", u"1.25000"}},
      {u"0", u"1366", u"768", {u"0.00", u"0.00", u"0.00", u"0.00", u"1.77865"}},
      {u"-15.6", u"1366", u"768", {u"-34.54", u"-19.42", u"-0.25", u"-0.25", u"1.77865"}},
      {u"27", u"2560", u"1440", {u"59.77", u"33.62", u"0.23", u"0.23", u"1.77778"}},
      {u"15.6", u"-1366", u"768", {u"-34.54", u"19.42", u"0.25", u"0.25", u"-1.77865"}},
  };
  for (const ResultCase& c : cases) {
    Enter(c.diagonal, c.pixelsH, c.pixelsV);
    form.Command1_Click();
    EXPECT_EQ(Shown(), c.expected) << testing::PrintToString(c.diagonal);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_EQ(module.EntryRejected, 0);
  }
}

// An empty text, "abc", "0" and "1e400" would each be refused as a pixel count in pixel mode. Here
// they must neither raise a message nor alter a figure.
TEST_F(Form1Test, ComputesAtSixteenByNineWithoutReadingThePixelCounts) {
  Choose(Mode::Widescreen);
  const ResultCase cases[] = {
      {u"15.6", u"1366", u"768", {u"34.54", u"19.43", u"", u"", u"1.77778"}},
      {u"15.6", u"", u"abc", {u"34.54", u"19.43", u"", u"", u"1.77778"}},
      {u"24", u"0", u"1e400", {u"53.13", u"29.89", u"", u"", u"1.77778"}},
  };
  for (const ResultCase& c : cases) {
    Enter(c.diagonal, c.pixelsH, c.pixelsV);
    form.Command1_Click();
    EXPECT_EQ(Shown(), c.expected) << testing::PrintToString(c.diagonal);
    EXPECT_TRUE(box.shown.empty());
    EXPECT_TRUE(NoneVisible(kPixelInputGroup));
    EXPECT_TRUE(NoneVisible(kPixelSizeGroup));
  }
}

// Each pair computes the plain number first and then the odd text, and the two must show the same:
// "1.2.3" counts as 1.2, and a lone "e" is accepted as 0.
TEST_F(Form1Test, ReadsTheDiagonalLikeTheLeadingNumberOfItsText) {
  for (const auto& [text, same] : {std::pair{u"1.2.3", u"1.2"}, std::pair{u"5E-1", u"0.5"},
                                   std::pair{u"12-3", u"12"}, std::pair{u"e", u"0"}}) {
    for (Mode mode : {Mode::Pixels, Mode::Widescreen}) {
      Choose(mode);
      Enter(same, u"1366", u"768");
      form.Command1_Click();
      const Results expected = Shown();
      // Choosing the mode again clears the sides and the ratio, so a refused second entry would
      // leave them empty and fail, not pass on the captions of the first compute.
      Choose(mode);
      Enter(text, u"1366", u"768");
      form.Command1_Click();
      EXPECT_EQ(Shown(), expected) << testing::PrintToString(std::u16string(text));
    }
  }
}

TEST_F(Form1Test, ShowsTheGivenDecimalSeparator) {
  // A second form on the same model and shared state. The separator affects the captions only: the
  // diagonal it reads is still typed "15.6", with a point.
  Form1 italian(model, module, u",");
  italian.Command1_Click();
  EXPECT_EQ(Shown(), (Results{u"34,54", u"19,42", u"0,25", u"0,25", u"1,77865"}));
}

TEST_F(Form1Test, KeepsTheFiguresOfTheLastComputationInTheSharedState) {
  form.Command1_Click();
  EXPECT_DOUBLE_EQ(module.PixelsH, 1366);
  EXPECT_DOUBLE_EQ(module.PixelsV, 768);
  EXPECT_DOUBLE_EQ(module.RatioBA, 1366.0 / 768.0);
  EXPECT_DOUBLE_EQ(module.DiagonalCm, 15.6 * 2.54);
  const double ratio = 1366.0 / 768.0;
  EXPECT_DOUBLE_EQ(module.SideA, 15.6 * 2.54 / std::sqrt(ratio * ratio + 1));
  EXPECT_DOUBLE_EQ(module.SideB, module.SideA * ratio);
  EXPECT_EQ(module.EntryText, u"768");  // the last entry checked

  // 16:9 leaves the pixel counts as the pixel computation set them.
  Choose(Mode::Widescreen);
  // 640 and 480 differ from the counts kept from the first compute, so reading them by mistake
  // would show in PixelsH and PixelsV. The last entry checked is now the diagonal, hence EntryText
  // "10".
  Enter(u"10", u"640", u"480");
  form.Command1_Click();
  EXPECT_EQ(module.PixelsH, 1366);
  EXPECT_EQ(module.PixelsV, 768);
  EXPECT_EQ(module.RatioBA, 16.0 / 9.0);
  EXPECT_EQ(module.DiagonalCm, 25.4);
  EXPECT_EQ(module.EntryText, u"10");
}

// Everything is visible from the start, yet the compute sets all thirteen controls again before
// the captions, and the model reports each one.
TEST_F(Form1Test, ShowsAndSetsInTheirOrderAfterThePixelComputation) {
  form.Command1_Click();
  std::vector<ViewEvent> expected;
  for (Control c :
       {Control::Label5, Control::Label6, Control::Label17, Control::Label18, Control::Label19,
        Control::Label20, Control::Label21, Control::Label22, Control::Text2, Control::Text3,
        Control::Line2, Control::Line3, Control::Line4}) {
    expected.push_back(ViewEvent::Visible(c, true));
  }
  expected.push_back(ViewEvent::Caption(Control::Label11, u"34.54"));
  expected.push_back(ViewEvent::Caption(Control::Label12, u"19.42"));
  expected.push_back(ViewEvent::Caption(Control::Label17, u"0.25"));
  expected.push_back(ViewEvent::Caption(Control::Label18, u"0.25"));
  expected.push_back(ViewEvent::Caption(Control::Label23, u"1.77865"));
  EXPECT_EQ(observer.events, expected);
}

TEST_F(Form1Test, HidesAndSetsInTheirOrderAfterTheSixteenByNineComputation) {
  // Selects without running Option1_Click, so the compute has to go by the selected option and
  // hide the pixel controls itself. Label17 and Label18 are hidden but get no caption.
  model.Select(Control::Option1);
  form.Command1_Click();
  std::vector<ViewEvent> expected;
  for (Control c :
       {Control::Line2, Control::Line3, Control::Line4, Control::Label5, Control::Label6,
        Control::Text2, Control::Text3, Control::Label17, Control::Label18, Control::Label19,
        Control::Label20, Control::Label21, Control::Label22}) {
    expected.push_back(ViewEvent::Visible(c, false));
  }
  expected.push_back(ViewEvent::Caption(Control::Label11, u"34.54"));
  expected.push_back(ViewEvent::Caption(Control::Label12, u"19.43"));
  expected.push_back(ViewEvent::Caption(Control::Label23, u"1.77778"));
  EXPECT_EQ(observer.events, expected);
}

// The two handlers are not mirror images. Option1_Click empties five captions, Option3_Click only
// three, leaving the text of Label17 and Label18 alone. Neither changes the visibility of Label17
// to Label22; that waits for the next compute.
TEST_F(Form1Test, ModeHandlersWorkInTheirOrder) {
  form.Option1_Click();
  EXPECT_EQ(observer.events, (std::vector{
                                 ViewEvent::Visible(Control::Label5, false),
                                 ViewEvent::Visible(Control::Label6, false),
                                 ViewEvent::Caption(Control::Label11, u""),
                                 ViewEvent::Caption(Control::Label12, u""),
                                 ViewEvent::Caption(Control::Label17, u""),
                                 ViewEvent::Caption(Control::Label18, u""),
                                 ViewEvent::Caption(Control::Label23, u""),
                                 ViewEvent::Visible(Control::Text2, false),
                                 ViewEvent::Visible(Control::Text3, false),
                                 ViewEvent::Visible(Control::Line2, false),
                                 ViewEvent::Visible(Control::Line3, false),
                                 ViewEvent::Visible(Control::Line4, false),
                             }));
  observer.events.clear();
  form.Option3_Click();
  EXPECT_EQ(observer.events, (std::vector{
                                 ViewEvent::Caption(Control::Label11, u""),
                                 ViewEvent::Caption(Control::Label12, u""),
                                 ViewEvent::Caption(Control::Label23, u""),
                                 ViewEvent::Visible(Control::Label5, true),
                                 ViewEvent::Visible(Control::Label6, true),
                                 ViewEvent::Visible(Control::Text2, true),
                                 ViewEvent::Visible(Control::Text3, true),
                                 ViewEvent::Visible(Control::Line2, true),
                                 ViewEvent::Visible(Control::Line3, true),
                                 ViewEvent::Visible(Control::Line4, true),
                             }));
}

// One step of a walk through the window's states, and what the window shows after it.
struct Step {
  const char* action;  // "compute", "16:9" or "pixels"
  bool pixelInputShown;
  bool pixelSizeShown;
  Results shown;
};

TEST_F(Form1Test, MovesBetweenStatesAsTheClicksCome) {
  const Results pixel = {u"34.54", u"19.42", u"0.25", u"0.25", u"1.77865"};
  // The pixel sizes lag behind the mode. Choosing "pixels" after a pixel compute clears the sides
  // but keeps both "0.25", and choosing "16:9" then empties them while their group stays visible.
  // After a 16:9 compute, "pixels" brings back the inputs, but the size group stays hidden until
  // the next compute. An empty {} stands for five empty captions.
  const Step walk[] = {
      {"compute", true, true, pixel},
      {"16:9", false, true, {}},
      {"16:9", false, true, {}},
      {"compute", false, false, {u"34.54", u"19.43", u"", u"", u"1.77778"}},
      {"pixels", true, false, {u"", u"", u"", u"", u""}},
      {"compute", true, true, pixel},
      {"pixels", true, true, {u"", u"", u"0.25", u"0.25", u""}},
      {"16:9", false, true, {}},
      {"pixels", true, true, {}},
      {"16:9", false, true, {}},
      {"compute", false, false, {u"34.54", u"19.43", u"", u"", u"1.77778"}},
      {"compute", false, false, {u"34.54", u"19.43", u"", u"", u"1.77778"}},
      {"pixels", true, false, {}},
      {"pixels", true, false, {}},
  };
  for (const Step& step : walk) {
    // A std::string, because comparing two const char* with == would compare addresses.
    const std::string action = step.action;
    if (action == "compute") {
      form.Command1_Click();
    } else {
      Choose(action == "16:9" ? Mode::Widescreen : Mode::Pixels);
    }
    SCOPED_TRACE(testing::Message() << "after " << action << " #" << (&step - walk));
    EXPECT_EQ(AllVisible(kPixelInputGroup), step.pixelInputShown);
    EXPECT_EQ(NoneVisible(kPixelInputGroup), !step.pixelInputShown);
    EXPECT_EQ(AllVisible(kPixelSizeGroup), step.pixelSizeShown);
    EXPECT_EQ(NoneVisible(kPixelSizeGroup), !step.pixelSizeShown);
    EXPECT_EQ(Shown(), step.shown);
  }
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(Form1Test, TypedPixelCountsSurviveATripThroughSixteenByNine) {
  Enter(u"21.5", u"1920", u"1080");
  Choose(Mode::Widescreen);
  form.Command1_Click();
  Choose(Mode::Pixels);
  EXPECT_EQ(model.Text(Control::Text2), u"1920");
  EXPECT_EQ(model.Text(Control::Text3), u"1080");
  form.Command1_Click();
  EXPECT_EQ(Shown(), (Results{u"47.60", u"26.77", u"0.25", u"0.25", u"1.77778"}));
}

// The good click first gives the window figures that a refused click could spoil. The snapshot has
// to leave out the entry texts, as these change between the two Take calls.
void Form1Test::ExpectRefused(const RejectedCase& c) {
  SCOPED_TRACE(testing::PrintToString(c.diagonal + u", " + c.pixelsH + u" x " + c.pixelsV));
  Choose(c.mode);
  Enter(u"15.6", u"1366", u"768");
  form.Command1_Click();
  const Snapshot before = Take();
  box.shown.clear();
  observer.events.clear();
  Enter(c.diagonal, c.pixelsH, c.pixelsV);
  form.Command1_Click();
  EXPECT_EQ(box.shown, std::vector{c.message});
  EXPECT_EQ(module.EntryRejected, 1);
  EXPECT_EQ(Take(), before);
  // Stricter than the snapshot: even setting a caption or visibility to the value it already has
  // would be recorded here.
  EXPECT_TRUE(observer.events.empty());
}

// Entries are checked in the order Text1, Text2, Text3, and the first bad one ends the click, so
// the row with three bad entries gives one message, for the diagonal. Spaces before or after a
// number and a decimal comma make it invalid. At 16:9 only the diagonal can be refused.
TEST_F(Form1Test, StopsAtTheFirstBadEntryWithItsMessageAndChangesNothing) {
  const RejectedCase cases[] = {
      {Mode::Pixels, u"", u"", u"", kText1Missing},
      {Mode::Pixels, u"", u"abc", u"x", kText1Missing},
      {Mode::Pixels, u"15,6", u"", u"", kText1Invalid},
      {Mode::Pixels, u" 15.6", u"1366", u"768", kText1Invalid},
      {Mode::Pixels, u"15.6", u"", u"", kText2Missing},
      {Mode::Pixels, u"15.6", u"1366 ", u"", kText2Invalid},
      {Mode::Pixels, u"15.6", u"1366", u"", kText3Missing},
      {Mode::Pixels, u"15.6", u"1366", u"768px", kText3Invalid},
      {Mode::Widescreen, u"", u"", u"", kText1Missing},
      {Mode::Widescreen, u"abc", u"1366", u"768", kText1Invalid},
  };
  for (const RejectedCase& c : cases) {
    ExpectRefused(c);
  }
}

// Zero is judged by the value read, not the text: "e5" and "-" read as 0, and 1e-400 is too small
// for a double and becomes 0. With both counts zero the horizontal one is reported. The last row
// shows that a zero count is reported ahead of a diagonal out of range.
TEST_F(Form1Test, RefusesPixelCountsOfZeroInsteadOfDividingByThem) {
  const RejectedCase cases[] = {
      {Mode::Pixels, u"15.6", u"0", u"768", kZeroH},
      {Mode::Pixels, u"15.6", u"-0", u"0", kZeroH},
      {Mode::Pixels, u"15.6", u"e5", u"768", kZeroH},
      {Mode::Pixels, u"15.6", u"1e-400", u"768", kZeroH},
      {Mode::Pixels, u"15.6", u"1366", u"0", kZeroV},
      {Mode::Pixels, u"15.6", u"1366", u"0.000e9", kZeroV},
      {Mode::Pixels, u"15.6", u"1366", u"-", kZeroV},
      {Mode::Pixels, u"1e400", u"1366", u"0", kZeroV},
  };
  for (const RejectedCase& c : cases) {
    ExpectRefused(c);
  }
}

// A double ends near 1.8e308, and a figure on the way to the result can pass that when the entries
// do not: 1e308 × 2.54 is 2.54e308, 1366 / 1e-320 is about 1.4e323, and 1e200 squared is 1e400.
// With both counts at 1e-310 the ratio is a plain 1, but dividing the sides by such counts
// overflows.
TEST_F(Form1Test, RefusesFiguresBeyondTheRangeOfADouble) {
  const RejectedCase cases[] = {
      {Mode::Pixels, u"1e400", u"1366", u"768", kOutOfRange},
      {Mode::Pixels, u"-1e400", u"1366", u"768", kOutOfRange},
      {Mode::Pixels, u"1e308", u"1366", u"768", kOutOfRange},  // times 2.54
      {Mode::Pixels, u"15.6", u"1e400", u"768", kOutOfRange},
      {Mode::Pixels, u"15.6", u"1e400", u"1e400", kOutOfRange},
      {Mode::Pixels, u"15.6", u"1366", u"1e-320", kOutOfRange},    // infinite ratio
      {Mode::Pixels, u"15.6", u"1e200", u"1", kOutOfRange},        // infinite square
      {Mode::Pixels, u"15.6", u"1e-310", u"1e-310", kOutOfRange},  // infinite pixel size
      {Mode::Widescreen, u"1e400", u"1366", u"768", kOutOfRange},
      {Mode::Widescreen, u"1e308", u"1366", u"768", kOutOfRange},
  };
  for (const RejectedCase& c : cases) {
    ExpectRefused(c);
  }
}

TEST_F(Form1Test, ComputesAtTheEdgesOfTheRangeThatStillFit) {
  // A tiny ratio squares to zero, which changes no figure shown.
  Enter(u"15.6", u"1e-200", u"1");
  form.Command1_Click();
  EXPECT_TRUE(box.shown.empty());
  // With the square gone to 0 the height is 39.624 / √1 = 39.62 cm. The width, 39.624e-200 cm,
  // shows as 0.00, yet divided by 1e-200 pixels it gives 39.624 cm again, the 396.24 mm shown.
  EXPECT_EQ(Shown(), (Results{u"0.00", u"39.62", u"396.24", u"396.24", u"0.00000"}));

  Enter(u"1e300", u"1", u"1");
  form.Command1_Click();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(Shown()[4], u"1.00000");
  // 1e300 × 2.54 / √2 is 1.79605e300. The caption has some three hundred digits, so only the
  // leading six are compared.
  EXPECT_EQ(Shown()[0].substr(0, 6), u"179605");
}

// 1 << 20 is 1,048,576 zeros after "10.", which must still read as 10 and give the width 22.14.
// The second click shows that the check reaches the very last character.
TEST_F(Form1Test, ChecksAMebibyteEntryInFull) {
  std::u16string diagonal = u"10." + std::u16string(1 << 20, u'0');
  Enter(diagonal, u"1366", u"768");
  form.Command1_Click();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(Shown()[0], u"22.14");

  diagonal.back() = u'O';  // a letter where a zero belongs, a mebibyte in
  Enter(diagonal, u"1366", u"768");
  form.Command1_Click();
  EXPECT_EQ(box.shown, std::vector{kText1Invalid});
}

}  // namespace
}  // namespace zendaro
