#include "form1_window.h"

#include "after_repaint.h"
#include "caption_fit.h"
#include "entry_menus.h"
#include "face_accessibility.h"
#include "keyboard_menus.h"
#include "legible_colours.h"
#include "look.h"
#include "more_figures_window.h"
#include "qt_text.h"
#include "result_copying.h"
#include "result_selection.h"
#include "result_tooltips.h"
#include "scale_ranges_window.h"
#include "screen_into_entries.h"
#include "selectable_text.h"
#include "small_screens.h"
#include "titles.h"
#include "window_actions.h"

namespace zendaro {

Form1Window::Form1Window(Form1Model& model, Form1& form)
    : model_(model), form_(form), face_(new Form1Face), actions_(MakeWindowActions(*this)) {
  // Before anything asks for the window's accessible interface.
  ReadWindowAndFaceForAssistiveTechnology(staticMetaObject);
  setWindowTitle(ApplicationTitle());
  setFont(ControlFont());
  ScrollWhenSmaller(*this, face_);
  controls_ = BuildControls(*face_, model_);
  BindToModel();

  // The features each watch events of their own, so their order does not matter.
  KeepColoursLegible(*face_, controls_);
  FitCaptions(*face_, controls_);
  SizeToScreen(*this, face_->minimumSize());
  DescribeForAssistiveTechnology(controls_);
  OfferResultSelection(*this, controls_);
  ShowResultDetailsInTooltips(controls_, model_);
  // The keys and items that both windows and every menu share, each connected by its feature.
  BindWindowActions(*this, actions_);
  OfferResultCopying(controls_, model_, actions_);
  connect(this, &Form1Window::resultsChanged, this,
          [this] { FollowResultsOnScreen(actions_, model_); });
  ExtendEntryMenus(*this, controls_, model_, actions_);
  OpenMenusFromKeyboard(controls_, model_, actions_);
  auto* moreFigures = new MoreFiguresWindow(model_.Results(), *this, actions_);
  connect(this, &Form1Window::resultsChanged, moreFigures, &MoreFiguresWindow::Follow);
  connect(actions_.moreFigures, &QAction::triggered, moreFigures, &MoreFiguresWindow::Open);
  connect(this, &Form1Window::resultsChanged, this, &Form1Window::FollowWithScreensList);
  connect(actions_.comparedScreens, &QAction::triggered, this, &Form1Window::OpenComparedScreens);
  connect(actions_.scaleRanges, &QAction::triggered, this, &Form1Window::OpenScaleRanges);
  controls_.Entry(Control::Text1)->setFocus();
  model_.SetObserver(this);
}

Form1Window::~Form1Window() {
  model_.SetObserver(nullptr);
}

void Form1Window::BindToModel() {
  // Typing, pasting, input methods and accessibility clients all end in textChanged.
  for (const EntryHandle& entry : controls_.entries) {
    connect(entry.edit, &QLineEdit::textChanged, this,
            [this, control = entry.control](const QString& text) {
              model_.SetText(control, ToU16String(text));
            });
  }
  // Only a change of selection, by mouse or keyboard, runs a handler: a click on the button
  // already selected should not wipe the results.
  for (const OptionHandle& option : controls_.options) {
    connect(option.button, &QRadioButton::toggled, this,
            [this, control = option.control](bool checked) {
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
  }
  connect(controls_.command1, &QPushButton::clicked, this, [this] {
    form_.Command1_Click();
    FocusRefusedEntry();
  });
}

// After a message about an entry, the user can type its correction at once, even where the
// compute was started while "Altri dati" was the active window.
void Form1Window::FocusRefusedEntry() {
  if (const std::optional<Control> entry = form_.RefusedEntry()) {
    activateWindow();
    QLineEdit* edit = controls_.Entry(*entry);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void Form1Window::CaptionSet(Control resultBox, const std::u16string& caption) {
  SetSelectableText(*controls_.Result(resultBox), ToQString(caption));
}

void Form1Window::VisibleSet(Control control, bool visible) {
  controls_.Widget(control)->setVisible(visible);
}

void Form1Window::ResultsChanged() {
  emit resultsChanged();
}

// Made at its first opening: the start does not pay for a window it may never show, and the
// window reads the results on screen as it opens.
void Form1Window::OpenScaleRanges() {
  if (scaleRanges_ == nullptr) {
    scaleRanges_ =
        new ScaleRangesWindow(model_.Results(), form_.DecimalSeparator(), *this, actions_);
    connect(this, &Form1Window::resultsChanged, scaleRanges_, &ScaleRangesWindow::Follow);
  }
  scaleRanges_->Open();
}

// Each compute's screen joins the list once the results are painted: the list is written to its
// file, which the results should not wait for.
void Form1Window::FollowWithScreensList() {
  if (const ComputeRecord* shown = model_.Results().Shown()) {
    AfterRepaint(*this, [this, screen = shown->figures] { KeepScreen(screen); });
  }
}

// In the list's window where it has been made, else in the file alone, whose problem, if any, the
// window tells once it is made.
void Form1Window::KeepScreen(const Figures& screen) {
  if (comparedScreens_ != nullptr) {
    comparedScreens_->Add(screen);
    return;
  }
  const ScreensFile::Outcome outcome =
      screensFile_.Change([&screen](ComparedScreens& list) { return list.Add(screen); });
  if (!outcome.problem.isEmpty()) {
    screensProblem_ = outcome.problem;
  }
}

// Made at its first opening, as the diagonals' window is.
void Form1Window::OpenComparedScreens() {
  if (comparedScreens_ == nullptr) {
    comparedScreens_ = new ComparedScreensWindow(
        screensFile_, form_.DecimalSeparator(), *this, actions_,
        [this](const Figures& screen) { PutScreenIntoEntries(controls_, screen); });
    // The screen on screen drawn bold, as after a compute with the window made.
    if (const ComputeRecord* shown = model_.Results().Shown()) {
      comparedScreens_->Add(shown->figures);
    }
    if (!screensProblem_.isEmpty()) {
      comparedScreens_->Tell(screensProblem_);
    }
  }
  comparedScreens_->Open();
}

}  // namespace zendaro
