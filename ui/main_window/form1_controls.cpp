/*
 * Turns the layout tables into widgets and keeps typed handles to them. BuildControls goes through
 * the widget rows, where Builder makes each widget and stores its handle, then adds the lines,
 * sends the drawing to the bottom and chains the Tab key. The handles sit in fixed arrays whose
 * slots come from IndexOf, both while building and in later look-ups. The face is the parent of
 * every widget and deletes them, so the handles are valid only as long as it lives.
 */
#include "form1_controls.h"

#include <QFrame>
#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "look.h"
#include "qt_text.h"
#include "visible_boundaries.h"

namespace zendaro {

namespace {

QRect Geometry(const WidgetRow& row) {
  return QRect(Px(row.left), Px(row.top), Px(row.width), Px(row.height));
}

Qt::Alignment AlignmentOf(const WidgetRow& row) {
  return (row.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void Frame(QFrame* frame, const WidgetRow& row) {
  if (row.framed) {
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
  }
}

// Tab enters the option group at its selected button: only that one takes focus from the
// keyboard; the arrow keys still move between them.
void FollowSelectionWithTabFocus(QRadioButton* option) {
  // Sets the policy for the present state, then keeps it in step. When the selection moves, both
  // buttons emit toggled(), so one gains the Tab key's focus as the other loses it.
  option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  QObject::connect(option, &QRadioButton::toggled, option, [option](bool checked) {
    option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  });
}

// The position of the control in the list, which is also its slot in the handle array: Text2 in
// kEntries gives 1. The control must be in the list, which the assert checks in debug builds only.
std::size_t IndexOf(Control control, std::span<const Control> among) {
  const auto found = std::find(among.begin(), among.end(), control);
  assert(found != among.end());
  return static_cast<std::size_t>(found - among.begin());
}

// The order here fixes the slots of `entries` and `options`, so it must match what the header says
// of those arrays.
constexpr std::array kEntries = {Control::Text1, Control::Text2, Control::Text3};
constexpr std::array kOptions = {Control::Option1, Control::Option3};

// Builds one row's widget and keeps its typed handle.
class Builder {
 public:
  Builder(QWidget& face, const Form1Model& model, Form1Controls& controls)
      : face_(face), model_(model), controls_(controls) {}

  PlacedWidget Build(const WidgetRow& row) {
    const QString text = ToQString(row.text);
    switch (row.kind) {
      case WidgetKind::PushButton:
        return {&row, PushButton(text), nullptr};
      case WidgetKind::OptionButton:
        return {&row, Option(row, text), nullptr};
      case WidgetKind::TextBox:
        return {&row, Entry(row), nullptr};
      case WidgetKind::Label:
      case WidgetKind::ResultBox: {
        QLabel* label = Label(row, text);
        return {&row, label, label};
      }
      case WidgetKind::Rectangle: {
        auto* shape = new QFrame(&face_);
        Frame(shape, row);
        return {&row, shape, nullptr};
      }
    }
    return {&row, nullptr, nullptr};
  }

 private:
  QWidget* PushButton(const QString& text) {
    auto* button = new GraphicalPushButton(text, kLightBlue, &face_);
    // Enter and Escape must not click it.
    button->setAutoDefault(false);
    button->setDefault(false);
    controls_.command1 = button;
    return button;
  }

  QWidget* Option(const WidgetRow& row, const QString& text) {
    auto* option = new OutlinedOptionButton(text, &face_);
    // Checked before the focus policy is set up, which reads this state. Qt makes radio buttons
    // with the same parent exclusive by default, so no button group is needed.
    option->setChecked(model_.Value(*row.control));
    FollowSelectionWithTabFocus(option);
    controls_.options[IndexOf(*row.control, kOptions)] = {*row.control, option};
    return option;
  }

  QWidget* Entry(const WidgetRow& row) {
    auto* edit = new OutlinedLineEdit(ToQString(model_.Text(*row.control)), &face_);
    edit->setAlignment(AlignmentOf(row));
    // No limit of our own: Qt's default would cut a long paste short without a word.
    edit->setMaxLength(std::numeric_limits<int>::max());
    controls_.entries[IndexOf(*row.control, kEntries)] = {*row.control, edit};
    return edit;
  }

  QLabel* Label(const WidgetRow& row, const QString& text) {
    const bool result = row.kind == WidgetKind::ResultBox;
    // A result box starts with the model's caption; a plain label takes its text from the table.
    auto* label = new QLabel(result ? ToQString(model_.Caption(*row.control)) : text, &face_);
    label->setAlignment(AlignmentOf(row));
    Frame(label, row);
    if (result) {
      controls_.results[IndexOf(*row.control, kResultBoxes)] = {*row.control, label};
    }
    return label;
  }

  QWidget& face_;
  const Form1Model& model_;
  Form1Controls& controls_;
};

// Chains the focus through the widgets that take it, in the order of their tab indexes.
void ChainTabOrder(const std::vector<PlacedWidget>& widgets) {
  std::vector<std::pair<int, QWidget*>> chain;
  for (const PlacedWidget& placed : widgets) {
    // An option that is not selected has ClickFocus, so it still joins the chain and has its place
    // there when it is selected later.
    if (placed.widget->focusPolicy() != Qt::NoFocus) {
      chain.emplace_back(placed.row->tabIndex, placed.widget);
    }
  }
  // Pairs sort by tab index first. Equal indexes would fall back on the widgets' addresses, so
  // each widget that takes focus needs an index of its own.
  std::sort(chain.begin(), chain.end());
  // Each call puts the second widget right after the first, so the pairs must go from front to
  // back: for A, B, C first A-B, then B-C. Fewer than two widgets need no call.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
  }
}

}  // namespace

QLineEdit* Form1Controls::Entry(Control textBox) const {
  return entries[IndexOf(textBox, kEntries)].edit;
}

QLabel* Form1Controls::Result(Control resultBox) const {
  return results[IndexOf(resultBox, kResultBoxes)].label;
}

// Both options are listed, although the Tab key stops only at the selected one.
std::array<QWidget*, 6> Form1Controls::FocusTaking() const {
  return {entries[0].edit,   entries[1].edit,   entries[2].edit,
          options[0].button, options[1].button, command1};
}

Form1Controls BuildControls(QWidget& face, const Form1Model& model) {
  Form1Controls controls;
  Builder builder(face, model, controls);
  // The table must have a rectangle row, since the pointer is used below without a test.
  QWidget* rectangle = nullptr;
  for (const WidgetRow& row : WidgetRows()) {
    // Qt stacks a new child above its older siblings, so the order of the rows is the order of the
    // stack.
    const PlacedWidget placed = builder.Build(row);
    placed.widget->setObjectName(FromAscii(row.name));
    placed.widget->setGeometry(Geometry(row));
    if (row.control) {
      controls.byControl[static_cast<std::size_t>(*row.control)] = placed.widget;
    }
    if (row.kind == WidgetKind::Rectangle) {
      rectangle = placed.widget;
    }
    controls.widgets.push_back(placed);
  }
  for (const LineRow& row : LineRows()) {
    auto* line = new LineWidget(QLine(Px(row.x1), Px(row.y1), Px(row.x2), Px(row.y2)),
                                row.strokePixels, &face);
    line->setObjectName(FromAscii(row.name));
    // lower() sends a widget beneath all its siblings, so the rectangle has to be lowered after
    // the lines to end up under them.
    line->lower();
    if (row.control) {
      controls.byControl[static_cast<std::size_t>(*row.control)] = line;
    }
    controls.lines.push_back({&row, line});
  }
  // The diagram's rectangle lies under everything, its diagonal just above it.
  rectangle->lower();
  // Runs once all the widgets exist with their focus policies set, as the chain is chosen by
  // policy.
  ChainTabOrder(controls.widgets);
  return controls;
}

}  // namespace zendaro
