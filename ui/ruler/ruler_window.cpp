#include "ruler_window.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <cmath>

#include "accessibility.h"
#include "after_repaint.h"
#include "calibration_texts.h"
#include "figures.h"
#include "look.h"
#include "number_text.h"
#include "qt_text.h"
#include "reported_screen_size.h"
#include "screen_entries.h"
#include "small_screens.h"
#include "titles.h"
#include "visible_boundaries.h"

namespace zendaro {

namespace {

// How thick each scale is, in logical pixels: room for its marks, their numbers and the bar.
constexpr int kScaleThickness = 110;
// Where nothing tells the pixels to the millimetre, the bars start as Qt's own DPI would have it.
constexpr double kGuessedDotsPerInch = 96;
constexpr int kLengthDecimals = 2;

const QString kObjectCaption = QStringLiteral("&Oggetto");
const QString kAcrossCaption = QStringLiteral("Lunghezza in &orizzontale (mm)");
const QString kDownCaption = QStringLiteral("Lunghezza in &verticale (mm)");
const QString kTypedLength = QStringLiteral("altra lunghezza");
const QString kTrueSizeName = QStringLiteral("Dimensione vera");
const QString kUseDiagonal = QStringLiteral("&Usa questa diagonale nella finestra principale");
const QString kHowTo = QStringLiteral(
    "Appoggia l'oggetto sullo schermo dal segno 0 e sposta l'estremità della barra (trascinandola, "
    "o con le frecce: un pixel, dieci con Maiusc) fino all'altra estremità dell'oggetto.");
const QString kOnWayland = QStringLiteral(
    "Con Wayland il righello suppone che il compositore mostri la finestra senza ridimensionarla: "
    "ogni suo pixel, a scala %1, un pixel dello schermo.");
const QString kScaledWindow = QStringLiteral(
    "La finestra è mostrata con %1 pixel dello schermo per ciascuno dei suoi: i segni ne tengono "
    "conto, ma non cadono più su pixel interi.");
constexpr int kScaleDecimals = 2;

// Replaces the entry's text as typing over a selection would, so that undo still works.
void FillEntry(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

// A text of its own that the Tab key reaches and a screen reader reads.
QLabel* Sentence(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  return label;
}

// The screen `window` is on, as its server reports it; where the server does not list it, its
// counts as Qt knows them and no size.
ScreenReport ReportOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  const std::string name = screen->name().toStdString();
  for (const ReportedScreen& reported : ReportedScreens()) {
    if (reported.connector == name) {
      const ReportedScreenSize& size = reported.size;
      return {size.pixelsH, size.pixelsV, size.widthMm, size.heightMm};
    }
  }
  const double ratio = screen->devicePixelRatio();
  return {NativePixelCount(screen->geometry().width(), ratio),
          NativePixelCount(screen->geometry().height(), ratio), 0, 0};
}

// Screen pixels to each device pixel of a window on `screen`: 1 where the window's pixels are the
// screen's, as Qt's scale factor and a compositor that does not scale the window leave them.
double ScreenPerDevicePixel(const QWidget& window, const ScreenReport& report) {
  const int logical = window.screen()->geometry().width();
  const double ratio = window.devicePixelRatioF();
  if (report.pixelsH <= 0 || NativePixelCount(logical, ratio) == report.pixelsH) {
    return 1;
  }
  return report.pixelsH / (logical * ratio);
}

QString LengthText(double mm) {
  return ToQString(FormatTrimmed(mm, kLengthDecimals, u"."));
}

QString LinesText(const std::vector<FigureLine>& lines) {
  QStringList texts;
  for (const FigureLine& line : lines) {
    texts << ToQString(line.name + u": " + line.value);
  }
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

RulerWindow::RulerWindow(const ResultsOnScreen& results, std::u16string separator,
                         QWidget& mainWindow, const WindowActions& actions, DiagonalEntries entries)
    : QWidget(&mainWindow, Qt::Window),
      results_(results),
      separator_(std::move(separator)),
      mainWindow_(mainWindow),
      entries_(entries) {
  ReadAsWindowForAssistiveTechnology(staticMetaObject);
  setObjectName(QStringLiteral("Ruler"));
  setWindowTitle(RulerTitle());
  setFont(ControlFont());
  // Left open, it does not keep the program running once the main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  BindWindowActions(*this, actions);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  source_ = Sentence(this);
  layout->addWidget(source_);
  across_ = new RulerScale(Qt::Horizontal, separator_, this);
  across_->setFixedHeight(kScaleThickness);
  layout->addWidget(across_);
  auto* below = new QHBoxLayout;
  layout->addLayout(below, 1);
  down_ = new RulerScale(Qt::Vertical, separator_, this);
  down_->setFixedWidth(kScaleThickness);
  below->addWidget(down_);
  auto* panel = new QVBoxLayout;
  below->addLayout(panel, 1);
  auto* howTo = Sentence(this);
  howTo->setText(kHowTo);
  panel->addWidget(howTo);
  auto* form = new QFormLayout;
  // A length of a few digits and the name of an object: not the width of the screen.
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  panel->addLayout(form);
  object_ = new QComboBox(this);
  for (const ReferenceObject& object : kReferenceObjects) {
    object_->addItem(ToQString(std::u16string(object.name)));
  }
  object_->addItem(kTypedLength);
  form->addRow(kObjectCaption, object_);
  acrossLength_ = new OutlinedLineEdit(this);
  form->addRow(kAcrossCaption, acrossLength_);
  downLength_ = new OutlinedLineEdit(this);
  form->addRow(kDownCaption, downLength_);
  trueSize_ = Sentence(this);
  trueSize_->setAccessibleName(kTrueSizeName);
  panel->addWidget(trueSize_);
  use_ = new QPushButton(kUseDiagonal, this);
  panel->addWidget(use_, 0, Qt::AlignLeft);
  panel->addStretch();

  connect(object_, &QComboBox::currentIndexChanged, this, &RulerWindow::ObjectChosen);
  connect(acrossLength_, &QLineEdit::textChanged, this, [this] { LengthTyped(*across_); });
  connect(downLength_, &QLineEdit::textChanged, this, [this] { LengthTyped(*down_); });
  connect(across_, &RulerScale::barMoved, this, &RulerWindow::ShowTrueSize);
  connect(down_, &RulerScale::barMoved, this, &RulerWindow::ShowTrueSize);
  connect(use_, &QPushButton::clicked, this, &RulerWindow::UseDiagonal);
  ObjectChosen(0);
}

void RulerWindow::Open() {
  if (!isVisible()) {
    const QScreen* screen = mainWindow_.screen();
    const QRect room = screen->availableGeometry();
    const QMargins frame = FrameBeforeShown(*this);
    setGeometry(room.marginsRemoved(frame));
  }
  // Shown, it is drawn for its screen; open already, drawn again for wherever it is.
  if (isVisible()) {
    Refresh();
  }
  show();
  raise();
  activateWindow();
}

// Once the main window has painted the compute's results.
void RulerWindow::Follow() {
  if (isVisible()) {
    AfterRepaint(*this, [this] {
      if (isVisible()) {
        Refresh();
      }
    });
  }
}

// A window moved to another screen, or whose scale factor changed, is drawn again for it.
bool RulerWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const bool rescaled = event->type() == QEvent::ScreenChangeInternal ||
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                        event->type() == QEvent::DevicePixelRatioChange ||
#endif
                        event->type() == QEvent::Show;
  if (rescaled && isVisible()) {
    Refresh();
  }
  return handled;
}

void RulerWindow::Refresh() {
  screen_ = ReportOf(*this);
  scale_ = TrueScaleOf(screen_, results_.Shown());
  screenPerDevice_ = ScreenPerDevicePixel(*this, screen_);
  QString source = ToQString(ScaleSourceText(scale_, screen_, results_.Shown(), separator_));
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    source +=
        QLatin1Char(' ') +
        kOnWayland.arg(ToQString(FormatTrimmed(devicePixelRatioF(), kScaleDecimals, separator_)));
  }
  if (screenPerDevice_ != 1) {
    source +=
        QLatin1Char(' ') +
        kScaledWindow.arg(ToQString(FormatTrimmed(screenPerDevice_, kScaleDecimals, separator_)));
  }
  source_->setText(source);
  const bool known = scale_.source != ScaleSource::None;
  across_->SetScale(known ? std::optional(scale_.perMm.across / screenPerDevice_) : std::nullopt);
  down_->SetScale(known ? std::optional(scale_.perMm.down / screenPerDevice_) : std::nullopt);
  // A match made on another screen, or at another scale, says nothing of this one.
  const QString drawnFor =
      screen()->name() + QLatin1Char(' ') + QString::number(devicePixelRatioF());
  if (drawnFor != drawnFor_ || !(across_->Moved() || down_->Moved())) {
    drawnFor_ = drawnFor;
    ResetBars();
  }
  ShowTrueSize();
}

// Each bar as long as the object at the scale, so that where the scale is true it matches as
// it stands.
void RulerWindow::ResetBars() {
  ResetBar(*across_);
  ResetBar(*down_);
  ShowTrueSize();
}

void RulerWindow::ResetBar(RulerScale& scale) {
  const double guessed = kGuessedDotsPerInch * devicePixelRatioF() / kMillimetresPerInch;
  const double mm = LeadingNumber(ToU16String(LengthOf(scale).text()));
  scale.SetBarPixels(static_cast<int>(std::lround(mm * scale.Scale().value_or(guessed))));
}

const QLineEdit& RulerWindow::LengthOf(const RulerScale& scale) const {
  return &scale == across_ ? *acrossLength_ : *downLength_;
}

// A length typed for a bar the user has not matched yet moves it there too.
void RulerWindow::LengthTyped(RulerScale& scale) {
  if (!scale.Moved()) {
    ResetBar(scale);
  }
  ShowTrueSize();
}

std::optional<BarMatch> RulerWindow::MatchOf(const RulerScale& scale) const {
  if (!scale.Moved()) {
    return std::nullopt;
  }
  return BarMatch{scale.BarPixels() * screenPerDevice_,
                  LeadingNumber(ToU16String(LengthOf(scale).text()))};
}

void RulerWindow::ShowTrueSize() {
  matched_ = CalibratedSize(screen_.pixelsH, screen_.pixelsV, MatchOf(*across_), MatchOf(*down_));
  trueSize_->setText(
      matched_ ? LinesText(CalibrationLines(*matched_, screen_, results_.Shown(), separator_))
               : ToQString(kNothingMatched));
  use_->setEnabled(matched_.has_value());
}

void RulerWindow::ObjectChosen(int index) {
  const bool typed = index < 0 || index >= static_cast<int>(kReferenceObjects.size());
  acrossLength_->setReadOnly(!typed);
  downLength_->setReadOnly(!typed);
  if (!typed) {
    const ReferenceObject& object = kReferenceObjects[static_cast<std::size_t>(index)];
    acrossLength_->setText(LengthText(object.acrossMm));
    downLength_->setText(LengthText(object.downMm));
  }
  ResetBars();
}

// Nothing is computed: the user clicks the main window's button, as for any entry.
void RulerWindow::UseDiagonal() {
  if (!matched_) {
    return;
  }
  FillEntry(entries_.diagonal, ToQString(OfferedDiagonal(*matched_)));
  FillEntry(entries_.pixelsH, ToQString(WholeNumber(screen_.pixelsH)));
  FillEntry(entries_.pixelsV, ToQString(WholeNumber(screen_.pixelsV)));
}

}  // namespace zendaro
