#pragma once

#include "message_box.h"

namespace zendaro {

// The user's message box: modal, no icon, one OK button, under the program's title, over the
// window the user is working in.
class QtMessageBox : public MessageBox {
 public:
  void Show(const std::u16string& text) override;
};

}  // namespace zendaro
