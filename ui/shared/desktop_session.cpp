#include "desktop_session.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QtGlobal>

#include "qt_text.h"

namespace zendaro {

namespace {

constexpr int kAnswerMs = 300;
// What is left of a version once anything but its digits, points and letters is taken out, at
// most this long: it is only shown and compared.
constexpr qsizetype kLongestVersion = 24;

QString Tidy(const QString& version) {
  static const QRegularExpression kept(QStringLiteral("^[0-9A-Za-z.~+-]+"));
  return kept.match(version.trimmed()).captured(0).left(kLongestVersion);
}

// Asks only a desktop that runs: none is started for the question.
QDBusMessage Ask(QDBusMessage question) {
  question.setAutoStartService(false);
  return QDBusConnection::sessionBus().call(question, QDBus::Block, kAnswerMs);
}

QString GnomeShellVersion() {
  QDBusMessage question = QDBusMessage::createMethodCall(
      QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  question << QStringLiteral("org.gnome.Shell") << QStringLiteral("ShellVersion");
  const QDBusMessage answer = Ask(question);
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
    return {};
  }
  return qvariant_cast<QDBusVariant>(answer.arguments().first()).variant().toString();
}

// KWin tells its version on a line of its support information: "KWin version: 6.3.4".
QString KWinVersion() {
  const QDBusMessage answer = Ask(QDBusMessage::createMethodCall(
      QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"), QStringLiteral("org.kde.KWin"),
      QStringLiteral("supportInformation")));
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
    return {};
  }
  static const QRegularExpression line(QStringLiteral("^KWin version: *(\\S+)"),
                                       QRegularExpression::MultilineOption);
  return line.match(answer.arguments().first().toString()).captured(1);
}

DesktopInUse Read() {
  Session session{ToU16String(qEnvironmentVariable("XDG_CURRENT_DESKTOP")),
                  ToU16String(Tidy(qEnvironmentVariable("KDE_SESSION_VERSION"))),
                  {}};
  const KnownDesktop* named = FirstNamed(session.currentDesktop);
  switch (named == nullptr ? VersionTeller::None : named->session.teller) {
    case VersionTeller::GnomeShell:
      session.version = ToU16String(Tidy(GnomeShellVersion()));
      break;
    case VersionTeller::KWin:
      session.version = ToU16String(Tidy(KWinVersion()));
      break;
    case VersionTeller::None:
      break;
  }
  return DesktopInUseOf(session);
}

}  // namespace

const DesktopInUse& SessionDesktopInUse() {
  static const DesktopInUse inUse = Read();
  return inUse;
}

}  // namespace zendaro
