// Any text through the entry check: the verdict, the message and the entry must all be right.
#include <algorithm>
#include <vector>

#include "fuzz_support.h"
#include "module1.h"
#include "recording_message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendaro;
  RecordingMessageBox box;
  Module1 module(box);
  module.MsgMissing = u"missing";
  module.MsgInvalid = u"invalid";
  module.EntryRejected = 1;  // a stale verdict must not survive the check
  module.EntryText = CodeUnits(data, size);
  const std::u16string entry = module.EntryText;

  module.ValidateEntry(module.EntryText);

  std::vector<std::u16string> expected;
  if (entry.empty()) {
    expected = {u"missing"};
  } else if (!std::all_of(entry.begin(), entry.end(), InAlphabet)) {
    expected = {u"invalid"};
  }
  FUZZ_CHECK(box.shown == expected);
  FUZZ_CHECK(module.EntryRejected == (expected.empty() ? 0 : 1));
  FUZZ_CHECK(module.EntryText == entry);
  return 0;
}
