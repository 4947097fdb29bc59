#include "module1.h"

namespace zendaro {

namespace {

// Digits are judged by code unit alone, so digits of other scripts fall outside the alphabet.
// Written as ranges and masks without branches, so that the compiler can check a long entry
// many code units at a time.
unsigned InNumberAlphabet(char16_t c) {
  const bool digit = static_cast<char16_t>(c - u'0') <= 9;
  const bool signOrPoint = (static_cast<char16_t>(c - u'+') <= 3) & (c != u',');  // + - .
  const bool exponent = static_cast<char16_t>(c | 0x20) == u'e';                  // e E
  return static_cast<unsigned>(digit | signOrPoint | exponent);
}

}  // namespace

void Module1::ValidateEntry(const std::u16string& entry) {
  EntryRejected = 0;
  if (entry.empty()) {
    RejectEntry(MsgMissing);
    return;
  }
  // The alphabet alone decides; the shape of the number is left to the conversion.
  unsigned accepted = 1;
  for (char16_t c : entry) {
    accepted &= InNumberAlphabet(c);
  }
  if (accepted == 0) {
    RejectEntry(MsgInvalid);
  }
}

void Module1::RejectEntry(const std::u16string& message) {
  messageBox.Show(message);
  EntryRejected = 1;
}

}  // namespace zendaro
