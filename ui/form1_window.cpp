#include "form1_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "accessibility.h"
#include "caption_fit.h"
#include "entry_menus.h"
#include "graphical_push_button.h"
#include "keyboard_menus.h"
#include "legible_colours.h"
#include "line_widget.h"
#include "look.h"
#include "qt_text.h"
#include "result_copying.h"
#include "small_screens.h"
#include "titles.h"
#include "visible_boundaries.h"

namespace zendaro {

namespace {

QRect Geometry(const WidgetRow& row) {
  return QRect(Px(row.left), Px(row.top), Px(row.width), Px(row.height));
}

// Tab enters the option group at its selected button: only that one takes focus from the
// keyboard; the arrow keys still move between them.
void FollowSelectionWithTabFocus(QRadioButton* option) {
  option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  QObject::connect(option, &QRadioButton::toggled, option, [option](bool checked) {
    option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
  });
}

Qt::Alignment Alignment(Look look) {
  return (look == Look::RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

Form1Window::Form1Window(Form1Model& model, Form1& form)
    : model_(model), form_(form), face_(new Form1Face) {
  ReadWindowAndFaceForAssistiveTechnology();
  setWindowTitle(ApplicationTitle());
  setFont(ControlFont());
  ScrollWhenSmaller(*this, face_);

  QWidget* rectangle = nullptr;
  std::vector<std::pair<int, QWidget*>> tabChain;
  for (const WidgetRow& row : WidgetRows()) {
    QWidget* widget = Create(row);
    widget->setObjectName(FromAscii(row.name));
    widget->setGeometry(Geometry(row));
    if (widget->focusPolicy() != Qt::NoFocus) {
      tabChain.emplace_back(row.tabIndex, widget);
    }
    if (row.control) {
      Bound(*row.control) = widget;
      Connect(*row.control, widget);
    }
    if (row.kind == WidgetKind::Rectangle) {
      rectangle = widget;
    }
  }
  for (const LineRow& row : LineRows()) {
    auto* line = new LineWidget(QLine(Px(row.x1), Px(row.y1), Px(row.x2), Px(row.y2)),
                                row.strokePixels, face_);
    line->setObjectName(FromAscii(row.name));
    line->lower();
    if (row.control) {
      Bound(*row.control) = line;
    }
  }
  // The diagram's rectangle lies under everything, its diagonal just above it.
  rectangle->lower();

  KeepColoursLegible(*face_);
  FitCaptions(*face_);
  SizeToScreen(*this, face_->minimumSize());
  SetTabOrder(std::move(tabChain));
  DescribeForAssistiveTechnology(*face_);
  OfferResultCopying(*this, model_, form_);
  ExtendEntryMenus(*this, model_, form_);
  OpenMenusFromKeyboard(*this, model_, form_);
  // Ctrl+Q as in other Qt programs, on desktops whose key bindings name no quit key too.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  Bound(Control::Text1)->setFocus();
  model_.SetObserver(this);
}

Form1Window::~Form1Window() {
  model_.SetObserver(nullptr);
}

QWidget* Form1Window::Create(const WidgetRow& row) {
  const QString text = ToQString(row.text);
  switch (row.kind) {
    case WidgetKind::PushButton: {
      auto* button = new GraphicalPushButton(text, kLightBlue, face_);
      // Enter and Escape must not click it.
      button->setAutoDefault(false);
      button->setDefault(false);
      return button;
    }
    case WidgetKind::OptionButton: {
      auto* option = new OutlinedOptionButton(text, face_);
      option->setChecked(model_.Value(*row.control));
      FollowSelectionWithTabFocus(option);
      return option;
    }
    case WidgetKind::TextBox: {
      auto* edit = new OutlinedLineEdit(ToQString(model_.Text(*row.control)), face_);
      edit->setAlignment(Alignment(row.look));
      // No limit of our own: Qt's default would cut a long paste short without a word.
      edit->setMaxLength(std::numeric_limits<int>::max());
      return edit;
    }
    case WidgetKind::Label: {
      auto* label = new QLabel(text, face_);
      label->setAlignment(Alignment(row.look));
      return label;
    }
    case WidgetKind::ResultBox: {
      auto* box = new QLabel(ToQString(model_.Caption(*row.control)), face_);
      box->setAlignment(Alignment(row.look));
      box->setFrameStyle(QFrame::Box | QFrame::Plain);
      box->setLineWidth(1);
      return box;
    }
    case WidgetKind::Rectangle: {
      auto* shape = new QFrame(face_);
      shape->setFrameStyle(QFrame::Box | QFrame::Plain);
      shape->setLineWidth(1);
      return shape;
    }
  }
  return nullptr;
}

void Form1Window::Connect(Control control, QWidget* widget) {
  switch (KindOf(control)) {
    case ControlKind::TextBox:
      // Typing, pasting, input methods and accessibility clients all end in textChanged.
      connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
              [this, control](const QString& text) { model_.SetText(control, ToU16String(text)); });
      break;
    case ControlKind::OptionButton:
      // Only a change of selection, by mouse or keyboard, runs a handler: a click on the button
      // already selected should not wipe the results.
      connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, this,
              [this, control](bool checked) {
                if (!checked) {
                  return;
                }
                model_.Select(control);
                if (control == Control::Option1) {
                  form_.Option1_Click();
                } else {
                  form_.Option3_Click();
                }
              });
      break;
    case ControlKind::PushButton:
      connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [this] {
        form_.Command1_Click();
        FocusRefusedEntry();
      });
      break;
    case ControlKind::Label:
    case ControlKind::ResultBox:
    case ControlKind::Line:
      break;
  }
}

// After a message about an entry, the user can type its correction at once.
void Form1Window::FocusRefusedEntry() {
  if (const std::optional<Control> entry = form_.RefusedEntry()) {
    auto* edit = static_cast<QLineEdit*>(Bound(*entry));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void Form1Window::SetTabOrder(std::vector<std::pair<int, QWidget*>> chain) {
  std::sort(chain.begin(), chain.end());
  for (std::size_t i = 1; i < chain.size(); ++i) {
    setTabOrder(chain[i - 1].second, chain[i].second);
  }
}

void Form1Window::CaptionSet(Control resultBox, const std::u16string& caption) {
  static_cast<QLabel*>(Bound(resultBox))->setText(ToQString(caption));
}

void Form1Window::VisibleSet(Control control, bool visible) {
  Bound(control)->setVisible(visible);
}

}  // namespace zendaro
