#pragma once

#include <string>

namespace zendaro {

// The one way the program speaks to the user: a modal message with a single OK button.
// The window layer fills it with a real message box; tests fill it with a recorder.
class MessageBox {
 public:
  virtual ~MessageBox() = default;

  // Returns only once the user has dismissed the message.
  virtual void Show(const std::u16string& text) = 0;
};

}  // namespace zendaro
