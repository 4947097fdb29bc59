/*
 * Puts a handler of its own between Qt and the program's messages while a guard lives. The
 * constructor installs Hold, which queues ordinary messages; the destructor puts the earlier
 * handler back and plays the queue to it in order of arrival. A fatal message about the platform
 * plugin takes another path: Hold prints the line WhyNoDisplay builds from the environment and the
 * queue, then ends the process.
 */
#include "no_display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zendaro {

namespace {

struct HeldMessage {
  QtMsgType type;
  // A copy, since the context's pointer may not outlive the handler's call.
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

std::string Variable(const char* name) {
  std::string text = name;
  text += '=';
  text += qEnvironmentVariable(name).toStdString();
  return text;
}

// Why neither window system could be reached, as far as the environment and Qt's messages tell.
std::string WhyNoDisplay() {
  bool waylandPluginMissing = false;
  for (const HeldMessage& message : held) {
    waylandPluginMissing |=
        message.text.contains(QLatin1String("Could not find the Qt platform plugin \"wayland"));
  }
  const std::string x = qEnvironmentVariableIsEmpty("DISPLAY")
                            ? "DISPLAY non è impostato"
                            : Variable("DISPLAY") + " non porta a un display X";
  std::string wayland = "WAYLAND_DISPLAY non è impostato";
  if (waylandPluginMissing) {
    wayland = "per Wayland manca il modulo di Qt (pacchetto qt6-wayland)";
  } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    wayland = Variable("WAYLAND_DISPLAY") + " non porta a un display Wayland";
  }
  return "dimensioni-zendaro: impossibile aprire la finestra: " + x + " e " + wayland + "\n";
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    std::fputs(WhyNoDisplay().c_str(), stderr);
    // _Exit flushes no stream and runs no destructor; it also comes before the abort Qt makes once
    // a fatal message's handler returns.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  // Passed on at once: Qt aborts after this returns, so the guard's destructor would not get to
  // replay it.
  if (type == QtFatalMsg) {
    previousHandler(type, context, text);
    return;
  }
  held.push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() {
  previousHandler = qInstallMessageHandler(Hold);
}

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    previousHandler(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace zendaro
