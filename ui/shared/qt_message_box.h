#pragma once

#include "message_box.h"

class QWidget;

namespace zendaro {

// The user's message box: modal, no icon, one OK button, under the program's title, over the
// window whose entry it names, whichever window the compute was started from.
class QtMessageBox : public MessageBox {
 public:
  // Every message names an entry of `window`.
  void ShowOver(QWidget& window) { parent_ = &window; }

  void Show(const std::u16string& text) override;

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace zendaro
