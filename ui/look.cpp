#include "look.h"

#include <QStringList>

namespace zendaro {

QFont ControlFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Carlito")});
  font.setPointSize(12);
  font.setWeight(QFont::Bold);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

}  // namespace zendaro
