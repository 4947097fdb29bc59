#pragma once

#include <string>
#include <vector>

#include "message_box.h"

namespace zendaro {

// Stands in for the modal message box: returns at once and remembers every text, in order.
class RecordingMessageBox : public MessageBox {
 public:
  void Show(const std::u16string& text) override { shown.push_back(text); }

  std::vector<std::u16string> shown;
};

}  // namespace zendaro
