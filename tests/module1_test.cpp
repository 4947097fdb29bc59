/*
 * Tests which texts the entry check accepts, which message it shows and what verdict it leaves in
 * EntryRejected. The fixture hands the module a recording box, so a message lands in box.shown,
 * where a test can compare it. Check runs one validation and returns the messages of that run
 * alone, while the verdict stays in the module for the test to read afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "module1.h"
#include "recording_message_box.h"

namespace zendaro {
namespace {

class ValidateEntryTest : public testing::Test {
 protected:
  // The two texts differ, so the recorded message tells which of the two cases was met.
  ValidateEntryTest() {
    module.MsgMissing = u"missing";
    module.MsgInvalid = u"invalid";
  }

  // Checks the entry as the compute command does and returns the messages it caused.
  std::vector<std::u16string> Check(const std::u16string& entry) {
    // Without this, a second check in the same test would also return the messages of the first.
    box.shown.clear();
    module.EntryText = entry;
    module.ValidateEntry(module.EntryText);
    return box.shown;
  }

  // Must stay above the module, which is built from it: members are initialised in the order of
  // their declaration.
  RecordingMessageBox box;
  Module1 module{box};
};

TEST(Module1Test, StartsWithNumbersAtZeroAndTextsEmpty) {
  RecordingMessageBox box;
  const Module1 module(box);
  EXPECT_TRUE(module.EntryText.empty());
  EXPECT_TRUE(module.MsgMissing.empty());
  EXPECT_TRUE(module.MsgInvalid.empty());
  EXPECT_EQ(module.EntryRejected, 0);
  for (double value : {module.RatioBA, module.SideB, module.SideA, module.DiagonalCm,
                       module.PixelsH, module.PixelsV}) {
    EXPECT_EQ(value, 0.0);
  }
}

TEST_F(ValidateEntryTest, AcceptsTextsOfTheNumberAlphabetWhateverTheirShape) {
  // Texts such as 1.2.3, e and ++ are no numbers yet pass, so acceptance does not prove that a
  // text converts to a number.
  for (const std::u16string entry : {u"15.6", u"1E-5", u"5E3", u"-3", u"+2.5", u".5", u"007",
                                     u"1.2.3", u"e", u"-", u"++", u"0123456789eE.+-"}) {
    EXPECT_TRUE(Check(entry).empty()) << testing::PrintToString(entry);
    EXPECT_EQ(module.EntryRejected, 0);
  }
}

TEST_F(ValidateEntryTest, RejectsAnyCharacterOutsideTheAlphabetWithOneMessage) {
  // Several entries hold more than one bad character, such as abc or the two code units of the
  // surrogate pair, and still expect a single message.
  const std::u16string entries[] = {
      u"15,6",   u" 15.6", u"15.6 ", u"abc",    u"1e5x",    u"\uFF11\uFF15",  // full-width
      u"\u0661", u"1\t",   u"x",     u"15.6\n", u"1_000",   u"\xD83D\xDE00",  // surrogates
      u"0x1F",   u"inf",   u"NaN",   u"1/2",    u"3\u00A0",
  };
  for (const std::u16string& entry : entries) {
    EXPECT_EQ(Check(entry), std::vector<std::u16string>{u"invalid"})
        << testing::PrintToString(entry);
    EXPECT_EQ(module.EntryRejected, 1);
  }
}

// The last text is built from a list of code units because a literal would end at its NUL and be
// tested as a plain 1, which is accepted.
TEST_F(ValidateEntryTest, RejectsCodeUnitsJustOutsideTheDigits) {
  // Neighbours of the digits, of the signs and of the letter e; a NUL is no terminator here.
  for (const std::u16string& entry :
       {std::u16string(u"/"), std::u16string(u":"), std::u16string(u"*"), std::u16string(u","),
        std::u16string(u"d"), std::u16string(u"f"), std::u16string(u"D"), std::u16string(u"F"),
        std::u16string(u"\uFF45"), std::u16string(u"\u0165"), std::u16string{u'1', u'\0', u'2'}}) {
    EXPECT_EQ(Check(entry), std::vector<std::u16string>{u"invalid"});
  }
}

TEST_F(ValidateEntryTest, EmptyEntryShowsTheMissingMessage) {
  EXPECT_EQ(Check(u""), std::vector<std::u16string>{u"missing"});
  EXPECT_EQ(module.EntryRejected, 1);
}

TEST_F(ValidateEntryTest, VerdictIsResetByTheNextCheck) {
  Check(u"abc");
  // The verdict has to be 1 first, or the 0 expected below could be just its starting value.
  ASSERT_EQ(module.EntryRejected, 1);
  EXPECT_TRUE(Check(u"15.6").empty());
  EXPECT_EQ(module.EntryRejected, 0);
}

TEST_F(ValidateEntryTest, LeavesTheEntryAndTheNumbersAsTheyWere) {
  module.SideA = 19.42;
  module.PixelsH = 1366;
  Check(u"15,6");
  EXPECT_EQ(module.EntryText, u"15,6");
  EXPECT_EQ(module.MsgMissing, u"missing");
  EXPECT_EQ(module.MsgInvalid, u"invalid");
  EXPECT_EQ(module.SideA, 19.42);
  EXPECT_EQ(module.PixelsH, 1366);
}

TEST_F(ValidateEntryTest, ExaminesAMebibyteEntryToItsLastCharacter) {
  // 1 << 20 is 1,048,576, or 16 times 65,536, so a length kept in 16 bits would read as 0. The
  // comma later replaces the last character, so a check that stopped early would accept the text.
  std::u16string entry(1 << 20, u'7');
  EXPECT_TRUE(Check(entry).empty());
  EXPECT_EQ(module.EntryRejected, 0);

  // Past every 16-bit count.
  entry.back() = u',';
  EXPECT_EQ(Check(entry), std::vector<std::u16string>{u"invalid"});
  EXPECT_EQ(module.EntryRejected, 1);
}

}  // namespace
}  // namespace zendaro
