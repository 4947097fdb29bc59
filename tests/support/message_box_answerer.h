#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

namespace zendaro {

// What a user saw in one modal message box.
struct SeenMessageBox {
  QString text;
  QString title;
  QMessageBox::Icon icon;
  QStringList buttons;
  bool buttonsHaveIcons;
  bool applicationOrWindowModal;
  const QWidget* parent;
  QPoint centre;  // of its frame, on the screen
};

// While it lives, answers every modal message box that opens by clicking its first button with
// the mouse, after noting what it showed. A box the test did not expect therefore never hangs it.
class MessageBoxAnswerer {
 public:
  MessageBoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(5);
  }

  std::vector<SeenMessageBox> seen;

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    SeenMessageBox entry{
        .text = box->text(),
        .title = box->windowTitle(),
        .icon = box->icon(),
        .buttons = {},
        .buttonsHaveIcons = false,
        .applicationOrWindowModal = box->windowModality() != Qt::NonModal,
        .parent = box->parentWidget(),
        .centre = box->frameGeometry().center(),
    };
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
      entry.buttons << button->text();
      entry.buttonsHaveIcons |= !button->icon().isNull();
    }
    seen.push_back(entry);
    if (!buttons.isEmpty()) {
      QTest::mouseClick(buttons.first(), Qt::LeftButton);
    }
  }

  QTimer timer_;
};

}  // namespace zendaro
