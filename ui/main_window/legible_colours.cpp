#include "legible_colours.h"

#include <QEvent>
#include <initializer_list>
#include <utility>
#include <vector>

#include "layout.h"
#include "look.h"

namespace zendaro {

namespace {

// Only the roles given are the widget's own; every other one follows the face, so nothing of
// an earlier palette stays behind. It replaces whatever palette a theme set on the widget.
void SetOwnColours(QWidget* widget,
                   std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
  QPalette palette;  // no role set
  for (const auto& [role, colour] : colours) {
    palette.setColor(role, colour);
  }
  widget->setPalette(palette);
}

// A background of its own for `widget`, and the ink that reads on it.
void SetFill(QWidget* widget, const QColor& fill) {
  SetOwnColours(widget, {{QPalette::Window, fill}, {QPalette::WindowText, InkOn(fill)}});
  widget->setAutoFillBackground(true);
}

struct Coloured {
  QWidget* widget;
  Fill fill;  // for a line, what it is drawn on
  bool line;
};

std::vector<Coloured> ColouredWidgets(const Form1Controls& controls) {
  std::vector<Coloured> coloured;
  for (const PlacedWidget& placed : controls.widgets) {
    // The button draws its own colours.
    if (placed.row->fill != Fill::Face && placed.row->kind != WidgetKind::PushButton) {
      coloured.push_back({placed.widget, placed.row->fill, false});
    }
  }
  for (const PlacedLine& line : controls.lines) {
    coloured.push_back({line.widget, line.row->ground, true});
  }
  return coloured;
}

class ColourKeeper : public QObject {
 public:
  ColourKeeper(QWidget& face, const Form1Controls& controls)
      : QObject(&face), face_(face), coloured_(ColouredWidgets(controls)) {
    face.installEventFilter(this);
    for (const Coloured& c : coloured_) {
      c.widget->installEventFilter(this);
    }
    Apply();
  }

 protected:
  // Setting the colours tells this filter again, which then has nothing to do.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange && !applying_) {
      Apply();
    }
    return false;
  }

 private:
  // From the face's palette as it is now.
  void Apply() {
    applying_ = true;
    const QPalette palette = face_.palette();
    const QColor resultFill = ResultBackground(palette);
    for (const Coloured& c : coloured_) {
      const bool lightBlue = c.fill == Fill::LightBlue;
      if (c.line && lightBlue) {
        SetOwnColours(c.widget, {{QPalette::WindowText, InkOn(kLightBlue)}});
      } else if (c.line) {
        // The face's own text colour, in whichever state the window is.
        SetOwnColours(c.widget, {});
      } else {
        SetFill(c.widget, lightBlue ? kLightBlue : resultFill);
      }
    }
    applying_ = false;
  }

  QWidget& face_;
  std::vector<Coloured> coloured_;
  bool applying_ = false;
};

}  // namespace

void KeepColoursLegible(QWidget& face, const Form1Controls& controls) {
  new ColourKeeper(face, controls);
}

}  // namespace zendaro
