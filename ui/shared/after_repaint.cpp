/*
 * Wraps the work in a one-shot child object of the owner, which posts itself an event, runs the
 * work when that arrives and then deletes itself.
 */
#include "after_repaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace zendaro {

namespace {

class Deferred final : public QObject {
 public:
  Deferred(QObject& owner, std::function<void()> work) : QObject(&owner), work_(std::move(work)) {
    QCoreApplication::postEvent(this, new QEvent(Type()), Qt::LowEventPriority);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != Type()) {
      return QObject::event(event);
    }
    work_();
    deleteLater();
    return true;
  }

 private:
  static QEvent::Type Type() {
    // Registered once and shared: event() knows its own event by this number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

  std::function<void()> work_;
};

}  // namespace

void AfterRepaint(QObject& owner, std::function<void()> work) {
  new Deferred(owner, std::move(work));
}

}  // namespace zendaro
