/*
 * Checks the state the form works on: entry texts, the selected option, visibility and captions,
 * all without a window. Most tests start from a fresh model, change it through its setters and
 * read it back, looking also at what must stay the same. The last one attaches a RecordingObserver
 * to see which setters report a change to the view and in what order.
 */
#include <gtest/gtest.h>

#include "control.h"
#include "form1_model.h"
#include "recording_observer.h"

namespace zendaro {
namespace {

constexpr Control kEveryControl[] = {
    Control::Text1,    Control::Text2,   Control::Text3,   Control::Option3, Control::Option1,
    Control::Command1, Control::Label5,  Control::Label6,  Control::Line2,   Control::Line3,
    Control::Line4,    Control::Label11, Control::Label12, Control::Label17, Control::Label18,
    Control::Label19,  Control::Label20, Control::Label21, Control::Label22, Control::Label23,
};
// A list of another length than kControlCount does not compile, so the loops below cannot quietly
// fall behind the count.
static_assert(std::size(kEveryControl) == kControlCount);

TEST(Form1ModelTest, StartsInPixelModeWithTheInitialEntriesEverythingShownAndNoResults) {
  const Form1Model model;
  EXPECT_EQ(model.Text(Control::Text1), u"15.6");
  EXPECT_EQ(model.Text(Control::Text2), u"1366");
  EXPECT_EQ(model.Text(Control::Text3), u"768");
  EXPECT_TRUE(model.Value(Control::Option3));
  EXPECT_FALSE(model.Value(Control::Option1));
  for (Control control : kEveryControl) {
    EXPECT_TRUE(model.Visible(control)) << static_cast<int>(control);
  }
  for (Control resultBox : kResultBoxes) {
    EXPECT_TRUE(model.Caption(resultBox).empty()) << static_cast<int>(resultBox);
  }
}

TEST(Form1ModelTest, SelectingOneOptionDeselectsTheOther) {
  Form1Model model;
  // The sequence also selects each option while it is already selected, which must leave it on and
  // the other off.
  const Control sequence[] = {Control::Option1, Control::Option1, Control::Option3,
                              Control::Option1, Control::Option3, Control::Option3};
  for (Control option : sequence) {
    model.Select(option);
    EXPECT_EQ(model.Value(Control::Option1), option == Control::Option1);
    EXPECT_EQ(model.Value(Control::Option3), option == Control::Option3);
  }
}

// Form1 hides the pixel boxes at 16:9 and counts on finding the typed values there when they come
// back.
TEST(Form1ModelTest, HiddenTextBoxKeepsItsText) {
  Form1Model model;
  model.SetText(Control::Text2, u"1920");
  model.SetVisible(Control::Text2, false);
  EXPECT_EQ(model.Text(Control::Text2), u"1920");
  model.SetVisible(Control::Text2, true);
  EXPECT_EQ(model.Text(Control::Text2), u"1920");
}

TEST(Form1ModelTest, SettingTheVisibilityItAlreadyHasChangesNothing) {
  Form1Model model;
  model.SetVisible(Control::Label17, true);
  EXPECT_TRUE(model.Visible(Control::Label17));
  model.SetVisible(Control::Line2, false);
  model.SetVisible(Control::Line2, false);
  EXPECT_FALSE(model.Visible(Control::Line2));
  // Looks at the other controls too: hiding one must not touch another.
  for (Control control : kEveryControl) {
    EXPECT_EQ(model.Visible(control), control != Control::Line2) << static_cast<int>(control);
  }
}

// Setting the visibility a control already has is still reported, so the repeated call gives a
// second event. SetText and Select report nothing, which leaves three events from five calls.
TEST(Form1ModelTest, TellsTheObserverOfEveryCaptionAndVisibilitySet) {
  Form1Model model;
  RecordingObserver observer;
  model.SetObserver(&observer);
  model.SetCaption(Control::Label23, u"1.77778");
  model.SetVisible(Control::Text3, false);
  model.SetVisible(Control::Text3, false);
  model.SetText(Control::Text1, u"17");
  model.Select(Control::Option1);
  EXPECT_EQ(observer.events, (std::vector{ViewEvent::Caption(Control::Label23, u"1.77778"),
                                          ViewEvent::Visible(Control::Text3, false),
                                          ViewEvent::Visible(Control::Text3, false)}));
  // A null observer ends the reporting, so the caption set next must leave the count at three.
  model.SetObserver(nullptr);
  model.SetCaption(Control::Label23, u"");
  EXPECT_EQ(observer.events.size(), 3u);
}

}  // namespace
}  // namespace zendaro
