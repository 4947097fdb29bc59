// Three arbitrary entries, a starting mode and a short sequence of clicks on the model. After
// each click the window, the shared state and the messages must be what an independent reading
// of the entries says they should be.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "control_groups.h"
#include "expected_messages.h"
#include "form1.h"
#include "form1_model.h"
#include "fuzz_support.h"
#include "headless_program.h"
#include "model_snapshot.h"
#include "module1.h"
#include "more_figures_sheet.h"
#include "number_text.h"
#include "recording_message_box.h"
#include "recording_observer.h"
#include "results_text.h"

namespace zendaro {
namespace {

using expected::kInvalid;
using expected::kMissing;
using expected::kOutOfRange;
using expected::kZeroH;
using expected::kZeroV;
// Checked in this order: Predict stops at the first faulty entry, and the index of an entry here
// is also its index in kMissing and kInvalid. The fuzz input fills the entries in the same order.
constexpr std::array kEntries = {Control::Text1, Control::Text2, Control::Text3};

// What a click must do, worked out afresh from the entries.
struct Expected {
  std::optional<std::u16string> message;
  double ratio = 0, diagonalCm = 0, sideA = 0, sideB = 0, pixelW = 0, pixelH = 0;
  double pixelsH = 0, pixelsV = 0;
};

// Returns at the first fault, so the order of the checks is the order of precedence: each needed
// entry missing or invalid, then zero horizontal pixels, zero vertical pixels, and last a figure
// out of range. The 16:9 mode looks at Text1 alone, so garbage in the other two entries must not
// matter there.
Expected Predict(const Form1Model& model, bool pixelMode) {
  Expected e;
  const std::size_t needed = pixelMode ? 3 : 1;
  for (std::size_t i = 0; i < needed; ++i) {
    const std::u16string& text = model.Text(kEntries[i]);
    if (text.empty()) {
      e.message = kMissing[i];
      return e;
    }
    if (!std::all_of(text.begin(), text.end(), InAlphabet)) {
      e.message = kInvalid[i];
      return e;
    }
  }
  const double inches = CReading(model.Text(Control::Text1));
  if (pixelMode) {
    e.pixelsH = CReading(model.Text(Control::Text2));
    e.pixelsV = CReading(model.Text(Control::Text3));
    // An entry can pass the alphabet check and still read as zero: "-" and "e" hold no number, and
    // "1e-400" underflows. Zero inches is not refused; it gives sides of zero.
    if (e.pixelsH == 0 || e.pixelsV == 0) {
      e.message = e.pixelsH == 0 ? kZeroH : kZeroV;
      return e;
    }
    e.ratio = e.pixelsH / e.pixelsV;
  } else {
    e.ratio = 16.0 / 9.0;
  }
  // For 15.6 inches at 16:9 the diagonal is 39.624 cm, side a about 19.43 and side b about 34.54.
  // Compute compares these doubles with ==, so regrouping the arithmetic could change a last bit
  // and fail the check.
  e.diagonalCm = inches * 2.54;
  const double squared = e.ratio * e.ratio;
  e.sideA = e.diagonalCm / std::sqrt(squared + 1);
  e.sideB = e.sideA * e.ratio;
  // Times 10 turns centimetres into millimetres. In 16:9 mode both pixel counts are still 0, so
  // these two are infinite or NaN and must stay out of the finite check below.
  e.pixelW = e.sideB / e.pixelsH * 10;
  e.pixelH = e.sideA / e.pixelsV * 10;
  // The square needs its own test. With 1e200 by 1 pixels it overflows to infinity, yet both sides
  // then come out as 0 and look finite.
  bool finite = std::isfinite(inches) && std::isfinite(squared) && std::isfinite(e.diagonalCm) &&
                std::isfinite(e.sideA) && std::isfinite(e.sideB);
  if (pixelMode) {
    finite = finite && std::isfinite(e.pixelsH) && std::isfinite(e.pixelsV) &&
             std::isfinite(e.pixelW) && std::isfinite(e.pixelH);
  }
  if (!finite) {
    e.message = kOutOfRange;
  }
  return e;
}

// Asks that the whole group agrees with `visible`. A group that is partly shown fails for true and
// for false alike, so Shown(..., false) is not the negation of Shown(..., true).
bool Shown(const Form1Model& model, auto group, bool visible) {
  return std::all_of(group.begin(), group.end(),
                     [&](Control c) { return model.Visible(c) == visible; });
}

// Keeps what the observer was told, as a window would show it.
struct Mirror : RecordingObserver {
  // Holds the last value told for each control. A control the model never reported has no entry
  // here, and CheckMirror passes over it.
  std::map<Control, std::u16string> captions;
  std::map<Control, bool> visible;
  void CaptionSet(Control box, const std::u16string& caption) override {
    RecordingObserver::CaptionSet(box, caption);
    captions[box] = caption;
  }
  void VisibleSet(Control control, bool shown) override {
    RecordingObserver::VisibleSet(control, shown);
    visible[control] = shown;
  }
};

// The maps outlive the clearing of `events` in Compute, so a value told many clicks ago must still
// hold. A later change made without telling the observer shows up here.
void CheckMirror(const Mirror& mirror, const Form1Model& model) {
  for (const auto& [box, caption] : mirror.captions) {
    FUZZ_CHECK(model.Caption(box) == caption);
  }
  for (const auto& [control, shown] : mirror.visible) {
    FUZZ_CHECK(model.Visible(control) == shown);
  }
}

// Everything written about the results on screen, from whatever figures a compute accepted:
// the copied text, the tooltips and "Altri dati", with no NaN or infinity in them.
void CheckWrittenFromResults(const Form1Model& model) {
  const ResultsOnScreen& results = model.Results();
  FUZZ_CHECK(results.Shown() != nullptr);
  std::u16string written = AllResultsText(results);
  for (Control box : kResultBoxes) {
    written += ResultDetails(box, results);
  }
  const MoreFiguresSheet sheet = SheetOf(results, {});
  FUZZ_CHECK(sheet.nothingComputed.empty());
  for (const SheetSection& section : sheet.sections) {
    for (const FigureLine& line : section.lines) {
      written += line.name + u"=" + line.value;
    }
    for (const DesktopRow& row : section.desktops) {
      written += row.desktop + row.scale + row.workspace + row.why + row.choices;
    }
  }
  if (sheet.screens) {
    written += sheet.screens->now.label + sheet.screens->before.label;
  }
  FUZZ_CHECK(written.find(u"nan") == std::u16string::npos &&
             written.find(u"inf") == std::u16string::npos);
}

// Clicks the compute button once and checks everything it did. The prediction and the snapshot
// must be taken before the click, which may overwrite the state they are read from, and the two
// lists are cleared so that they hold this click's messages and events alone.
void Compute(Form1& form, Form1Model& model, Module1& module, RecordingMessageBox& box,
             Mirror& mirror, const std::u16string& separator) {
  const bool pixelMode = model.Value(Control::Option3);
  const Expected expected = Predict(model, pixelMode);
  const Snapshot before = TakeSnapshot(model, module);
  box.shown.clear();
  mirror.events.clear();

  form.Command1_Click();

  FUZZ_CHECK(module.EntryRejected == 0 || module.EntryRejected == 1);
  FUZZ_CHECK(box.shown.size() <= 1);
  FUZZ_CHECK(module.EntryRejected == (box.shown.empty() ? 0 : 1));
  if (expected.message) {
    FUZZ_CHECK(box.shown == std::vector{*expected.message});
    // A refused click is all or nothing: the state equals the snapshot and the observer heard
    // nothing, not even a caption set again to the same text.
    FUZZ_CHECK(TakeSnapshot(model, module) == before);
    FUZZ_CHECK(mirror.events.empty());
    return;
  }
  FUZZ_CHECK(box.shown.empty());
  CheckWrittenFromResults(model);
  FUZZ_CHECK(module.RatioBA == expected.ratio && module.DiagonalCm == expected.diagonalCm &&
             module.SideA == expected.sideA && module.SideB == expected.sideB);
  FUZZ_CHECK(model.Caption(Control::Label11) == FormatFixed(expected.sideB, 2, separator));
  FUZZ_CHECK(model.Caption(Control::Label12) == FormatFixed(expected.sideA, 2, separator));
  FUZZ_CHECK(model.Caption(Control::Label23) == FormatFixed(expected.ratio, 5, separator));
  if (pixelMode) {
    FUZZ_CHECK(module.PixelsH == expected.pixelsH && module.PixelsV == expected.pixelsV);
    FUZZ_CHECK(model.Caption(Control::Label17) == FormatFixed(expected.pixelW, 2, separator));
    FUZZ_CHECK(model.Caption(Control::Label18) == FormatFixed(expected.pixelH, 2, separator));
    FUZZ_CHECK(Shown(model, kPixelInputGroup, true) && Shown(model, kPixelSizeGroup, true));
  } else {
    // 16:9 mode has no pixel counts to work from, so the shared counts and the two pixel-size
    // captions must be those from before the click; the labels are only hidden.
    FUZZ_CHECK(module.PixelsH == before.numbers[4] && module.PixelsV == before.numbers[5]);
    FUZZ_CHECK(model.Caption(Control::Label17) == before.captions[2]);
    FUZZ_CHECK(model.Caption(Control::Label18) == before.captions[3]);
    FUZZ_CHECK(Shown(model, kPixelInputGroup, false) && Shown(model, kPixelSizeGroup, false));
  }
}

// As the window does it: only a change of selection runs a handler.
void Choose(Form1& form, Form1Model& model, Control option) {
  if (model.Value(option)) {
    return;
  }
  // Taken before the handler runs, since the checks below compare against the old state.
  const std::vector<bool> pixelSize = [&] {
    std::vector<bool> v;
    for (Control c : kPixelSizeGroup) {
      v.push_back(model.Visible(c));
    }
    return v;
  }();
  const std::u16string pixelW = model.Caption(Control::Label17);
  const std::u16string pixelH = model.Caption(Control::Label18);
  model.Select(option);
  const bool widescreen = option == Control::Option1;
  widescreen ? form.Option1_Click() : form.Option3_Click();

  // The two groups differ: the pixel entries follow the mode at once, while the pixel-size labels
  // keep their visibility until the next compute.
  FUZZ_CHECK(Shown(model, kPixelInputGroup, !widescreen));
  FUZZ_CHECK(model.Results().Shown() == nullptr &&
             !SheetOf(model.Results(), {}).nothingComputed.empty());
  for (std::size_t i = 0; i < kPixelSizeGroup.size(); ++i) {
    FUZZ_CHECK(model.Visible(kPixelSizeGroup[i]) == pixelSize[i]);
  }
  for (Control c : {Control::Label11, Control::Label12, Control::Label23}) {
    FUZZ_CHECK(model.Caption(c).empty());
  }
  // Going to 16:9 empties the pixel-size captions, while going back to pixels leaves them as they
  // were.
  if (widescreen) {
    FUZZ_CHECK(model.Caption(Control::Label17).empty() && model.Caption(Control::Label18).empty());
  } else {
    FUZZ_CHECK(model.Caption(Control::Label17) == pixelW &&
               model.Caption(Control::Label18) == pixelH);
  }
}

}  // namespace
}  // namespace zendaro

