#pragma once

#include <cstdint>
#include <string>

#include "message_box.h"

namespace zendaro {

// The shared state of one run, and the check that every entry passes before it becomes a number.
// The caller fills EntryText, MsgMissing and MsgInvalid, calls ValidateEntry and reads the
// verdict from EntryRejected.
struct Module1 {
  explicit Module1(MessageBox& messageBox) : messageBox(messageBox) {}

  // Leaves 1 in EntryRejected, after telling the user why, when the entry is empty or holds a
  // character outside the number alphabet; 0 otherwise. Never changes the entry.
  void ValidateEntry(const std::u16string& entry);

  // Shows the message, then marks the entry under check as rejected.
  void RejectEntry(const std::u16string& message);

  std::u16string EntryText;
  std::u16string MsgMissing;
  std::u16string MsgInvalid;
  std::int16_t EntryRejected = 0;

  double RatioBA = 0;
  double SideB = 0;
  double SideA = 0;
  double DiagonalCm = 0;
  double PixelsH = 0;
  double PixelsV = 0;

  MessageBox& messageBox;
};

}  // namespace zendaro
