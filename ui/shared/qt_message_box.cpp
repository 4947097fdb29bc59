/*
 * Shows the text in a modal box and returns once the user closes it; as plain text, nothing in it
 * is read as markup.
 */
#include "qt_message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include "qt_text.h"
#include "titles.h"

namespace zendaro {

void QtMessageBox::Show(const std::u16string& text) {
  QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), ToQString(text), QMessageBox::Ok,
                  parent_);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setIcon(QIcon());  // some styles decorate the button too
  box.exec();
}

}  // namespace zendaro
