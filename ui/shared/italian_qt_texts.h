#pragma once

#include <QTranslator>

namespace zendaro {

// Qt's own texts (a text box's menu, a message box's button) in Italian like the rest of the
// window, whatever the user's locale, from Debian's Qt translations where they are installed;
// in Qt's English otherwise. Installed while the object lives.
class ItalianQtTexts {
 public:
  ItalianQtTexts();
  ~ItalianQtTexts();
  ItalianQtTexts(const ItalianQtTexts&) = delete;
  ItalianQtTexts& operator=(const ItalianQtTexts&) = delete;

 private:
  QTranslator translator_;
};

}  // namespace zendaro
