/*
 * Reads, edits and saves the list of compared screens in a file shared by several running copies.
 * Change holds one lock from before the read until after the save, so that no other copy's edit
 * can fall between the two and be lost. The caller's edit is applied to what was just read, the
 * file is written only if something changed, and failures come back as a line of text beside the
 * list.
 */
#include "screens_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>

#include "compared_screens_file.h"

namespace zendaro {

namespace {

const QString kFolder = QStringLiteral("dimensioni-zendaro");
const QString kFileName = QStringLiteral("schermi-confrontati.txt");
const QString kAsideSuffix = QStringLiteral(".illeggibile");
// Another copy holds the lock only while it reads and writes a small file: one held longer was
// left by a copy that ended before it could say whose it is.
constexpr int kLockWaitMs = 5000;
// Shorter than the wait, so that an abandoned lock turns stale while a copy is still trying: one
// left just now is given up after about 3 seconds of the 5.
constexpr int kStaleLockMs = 3000;

const QString kPutAside = QStringLiteral(
    "L'elenco degli schermi confrontati non si leggeva (%1): il file è stato messo da parte come "
    "%2 e l'elenco riparte vuoto.");
const QString kNotSaved =
    QStringLiteral("L'elenco degli schermi confrontati non si è potuto salvare in %1: %2.");
const QString kNotWritten =
    QStringLiteral("il file non si è potuto scrivere per intero, forse il disco è pieno");
const QString kNotLocked = QStringLiteral("un'altra copia del programma lo tiene occupato");

QString WhyText(UnreadableFile why) {
  switch (why) {
    case UnreadableFile::NotOurs:
      return QStringLiteral("non è un elenco di questo programma");
    case UnreadableFile::Newer:
      return QStringLiteral("è di una versione più recente del programma");
    case UnreadableFile::Damaged:
      return QStringLiteral("è danneggiato");
  }
  return {};
}

// A name beside the file that no file has yet.
QString AsideName(const QString& path) {
  QString aside = path + kAsideSuffix;
  // With the plain suffix and "-2" both taken, the loop goes on to "-3", so a file put aside
  // earlier is not overwritten.
  for (int n = 2; QFileInfo::exists(aside); ++n) {
    aside = path + kAsideSuffix + QLatin1Char('-') + QString::number(n);
  }
  return aside;
}

// Fills `error` only when it returns false.
bool Save(const QString& path, const ComparedScreens& list, QString& error) {
  QSaveFile file(path);
  const std::string text = ScreensFileText(list.Screens());
  const auto size = static_cast<qint64>(text.size());
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  // A write cut short leaves the old file as it was.
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    file.commit();
    error = kNotWritten;
    return false;
  }
  // Only here does the new text take the old file's name, so this can fail even after a complete
  // write.
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

QString ScreensFile::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
         kFolder + QLatin1Char('/') + kFileName;
}

ScreensFile::Outcome ScreensFile::Change(
    const std::function<bool(ComparedScreens&)>& change) const {
  Outcome outcome;
  // The lock file lies in the same folder, so the folder must exist before locking.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QLockFile lock(path_ + QStringLiteral(".lock"));
  lock.setStaleLockTime(kStaleLockMs);
  if (!lock.tryLock(kLockWaitMs)) {
    change(outcome.list);
    outcome.problem = kNotSaved.arg(path_, kNotLocked);
    return outcome;
  }
  QFile file(path_);
  bool changed = false;
  // A file that does not exist yet fails to open, and `change` then starts from an empty list.
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    file.close();
    const ReadScreensFile read =
        ReadScreensFileText({bytes.constData(), std::size_t(bytes.size())});
    if (read.unreadable) {
      const QString aside = AsideName(path_);
      QFile::rename(path_, aside);
      outcome.problem = kPutAside.arg(WhyText(*read.unreadable), aside);
      // Has a new file written even if `change` alters nothing, as when the window only opens.
      changed = true;
    }
    outcome.list = ComparedScreens(read.screens);
  }
  // `change` is called first, so that || cannot skip it when `changed` is already true.
  changed = change(outcome.list) || changed;
  QString error;
  // A failed save replaces the message about a file put aside, and the returned list still holds
  // the edit.
  if (changed && !Save(path_, outcome.list, error)) {
    outcome.problem = kNotSaved.arg(path_, error);
  }
  return outcome;
}

}  // namespace zendaro
