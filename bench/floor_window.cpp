// The floor to compare start-up against: a bare Qt Widgets window with as many controls of the
// same kinds as the program's, in the same font, placed absolutely, and nothing else.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

class Stroke : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawLine(rect().topLeft(), rect().bottomRight());
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Floor");
  QFont font;
  font.setFamilies({"MS Sans Serif", "Carlito"});
  font.setPointSize(12);
  font.setWeight(QFont::Bold);
  window.setFont(font);
  window.resize(965, 561);

  auto* shape = new QFrame(&window);
  shape->setFrameStyle(QFrame::Box | QFrame::Plain);
  shape->setGeometry(32, 40, 369, 201);
  for (int i = 0; i < 4; ++i) {
    (new Stroke(&window))->setGeometry(32 + 150 * i, 300, 100, 50);
  }
  for (int i = 0; i < 27; ++i) {
    auto* label = new QLabel(QString("etichetta %1").arg(i), &window);
    label->setGeometry(450 + 170 * (i % 3), 20 + 25 * (i / 3), 160, 25);
    if (i >= 22) {
      label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
  }
  for (int i = 0; i < 3; ++i) {
    (new QLineEdit("1366", &window))->setGeometry(40 + 150 * i, 420, 137, 25);
  }
  (new QRadioButton("risoluzione in pixel", &window))->setGeometry(40, 470, 177, 25);
  (new QRadioButton("16:9", &window))->setGeometry(240, 470, 177, 25);
  (new QPushButton("Calcola", &window))->setGeometry(712, 432, 193, 73);

  window.show();
  return QApplication::exec();
}
