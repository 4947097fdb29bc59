#include "legible_colours.h"

#include "layout.h"
#include "look.h"
#include "qt_text.h"

namespace zendaro {

namespace {

// The face's palette also changes while the window is built, before its controls exist; they are
// coloured once they do.

// What `widget` draws its text and lines in, over what the face's palette gives it.
void SetInk(QWidget* widget, const QPalette& face, const QColor& ink) {
  if (widget == nullptr) {
    return;
  }
  QPalette palette = face;
  palette.setColor(QPalette::WindowText, ink);
  widget->setPalette(palette);
}

// A background of its own for `widget`, and the ink that reads on it.
void SetFill(QWidget* widget, const QPalette& face, const QColor& fill) {
  if (widget == nullptr) {
    return;
  }
  QPalette palette = face;
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::WindowText, InkOn(fill));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

void ApplyLegibleColours(QWidget& face) {
  const QPalette palette = face.palette();
  const QColor resultFill = ResultBackground(palette);
  for (const WidgetRow& row : WidgetRows()) {
    QWidget* widget = face.findChild<QWidget*>(FromAscii(row.name), Qt::FindDirectChildrenOnly);
    if (row.kind == WidgetKind::ResultBox) {
      SetFill(widget, palette, resultFill);
    } else if (row.look == Look::LightBlue && row.kind != WidgetKind::PushButton) {
      SetFill(widget, palette, kLightBlue);  // the button draws its own colours
    }
  }
  for (const LineRow& row : LineRows()) {
    QWidget* line = face.findChild<QWidget*>(FromAscii(row.name), Qt::FindDirectChildrenOnly);
    const QColor ink =
        row.ground == Look::LightBlue ? InkOn(kLightBlue) : palette.color(QPalette::WindowText);
    SetInk(line, palette, ink);
  }
}

}  // namespace zendaro
