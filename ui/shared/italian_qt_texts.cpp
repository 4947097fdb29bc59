/*
 * Loads Qt's Italian base texts and installs them until destruction; where loading fails nothing
 * is installed, and the removal does nothing.
 */
#include "italian_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zendaro {

ItalianQtTexts::ItalianQtTexts() {
  if (translator_.load(QStringLiteral("qtbase_it"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

ItalianQtTexts::~ItalianQtTexts() {
  QCoreApplication::removeTranslator(&translator_);
}

}  // namespace zendaro
