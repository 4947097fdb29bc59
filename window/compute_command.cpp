// The compute button: checks the entries the mode needs, then shows the display's sides, its
// aspect ratio and, from a resolution, the size of one pixel.
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "form1.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kMillimetresPerCentimetre = 10;
constexpr double kWidescreenWidth = 16;
constexpr double kWidescreenHeight = 9;
constexpr int kLengthDecimals = 2;  // "0.00"
constexpr int kRatioDecimals = 5;   // "0.00000"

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

// Hands the entry to the check with its messages; false when the user has been told it is bad.
bool Accepts(const Form1Model& model, Module1& module, Control textBox,
             const EntryMessages& messages) {
  module.EntryText = model.Text(textBox);
  module.MsgMissing = messages.missing;
  module.MsgInvalid = messages.invalid;
  module.ValidateEntry(module.EntryText);
  return module.EntryRejected != 1;
}

}  // namespace

Form1::Form1(Form1Model& model, Module1& module, std::u16string decimalSeparator)
    : model_(model), module_(module), decimalSeparator_(std::move(decimalSeparator)) {}

void Form1::Command1_Click() {
  if (!Accepts(model_, module_, Control::Text1, kText1Messages)) {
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
  const double ratio = kWidescreenWidth / kWidescreenHeight;
  const std::optional<Sides> sides = SidesOf(LeadingNumber(model_.Text(Control::Text1)), ratio);
  if (!sides) {
    module_.RejectEntry(kOutOfRange);
    return;
  }

  for (Control control : kWidescreenHides) {
    model_.SetVisible(control, false);
  }
  module_.RatioBA = ratio;
  module_.DiagonalCm = sides->diagonalCm;
  module_.SideA = sides->sideA;
  module_.SideB = sides->sideB;
  model_.SetCaption(Control::Label11, Length(module_.SideB));
  model_.SetCaption(Control::Label12, Length(module_.SideA));
  model_.SetCaption(Control::Label23, Ratio(module_.RatioBA));
}

void Form1::ComputeFromPixels() {
  if (!Accepts(model_, module_, Control::Text2, kText2Messages) ||
      !Accepts(model_, module_, Control::Text3, kText3Messages)) {
    return;
  }
  const double pixelsH = LeadingNumber(model_.Text(Control::Text2));
  const double pixelsV = LeadingNumber(model_.Text(Control::Text3));
  if (pixelsH == 0) {
    module_.RejectEntry(kZeroPixelsH);
    return;
  }
  if (pixelsV == 0) {
    module_.RejectEntry(kZeroPixelsV);
    return;
  }
  const double ratio = pixelsH / pixelsV;
  const std::optional<Sides> sides = SidesOf(LeadingNumber(model_.Text(Control::Text1)), ratio);
  const double pixelWidth = sides ? sides->sideB / pixelsH * kMillimetresPerCentimetre : 0;
  const double pixelHeight = sides ? sides->sideA / pixelsV * kMillimetresPerCentimetre : 0;
  if (!sides || !AllFinite({pixelsH, pixelsV, pixelWidth, pixelHeight})) {
    module_.RejectEntry(kOutOfRange);
    return;
  }

  for (Control control : kPixelShows) {
    model_.SetVisible(control, true);
  }
  module_.PixelsH = pixelsH;
  module_.PixelsV = pixelsV;
  module_.RatioBA = ratio;
  module_.DiagonalCm = sides->diagonalCm;
  module_.SideA = sides->sideA;
  module_.SideB = sides->sideB;
  model_.SetCaption(Control::Label11, Length(module_.SideB));
  model_.SetCaption(Control::Label12, Length(module_.SideA));
  model_.SetCaption(Control::Label17, Length(pixelWidth));
  model_.SetCaption(Control::Label18, Length(pixelHeight));
  model_.SetCaption(Control::Label23, Ratio(module_.RatioBA));
}

std::u16string Form1::Length(double value) const {
  return FormatFixed(value, kLengthDecimals, decimalSeparator_);
}

std::u16string Form1::Ratio(double value) const {
  return FormatFixed(value, kRatioDecimals, decimalSeparator_);
}

}  // namespace zendaro
