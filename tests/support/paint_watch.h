#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace zendaro {

// Counts the paints of the widgets it is installed on.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

// Runs `note` as the first of the widgets it is installed on is first painted, to see what else
// stood at that moment.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<void()> note) : note_(std::move(note)) {}
  bool Happened() const { return happened_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !happened_) {
      happened_ = true;
      note_();
    }
    return false;
  }

 private:
  std::function<void()> note_;
  bool happened_ = false;
};

}  // namespace zendaro
