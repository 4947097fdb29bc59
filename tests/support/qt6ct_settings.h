#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

namespace zendaro {

// Names one of qt6ct's colour schemes in qt6ct's settings under XDG_CONFIG_HOME. Written beside
// and renamed over, as a settings tool saves it, so the theme only ever reads a whole file.
inline bool WriteQt6ctScheme(const QString& scheme) {
  const QString dir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qt6ct");
  QDir().mkpath(dir);
  const QString path = dir + QStringLiteral("/qt6ct.conf");
  QFile file(path + QStringLiteral(".new"));
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  file.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/" + scheme.toUtf8() +
             ".conf\ncustom_palette=true\n");
  file.close();
  return std::rename(QFile::encodeName(file.fileName()).constData(),
                     QFile::encodeName(path).constData()) == 0;
}

}  // namespace zendaro
