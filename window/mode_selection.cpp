// The two option buttons: show or hide the pixel-count entries and clear results computed under
// the other mode. Neither touches the pixel-size rows; the next compute click settles those.
#include "form1.h"

namespace zendaro {

void Form1::Option1_Click() {
  model_.SetVisible(Control::Label5, false);
  model_.SetVisible(Control::Label6, false);
  for (Control resultBox : kResultBoxes) {
    model_.SetCaption(resultBox, u"");
  }
  model_.SetVisible(Control::Text2, false);
  model_.SetVisible(Control::Text3, false);
  model_.SetVisible(Control::Line2, false);
  model_.SetVisible(Control::Line3, false);
  model_.SetVisible(Control::Line4, false);
  model_.ClearResults();
}

void Form1::Option3_Click() {
  model_.SetCaption(Control::Label11, u"");
  model_.SetCaption(Control::Label12, u"");
  model_.SetCaption(Control::Label23, u"");
  model_.SetVisible(Control::Label5, true);
  model_.SetVisible(Control::Label6, true);
  model_.SetVisible(Control::Text2, true);
  model_.SetVisible(Control::Text3, true);
  model_.SetVisible(Control::Line2, true);
  model_.SetVisible(Control::Line3, true);
  model_.SetVisible(Control::Line4, true);
  model_.ClearResults();
}

}  // namespace zendaro
