/*
 * Checks which source the pixels per millimetre of a screen are taken from, and the Italian
 * sentence that explains the choice. Each row pairs a screen's report with the entries of a
 * compute, or with none. RecordOfCompute runs the entries through a headless program of their own,
 * and the record goes to TrueScaleOf by pointer, null where nothing was computed. The second test
 * hands the resulting scale to ScaleSourceText with the same screen and record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "record_of_compute.h"
#include "true_scale.h"

namespace zendaro {
namespace {

// Pixels across and down, then millimetres across and down. √(597² + 336²) = 685,06 mm is 26,97",
// in keeping with the 27" of the computes.
constexpr ScreenReport kReporting27{2560, 1440, 597, 336};
constexpr ScreenReport kSilent27{2560, 1440, 0, 0};
// Xvfb's and many virtual machines' size: a millimetre to the pixel.
constexpr ScreenReport kPixelsAsSize27{2560, 1440, 2560, 1440};

// 27" of 2560×1440, square pixels: √(2560² + 1440²) / (27 · 25,4 mm) = 2937,21 / 685,8 =
// 4,28290 pixels to the millimetre.
constexpr double kComputed27 = 4.28290;

// A believable reported size comes first, then a compute with exactly the screen's pixel counts,
// either way up, then nothing. The 32" row has matching counts too, yet the report wins: 2560 /
// 597 = 4,28811.
TEST(TrueScaleTest, TrustedSizeElseTheComputeOfThisScreenElseNone) {
  const struct {
    const char* what;
    ScreenReport screen;
    std::optional<Entries> compute;
    ScaleSource source;
    PixelsPerMm perMm;
  } cases[] = {
      // 2560 / 597 and 1440 / 336: each side its own.
      {"a believable size",
       kReporting27,
       std::nullopt,
       ScaleSource::ReportedSize,
       {4.28811, 4.28571}},
      {"a believable size over a compute",
       kReporting27,
       Entries{u"32", u"2560", u"1440"},
       ScaleSource::ReportedSize,
       {4.28811, 4.28571}},
      // 2560 / 600 and 1440 / 340.
      {"whole centimetres",
       {2560, 1440, 600, 340},
       std::nullopt,
       ScaleSource::ReportedSize,
       {4.26667, 4.23529}},
      {"no size, this screen computed",
       kSilent27,
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::Computed,
       {kComputed27, kComputed27}},
      {"a millimetre to the pixel, this screen computed",
       kPixelsAsSize27,
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::Computed,
       {kComputed27, kComputed27}},
      {"an aspect as size, this screen computed",
       {2560, 1440, 160, 90},
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::Computed,
       {kComputed27, kComputed27}},
      {"turned, computed the other way up",
       {1440, 2560, 0, 0},
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::Computed,
       {kComputed27, kComputed27}},
      {"a pixel more across than computed",
       {2561, 1440, 0, 0},
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::None,
       {0, 0}},
      {"a pixel fewer down than computed",
       {2560, 1439, 0, 0},
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::None,
       {0, 0}},
      {"another screen computed",
       kSilent27,
       Entries{u"27", u"1920", u"1080"},
       ScaleSource::None,
       {0, 0}},
      {"computed at 16:9", kSilent27, Entries{u"27", u"", u""}, ScaleSource::None, {0, 0}},
      {"a negative diagonal computed",
       kSilent27,
       Entries{u"-27", u"2560", u"1440"},
       ScaleSource::None,
       {0, 0}},
      {"a diagonal of no size computed",
       kSilent27,
       Entries{u"0", u"2560", u"1440"},
       ScaleSource::None,
       {0, 0}},
      {"no size, nothing computed", kSilent27, std::nullopt, ScaleSource::None, {0, 0}},
      {"no screen at all",
       {0, 0, 0, 0},
       Entries{u"27", u"2560", u"1440"},
       ScaleSource::None,
       {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // RecordOfCompute fails the test if the program refuses the entries, so "-27" and "0" have to
    // be accepted there: it is TrueScaleOf that turns their records down.
    const std::optional<ComputeRecord> record =
        c.compute ? std::optional(RecordOfCompute(*c.compute)) : std::nullopt;
    const TrueScale scale = TrueScaleOf(c.screen, record ? &*record : nullptr);
    EXPECT_EQ(scale.source, c.source);
    // The expected values are rounded to five decimals, so they are off by 0,000005 at most: this
    // tolerance lets them pass and still tells 4,28811 across from 4,28571 down.
    EXPECT_NEAR(scale.perMm.across, c.perMm.across, 1e-5);
    EXPECT_NEAR(scale.perMm.down, c.perMm.down, 1e-5);
  }
}

// The sentences are compared whole. In the last row 1920×1080 was computed but 2560×1440 is asked
// for: the resolution named is the screen's.
TEST(TrueScaleTest, SaysWhereItsMillimetresComeFromOrWhatItNeeds) {
  const struct {
    const char* what;
    ScreenReport screen;
    std::optional<Entries> compute;
    std::u16string text;
  } cases[] = {
      {"a believable size", kReporting27, std::nullopt,
       u"Misure vere dalla dimensione che lo schermo dichiara, 597 × 336 mm."},
      {"whole centimetres",
       {2560, 1440, 600, 340},
       std::nullopt,
       u"Misure vere dalla dimensione che lo schermo dichiara, 600 × 340 mm (arrotondata al "
       u"centimetro)."},
      {"the compute", kPixelsAsSize27, Entries{u"27", u"2560", u"1440"},
       u"Misure vere dalla diagonale del calcolo, 27\", con la risoluzione di questo schermo, "
       u"2560×1440; la dimensione che lo schermo dichiara non basta (un millimetro per pixel, "
       u"nessuno schermo vero dietro)."},
      {"neither", kSilent27, Entries{u"15.6", u"1920", u"1080"},
       u"Nessuna misura vera: serve una dimensione attendibile dichiarata dallo schermo (nessuna "
       u"dimensione dichiarata) o un calcolo con la risoluzione di questo schermo, 2560×1440, e "
       u"la sua diagonale."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<ComputeRecord> record =
        c.compute ? std::optional(RecordOfCompute(*c.compute)) : std::nullopt;
    // Both calls get the same record, so the diagonal named is that of the compute the scale came
    // from, 27" in the third row.
    const ComputeRecord* shown = record ? &*record : nullptr;
    EXPECT_EQ(ScaleSourceText(TrueScaleOf(c.screen, shown), c.screen, shown, u","), c.text);
  }
}

}  // namespace
}  // namespace zendaro
