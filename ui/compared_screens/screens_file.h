#pragma once

#include <QString>
#include <functional>

#include "compared_screens.h"

namespace zendaro {

// The list of screens compared as kept between runs, in one file that every copy of the program
// shares. Each change reads the file afresh, under a lock, and writes it whole to a new file that
// then takes the old one's name: a crash or a full disk leaves the old list or the new one, and
// a row another copy added is kept.
class ScreensFile {
 public:
  explicit ScreensFile(QString path) : path_(std::move(path)) {}

  // In the user's data folder (XDG_DATA_HOME).
  static QString DefaultPath();

  struct Outcome {
    ComparedScreens list;  // as the file holds it now, or as it would, where it could not be saved
    QString problem;       // one line to tell the user, or empty
  };

  // The list as the file holds it, with `change` made to it and saved where it changes anything.
  // A file that cannot be read is put aside under another name, and the list starts empty.
  Outcome Change(const std::function<bool(ComparedScreens&)>& change) const;

  const QString& Path() const { return path_; }

 private:
  QString path_;
};

}  // namespace zendaro
