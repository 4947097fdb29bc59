#include "screen_into_entries.h"

#include <QLineEdit>
#include <QRadioButton>

#include "compared_screens.h"
#include "qt_text.h"

namespace zendaro {

namespace {

// Replaces the entry's text as typing over a selection would, so that undo still works.
void TypeOver(QLineEdit* edit, const std::u16string& text) {
  edit->selectAll();
  edit->insert(ToQString(text));
}

}  // namespace

void PutScreenIntoEntries(const Form1Controls& controls, const Figures& screen) {
  const EntriesOfScreen entries = EntriesOf(screen);
  // The mode first: choosing it clears the results, not the entries.
  static_cast<QRadioButton*>(
      controls.Widget(entries.fromPixels ? Control::Option3 : Control::Option1))
      ->setChecked(true);
  TypeOver(controls.Entry(Control::Text1), entries.diagonal);
  if (entries.fromPixels) {
    TypeOver(controls.Entry(Control::Text2), entries.pixelsH);
    TypeOver(controls.Entry(Control::Text3), entries.pixelsV);
  }
}

}  // namespace zendaro