// Byte 0 gives the starting mode (bit 0) and the decimal separator (bit 1), byte 1 the number of
// clicks, then comes one byte for each click, and the rest is the entries' text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendaro;
  if (size < 2) {
    return 0;
  }
  const bool startWidescreen = data[0] & 1;
  const std::u16string separator = (data[0] & 2) ? u"," : u".";
  // At most 16 clicks, and no more than there are bytes for. With 10 bytes and data[1] at 20, 20 %
  // 17 gives 3 clicks and leaves 5 bytes, which make two code units.
  const std::size_t clicks = std::min<std::size_t>(data[1] % 17, size - 2);
  const std::uint8_t* actions = data + 2;
  const std::u16string rest = CodeUnits(actions + clicks, size - 2 - clicks);

  HeadlessProgram program(separator);
  RecordingMessageBox& box = program.box;
  Module1& module = program.module;
  Form1Model& model = program.model;
  Form1& form = program.form;
  Mirror mirror;
  model.SetObserver(&mirror);

  // The entries, separated by U+FFFF; those not given keep their initial text.
  std::size_t start = 0;
  // The <= lets a separator at the very end give one more entry, an empty one: "15" and U+FFFF set
  // Text1 to "15" and Text2 to nothing, then start passes the size and Text3 is left alone. An
  // empty rest still empties Text1.
  for (std::size_t i = 0; i < kEntries.size() && start <= rest.size(); ++i) {
    const std::size_t end = std::min(rest.find(u'\xFFFF', start), rest.size());
    model.SetText(kEntries[i], rest.substr(start, end - start));
    start = end + 1;
  }
  if (startWidescreen) {
    Choose(form, model, Control::Option1);
  }
  for (std::size_t i = 0; i < clicks; ++i) {
    switch (actions[i] % 3) {
      case 0:
        Compute(form, model, module, box, mirror, separator);
        break;
      case 1:
        Choose(form, model, Control::Option1);
        break;
      case 2:
        Choose(form, model, Control::Option3);
        break;
    }
    CheckMirror(mirror, model);
  }
  // One compute at the end, so that an input with no clicks, or one ending in a change of mode,
  // still tests its entries.
  Compute(form, model, module, box, mirror, separator);
  CheckMirror(mirror, model);
  return 0;
}
