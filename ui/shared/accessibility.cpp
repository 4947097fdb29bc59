#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

namespace zendaro {

namespace {

// The classes of the program's own windows.
QList<QLatin1String> windowClassNames;

// Installed by whatever may need it first: Qt ignores it once installed.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (windowClassNames.contains(className)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void ReadAsWindowForAssistiveTechnology(const QMetaObject& window) {
  QAccessible::installFactory(Factory);
  const QLatin1String name(window.className());
  if (!windowClassNames.contains(name)) {
    windowClassNames.append(name);
  }
}

}  // namespace zendaro
