// The compute button: checks the entries the mode needs, then shows the display's sides, its
// aspect ratio and, from a resolution, the size of one pixel.
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "compute_record.h"
#include "form1.h"
#include "number_text.h"
#include "results_text.h"

namespace zendaro {

namespace {

constexpr std::u16string_view kNumberHint =
    u"Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    u"forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// What to tell the user when an entry is missing, and when it is not a number.
struct EntryMessages {
  std::u16string missing;
  std::u16string invalid;
};

const EntryMessages kText1Messages{
    u"Hai dimenticato di scrivere la dimensione dello zendaro in pollici",
    u"Errore di inserimento dati per la dimensione dello zendaro in pollici. " +
        std::u16string(kNumberHint)};
const EntryMessages kText2Messages{
    u"Hai dimenticato di scrivere il numero di pixel orizzontali",
    u"Errore di inserimento dati per il numero di pixel orizzontali. " +
        std::u16string(kNumberHint)};
const EntryMessages kText3Messages{
    u"Hai dimenticato di scrivere il numero di pixel verticali",
    u"Errore di inserimento dati per il numero di pixel verticali. " + std::u16string(kNumberHint)};

const std::u16string kZeroPixelsH = u"Il numero di pixel orizzontali deve essere diverso da zero";
const std::u16string kZeroPixelsV = u"Il numero di pixel verticali deve essere diverso da zero";
const std::u16string kOutOfRange =
    u"I dati inseriti sono troppo grandi o troppo piccoli per il calcolo";

// Hidden before a 16:9 result, shown before a pixel result, each in its own order.
constexpr std::array kWidescreenHides = {
    Control::Line2,   Control::Line3,   Control::Line4,   Control::Label5,  Control::Label6,
    Control::Text2,   Control::Text3,   Control::Label17, Control::Label18, Control::Label19,
    Control::Label20, Control::Label21, Control::Label22,
};
constexpr std::array kPixelShows = {
    Control::Label5,  Control::Label6,  Control::Label17, Control::Label18, Control::Label19,
    Control::Label20, Control::Label21, Control::Label22, Control::Text2,   Control::Text3,
    Control::Line2,   Control::Line3,   Control::Line4,
};

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) {
      return false;
    }
  }
  return true;
}

// A rectangle of width b and height a with diagonal c: r = b/a, a = c / sqrt(r^2 + 1), b = a r.
struct Sides {
  double diagonalCm;
  double sideA;
  double sideB;
};

// Nothing when any step leaves the range of a double: an infinite square would silently make
// both sides 0.
std::optional<Sides> SidesOf(double diagonalInches, double ratio) {
  const double diagonalCm = diagonalInches * kCentimetresPerInch;
  const double squared = std::pow(ratio, 2);
  const double root = std::sqrt(squared + 1);
  const double sideA = diagonalCm / root;
  const double sideB = sideA * ratio;
  if (!AllFinite({diagonalInches, ratio, squared, diagonalCm, root, sideA, sideB})) {
    return std::nullopt;
  }
  return Sides{diagonalCm, sideA, sideB};
}

const EntryMessages& MessagesOf(Control textBox) {
  switch (textBox) {
    case Control::Text2:
      return kText2Messages;
    case Control::Text3:
      return kText3Messages;
    default:
      return kText1Messages;
  }
}

}  // namespace

Form1::Form1(Form1Model& model, Module1& module, std::u16string decimalSeparator)
    : model_(model), module_(module), decimalSeparator_(std::move(decimalSeparator)) {}

void Form1::Command1_Click() {
  refusedEntry_.reset();
  if (!Accepts(Control::Text1)) {
    return;
  }
  if (model_.Value(Control::Option3)) {
    ComputeFromPixels();
  } else {
    ComputeWidescreen();
  }
}

// Every figure is computed before anything is shown, so a click stopped by a message leaves the
// window and the results exactly as they were.
void Form1::ComputeWidescreen() {
  const double inches = LeadingNumber(model_.Text(Control::Text1));
  const std::optional<Sides> sides = SidesOf(inches, kWidescreenRatio);
  if (!sides) {
    Refuse(Control::Text1, kOutOfRange);
    return;
  }

  for (Control control : kWidescreenHides) {
    model_.SetVisible(control, false);
  }
  Present({inches, sides->diagonalCm, kWidescreenRatio, sides->sideA, sides->sideB, std::nullopt});
}

void Form1::ComputeFromPixels() {
  if (!Accepts(Control::Text2) || !Accepts(Control::Text3)) {
    return;
  }
  const double pixelsH = LeadingNumber(model_.Text(Control::Text2));
  const double pixelsV = LeadingNumber(model_.Text(Control::Text3));
  if (pixelsH == 0) {
    Refuse(Control::Text2, kZeroPixelsH);
    return;
  }
  if (pixelsV == 0) {
    Refuse(Control::Text3, kZeroPixelsV);
    return;
  }
  const double inches = LeadingNumber(model_.Text(Control::Text1));
  const double ratio = pixelsH / pixelsV;
  const std::optional<Sides> sides = SidesOf(inches, ratio);
  const double pixelWidth = sides ? sides->sideB / pixelsH * kMillimetresPerCentimetre : 0;
  const double pixelHeight = sides ? sides->sideA / pixelsV * kMillimetresPerCentimetre : 0;
  if (!sides || !AllFinite({pixelsH, pixelsV, pixelWidth, pixelHeight})) {
    Refuse(Control::Text1, kOutOfRange);
    return;
  }

  for (Control control : kPixelShows) {
    model_.SetVisible(control, true);
  }
  Present({inches, sides->diagonalCm, ratio, sides->sideA, sides->sideB,
           PixelFigures{pixelsH, pixelsV, pixelWidth, pixelHeight}});
}

// Hands the entry to the check with its messages; false when the user has been told it is bad.
bool Form1::Accepts(Control textBox) {
  const EntryMessages& messages = MessagesOf(textBox);
  module_.EntryText = model_.Text(textBox);
  module_.MsgMissing = messages.missing;
  module_.MsgInvalid = messages.invalid;
  module_.ValidateEntry(module_.EntryText);
  if (module_.EntryRejected == 1) {
    refusedEntry_ = textBox;
    return false;
  }
  return true;
}

void Form1::Refuse(Control entry, const std::u16string& message) {
  refusedEntry_ = entry;
  module_.RejectEntry(message);
}

// The one place where a computation's figures become the shared state, the record of the
// compute and the results shown.
void Form1::Present(const Figures& figures) {
  if (figures.pixels) {
    module_.PixelsH = figures.pixels->countH;
    module_.PixelsV = figures.pixels->countV;
  }
  module_.RatioBA = figures.ratio;
  module_.DiagonalCm = figures.diagonalCm;
  module_.SideA = figures.sideA;
  module_.SideB = figures.sideB;
  ComputeRecord record = RecordOf(figures, model_.Results().Latest());
  for (Control resultBox : kResultBoxes) {
    if (std::optional<std::u16string> caption =
            ResultCaption(resultBox, record, decimalSeparator_)) {
      model_.SetCaption(resultBox, std::move(*caption));
    }
  }
  model_.ShowResults(std::move(record), decimalSeparator_);
}

}  // namespace zendaro
