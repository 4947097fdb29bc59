/*
 * Measures each caption against the room its widget gives it and shrinks the face's font a point
 * at a time until all pass. FitCaptions drives the loop, AllFit stops at the first misfit, and
 * Fits chooses the measurement by widget type. Geometry, style and font are read from the widgets,
 * so they must be set beforehand.
 */
#include "caption_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "graphical_push_button.h"
#include "layout.h"
#include "qt_text.h"

namespace zendaro {

namespace {

constexpr int kSmallestPointSize = 6;
constexpr int kButtonCaptionLines = 2;
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Whether one line of `text`, aligned in `box` as a label aligns it, puts all its ink inside.
bool LineFits(const QFontMetrics& metrics, const QRect& box, Qt::Alignment alignment,
              const QString& text) {
  const QRect line = QStyle::alignedRect(
      Qt::LeftToRight, alignment, QSize(metrics.horizontalAdvance(text), metrics.height()), box);
  // tightBoundingRect() is relative to the baseline, so the ink is moved down by the ascent. A
  // 19-pixel line can thus pass in a 17-pixel label if its ink stays inside.
  const QRect ink =
      metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
  return metrics.horizontalAdvance(text) <= box.width() && box.contains(ink);
}

// The height of `lines` lines laid out as the caption is in `room`: Qt 6.8 rounds each line on
// its own and may drop the font's leading, so a multiple of the line spacing is no bound.
int LinesHeight(const QFontMetrics& metrics, const QRect& room, int lines) {
  QString text = QStringLiteral("X");
  for (int line = 1; line < lines; ++line) {
    text += QStringLiteral("\nX");
  }
  return metrics.boundingRect(room, kCaptionFlags, text).height();
}

bool Fits(const QWidget* widget, const QString& caption) {
  const QFontMetrics metrics(widget->font());
  // This comes before the empty-caption test because text boxes have no text in the layout and
  // would pass unmeasured. Only the height counts: with a 2-pixel frame, a 25-pixel box takes a
  // font up to 21 pixels high.
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return metrics.height() + 2 * frame <= edit->height();
  }
  if (caption.isEmpty()) {
    return true;
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return LineFits(metrics, label->contentsRect(), label->alignment(), caption);
  }
  if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect room =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    return LineFits(metrics, room, Qt::AlignVCenter, caption);
  }
  if (const auto* button = dynamic_cast<const GraphicalPushButton*>(widget)) {
    const QRect room = button->CaptionRect();
    const QRect wrapped = metrics.boundingRect(room, kCaptionFlags, caption);
    // Wrapping breaks between words, so one long word can still be wider than the room. The second
    // test refuses a third line even where there is height for it.
    return room.contains(wrapped) &&
           wrapped.height() <= LinesHeight(metrics, room, kButtonCaptionLines);
  }
  return true;
}

bool AllFit(const Form1Controls& controls) {
  for (const PlacedWidget& placed : controls.widgets) {
    if (!Fits(placed.widget, ToQString(placed.row->text))) {
      return false;
    }
  }
  return true;
}

// QFontInfo names the family actually matched, whereas QFont::family() would only repeat the one
// requested.
bool IsExpectedFamily(const QFont& font) {
  const QString family = QFontInfo(font).family();
  return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Carlito");
}

}  // namespace

void FitCaptions(QWidget& face, const Form1Controls& controls) {
  QFont font = face.font();
  if (IsExpectedFamily(font)) {
    return;
  }
  // Setting the face's font passes it on to its children, so the next AllFit() measures the new
  // size. From 12 points there are at most six steps; at 6 the loop ends even if a caption still
  // doesn't fit.
  while (!AllFit(controls) && font.pointSize() > kSmallestPointSize) {
    font.setPointSize(font.pointSize() - 1);
    face.setFont(font);
  }
}

}  // namespace zendaro
