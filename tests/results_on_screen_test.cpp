/*
 * Checks which computes the model keeps as the one on screen and the one before, and when it tells
 * its observer of a change. Each sequence of clicks runs on a program without a window, and
 * records are recognised by their diagonals. A refused compute must leave both the records and the
 * observer untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form1_model.h"
#include "headless_program.h"

namespace zendaro {
namespace {

// Turns a missing record into nullopt, so that "no compute" can be compared like a value and a
// null pointer is not followed.
std::optional<double> Diagonal(const ComputeRecord* record) {
  return record != nullptr ? std::optional(record->figures.diagonalInches) : std::nullopt;
}

// Which computes the record holds after a sequence of clicks, by their diagonals.
TEST(ResultsOnScreenTest, HoldsTheComputeOnScreenAndTheOneBefore) {
  struct Case {
    const char* name;
    std::function<void(HeadlessProgram&)> clicks;
    std::optional<double> shown;
    std::optional<double> earlier;
  };
  const Case cases[] = {
      {"nothing computed", [](HeadlessProgram&) {}, std::nullopt, std::nullopt},
      {"one compute", [](HeadlessProgram& t) { t.Compute(u"27", u"2560", u"1440"); }, 27,
       std::nullopt},
      {"two computes",
       [](HeadlessProgram& t) {
         t.Compute(u"27", u"2560", u"1440");
         t.Compute(u"32", u"3840", u"2160");
       },
       32, 27},
      {"a refused compute changes nothing",
       [](HeadlessProgram& t) {
         t.Compute(u"27", u"2560", u"1440");
         t.Compute(u"", u"3840", u"2160");
       },
       27, std::nullopt},
      {"a mode change takes them off the screen",
       [](HeadlessProgram& t) {
         t.Compute(u"27", u"2560", u"1440");
         t.Widescreen();
       },
       std::nullopt, std::nullopt},
      {"the compute before a mode change stays the one before",
       [](HeadlessProgram& t) {
         t.Compute(u"27", u"2560", u"1440");
         t.Widescreen();
         t.Compute(u"15.6", u"", u"");
       },
       15.6, 27},
  };
  for (const Case& c : cases) {
    // A new program for each row, since the records build up from one click to the next.
    HeadlessProgram fresh(u",");
    c.clicks(fresh);
    EXPECT_EQ(Diagonal(fresh.model.Results().Shown()), c.shown) << c.name;
    // Earlier() is compared only while a compute is shown; the rows that show none leave its
    // answer open.
    if (c.shown) {
      EXPECT_EQ(Diagonal(fresh.model.Results().Earlier()), c.earlier) << c.name;
    }
  }
}

// What a view is told, in order.
class OrderObserver : public Form1Observer {
 public:
  // The three callbacks write to one list, which keeps their order relative to each other. Which
  // control changed, and to what, does not matter here.
  void CaptionSet(Control, const std::u16string&) override { told.push_back("caption"); }
  void VisibleSet(Control, bool) override { told.push_back("visibility"); }
  void ResultsChanged() override { told.push_back("results"); }

  std::vector<std::string> told;
};

// A view that reads the model on ResultsChanged() must find the captions finished, so that call
// has to come last, and once per click, for computes and mode changes alike.
TEST(ResultsOnScreenTest, TheViewHearsOfTheChangeOnceItsCaptionsAreSet) {
  HeadlessProgram program(u",");
  OrderObserver observer;
  program.model.SetObserver(&observer);
  for (const auto& click : std::vector<std::function<void()>>{
           [&program] { program.Compute(u"27", u"2560", u"1440"); },
           [&program] { program.Widescreen(); },
           [&program] { program.Compute(u"15.6", u"", u""); },
       }) {
    observer.told.clear();
    click();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was told.
    ASSERT_FALSE(observer.told.empty());
    EXPECT_EQ(observer.told.back(), "results");
    EXPECT_EQ(std::count(observer.told.begin(), observer.told.end(), "results"), 1);
  }
  observer.told.clear();
  program.Compute(u"", u"1", u"1");
  EXPECT_TRUE(observer.told.empty()) << "a refused compute shows nothing new";
  // The observer was declared after the program and is destroyed first, so it is detached before
  // the model is left with a pointer to it.
  program.model.SetObserver(nullptr);
}

}  // namespace
}  // namespace zendaro
