#include "module1.h"

namespace zendaro {

namespace {

// Digits are judged by code unit alone, so digits of other scripts fall outside the alphabet.
// No branches, so that a long entry is checked at the speed of memory.
bool InNumberAlphabet(char16_t c) {
  const bool digit = static_cast<char16_t>(c - u'0') <= 9;
  return digit | (c == u'e') | (c == u'.') | (c == u'E') | (c == u'-') | (c == u'+');
}

}  // namespace

void Module1::ValidateEntry(const std::u16string& entry) {
  EntryRejected = 0;
  if (entry.empty()) {
    RejectEntry(MsgMissing);
    return;
  }
  // The alphabet alone decides; the shape of the number is left to the conversion.
  bool accepted = true;
  for (char16_t c : entry) {
    accepted &= InNumberAlphabet(c);
  }
  if (!accepted) {
    RejectEntry(MsgInvalid);
  }
}

void Module1::RejectEntry(const std::u16string& message) {
  messageBox.Show(message);
  EntryRejected = 1;
}

}  // namespace zendaro
