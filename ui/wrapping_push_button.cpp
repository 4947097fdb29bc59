/*
 * Paints the button in two steps, the style's button without text and then the caption,
 * word-wrapped and centred in the contents area.
 */
#include "wrapping_push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zendaro {

void WrappingPushButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Otherwise the style would draw the caption too, on one line beneath the wrapped one.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                       caption, QPalette::ButtonText);
}

}  // namespace zendaro
