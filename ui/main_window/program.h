#pragma once

#include <QApplication>
#include <string>

#include "app_icon.h"
#include "form1.h"
#include "form1_model.h"
#include "form1_window.h"
#include "italian_qt_texts.h"
#include "module1.h"
#include "qt_message_box.h"
#include "regional.h"
#include "ruler_offer.h"

namespace zendaro {

// Everything one run holds, wired together: the shared state, the window's model, its handlers
// and the window with its ruler, with the program's icon. Needs a QApplication.
struct Program {
  explicit Program(std::u16string decimalSeparator = RegionalDecimalSeparator())
      : form(model, module, decimalSeparator) {
    QApplication::setWindowIcon(AppIcon());
    messageBox.ShowOver(window);
    OfferRuler(window, model.Results(), std::move(decimalSeparator));
  }

  ItalianQtTexts qtTexts;
  QtMessageBox messageBox;
  Module1 module{messageBox};
  Form1Model model;
  Form1 form;
  Form1Window window{model, form};
};

}  // namespace zendaro
