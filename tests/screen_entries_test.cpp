#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "number_text.h"
#include "screen_entries.h"

namespace zendaro {
namespace {

TEST(ThisScreenTest, FillsTheDiagonalOnlyFromAPlausibleSize) {
  const struct {
    double widthMm, heightMm;
    int pixelsH, pixelsV;
    std::optional<std::u16string> diagonal;
  } cases[] = {
      {597.7, 336.2, 2560, 1440, u"27.0"},
      {487.68, 274.32, 1920, 1080, u"22.0"},
      {344, 194, 1920, 1080, u"15.5"},
      {0, 0, 1920, 1080, std::nullopt},        // no size reported
      {1, 1, 1920, 1080, std::nullopt},        // far too small
      {4000, 2250, 1920, 1080, std::nullopt},  // far too large
      {500, 500, 1920, 1080, std::nullopt},    // not the resolution's shape
      {344, 194, 0, 0, std::nullopt},          // no resolution either
      {0, 194, 1920, 1080, std::nullopt},
      {344, 0, 1920, 1080, std::nullopt},
      // The aspect written as a size, in millimetres or centimetres, either way up.
      {1600, 900, 1920, 1080, std::nullopt},
      {1600, 1000, 1920, 1200, std::nullopt},
      {160, 90, 1920, 1080, std::nullopt},
      {160, 100, 1920, 1200, std::nullopt},
      {16, 9, 1920, 1080, std::nullopt},
      {16, 10, 1920, 1200, std::nullopt},
      {900, 1600, 1080, 1920, std::nullopt},
      {90, 160, 1080, 1920, std::nullopt},
      // A millimetre to the pixel, as servers with no display report, at a whole scale too.
      {1920, 1080, 1920, 1080, std::nullopt},
      {1366, 768, 1366, 768, std::nullopt},
      {1920, 1080, 3840, 2160, std::nullopt},
      {1280, 720, 3840, 2160, std::nullopt},
      {960, 540, 3840, 2160, std::nullopt},
      // Near those, real sizes.
      {768, 432, 3840, 2160, u"34.7"},
      {161, 90, 1920, 1080, u"7.3"},
      {1600, 901, 1920, 1080, u"72.3"},
      {1080, 1920, 1920, 1080, std::nullopt},  // turned over: not the resolution's shape
      {345, 194, 1920, 1080, u"15.6"},
      {194, 345, 1080, 1920, u"15.6"},
  };
  for (const auto& c : cases) {
    const ScreenEntries entries = ThisScreen(c.widthMm, c.heightMm, c.pixelsH, c.pixelsV);
    EXPECT_EQ(entries.diagonal, c.diagonal) << c.widthMm << " x " << c.heightMm;
    EXPECT_EQ(entries.pixelsH, WholeNumber(c.pixelsH));
    EXPECT_EQ(entries.pixelsV, WholeNumber(c.pixelsV));
  }
}

// The note told beside a reported size, on each side of each limit.
TEST(ThisScreenTest, TellsHowFarASizeCanBeTrusted) {
  const struct {
    double widthMm, heightMm;
    int pixelsH, pixelsV;
    SizeTrust trust;
    std::u16string note;
  } cases[] = {
      {597, 336, 2560, 1440, SizeTrust::Believable, u""},
      {600, 340, 2560, 1440, SizeTrust::WholeCentimetres, u"arrotondata al centimetro"},
      {600, 336, 2560, 1440, SizeTrust::Believable, u""},
      {0, 0, 1920, 1080, SizeTrust::None, u"nessuna dimensione dichiarata"},
      {160, 90, 1920, 1080, SizeTrust::AspectAsSize,
       u"dichiara il formato invece della dimensione"},
      {1920, 1080, 1920, 1080, SizeTrust::PixelsAsSize,
       u"un millimetro per pixel, nessuno schermo vero dietro"},
      {500, 500, 1920, 1080, SizeTrust::WrongShape, u"la dimensione non ha la forma dei pixel"},
      // The shape may be a tenth off the pixels', not more.
      {549, 281, 1920, 1080, SizeTrust::Believable, u""},
      {550, 281, 1920, 1080, SizeTrust::WrongShape, u"la dimensione non ha la forma dei pixel"},
      // From 5" to 150".
      {111, 62, 1920, 1080, SizeTrust::Believable, u""},
      {110, 62, 1920, 1080, SizeTrust::OutOfRange, u"dimensione di nessuno schermo"},
      {3320, 1867, 3840, 2160, SizeTrust::Believable, u""},
      {3321, 1868, 3840, 2160, SizeTrust::OutOfRange, u"dimensione di nessuno schermo"},
  };
  for (const auto& c : cases) {
    const SizeTrust trust = TrustOf(c.widthMm, c.heightMm, c.pixelsH, c.pixelsV);
    EXPECT_EQ(trust, c.trust) << c.widthMm << " x " << c.heightMm;
    EXPECT_EQ(TrustNote(trust), c.note) << c.widthMm << " x " << c.heightMm;
    EXPECT_EQ(ThisScreen(c.widthMm, c.heightMm, c.pixelsH, c.pixelsV).diagonal.has_value(),
              TellsTheDiagonal(trust));
  }
}

TEST(ThisScreenTest, NativePixelCountUndoesQtsRounding) {
  const struct {
    int logical;
    double ratio;
    int native;
  } cases[] = {
      {1920, 1, 1920},    {960, 2, 1920},     {1707, 1.5, 2560},  {911, 1.5, 1366}, {512, 1.5, 768},
      {2048, 1.25, 2560}, {1093, 1.25, 1366}, {1097, 1.75, 1920}, {0, 1.5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NativePixelCount(c.logical, c.ratio), c.native) << c.logical << " at " << c.ratio;
  }
}

// The menu lists them by width, then height, each once, as a reader scans for one.
TEST(CommonResolutionsTest, InOrderEachOnce) {
  for (std::size_t i = 1; i < kCommonResolutions.size(); ++i) {
    const Resolution& before = kCommonResolutions[i - 1];
    const Resolution& after = kCommonResolutions[i];
    EXPECT_TRUE(before.pixelsH < after.pixelsH ||
                (before.pixelsH == after.pixelsH && before.pixelsV < after.pixelsV))
        << before.pixelsH << "×" << before.pixelsV << " before " << after.pixelsH << "×"
        << after.pixelsV;
  }
}

}  // namespace
}  // namespace zendaro
