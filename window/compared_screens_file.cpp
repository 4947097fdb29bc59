/*
 * Turns a list of computed screens into tab-separated text and back. Writing puts out a versioned
 * first line, then one line per screen; reading checks that first line and hands the others one by
 * one to a parser that takes just the two line shapes the writer makes. Fields carry no names, so
 * the writer and the parser must keep the same order. Reading gives either all the screens or a
 * reason with an empty list.
 */
#include "compared_screens_file.h"

#include <charconv>
#include <cmath>

namespace zendaro {

namespace {

constexpr std::string_view kFirstWord = "dimensioni-zendaro schermi confrontati";
constexpr std::string_view kWidescreen = "16:9";
constexpr std::string_view kPixels = "pixel";
constexpr char kTab = '\t';
constexpr char kEnd = '\n';

void AddNumber(std::string& line, double value) {
  // The shortest text that reads back as the same double takes at most 24 characters, so 32 hold
  // it and the error code needs no check.
  char digits[32];
  const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
  line += kTab;
  line.append(digits, written.ptr);
}

// The fields of a line, apart by tabs.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find(kTab, start);
    // Without a further tab the count is huge and substr stops at the line's end. An empty line
    // gives one empty field, so front() is valid for callers.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

std::optional<double> NumberOf(std::string_view field) {
  double value = 0;
  const std::from_chars_result read = std::from_chars(field.begin(), field.end(), value);
  // The whole field must be one number: "27x" leaves a rest and is refused. from_chars also reads
  // "inf" and "nan", which the last test refuses.
  if (read.ec != std::errc() || read.ptr != field.end() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<Figures> ScreenOf(std::string_view line) {
  const std::vector<std::string_view> fields = FieldsOf(line);
  const bool fromPixels = fields.front() == kPixels;
  // Five figures follow the kind, so a 16:9 line has 6 fields; a pixel line has four more, 10.
  if (!(fromPixels && fields.size() == 10) &&
      !(fields.front() == kWidescreen && fields.size() == 6)) {
    return std::nullopt;
  }
  std::vector<double> numbers;
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::optional<double> number = NumberOf(fields[i]);
    if (!number) {
      return std::nullopt;
    }
    numbers.push_back(*number);
  }
  Figures screen{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], std::nullopt};
  if (fromPixels) {
    screen.pixels = PixelFigures{numbers[5], numbers[6], numbers[7], numbers[8]};
  }
  return screen;
}

// The version the first line tells; none where it is not ours.
std::optional<int> VersionOf(std::string_view line) {
  // The length test keeps the index of the tab inside the line.
  if (!line.starts_with(kFirstWord) || line.size() <= kFirstWord.size() ||
      line[kFirstWord.size()] != kTab) {
    return std::nullopt;
  }
  const std::string_view number = line.substr(kFirstWord.size() + 1);
  int version = 0;
  const std::from_chars_result read = std::from_chars(number.begin(), number.end(), version);
  if (read.ec != std::errc() || read.ptr != number.end() || version < 1) {
    return std::nullopt;
  }
  return version;
}

}  // namespace

std::string ScreensFileText(const std::vector<Figures>& screens) {
  std::string text(kFirstWord);
  text += kTab + std::to_string(kScreensFileVersion) + kEnd;
  for (const Figures& screen : screens) {
    std::string line(screen.pixels ? kPixels : kWidescreen);
    for (double number :
         {screen.diagonalInches, screen.diagonalCm, screen.ratio, screen.sideA, screen.sideB}) {
      AddNumber(line, number);
    }
    if (screen.pixels) {
      for (double number : {screen.pixels->countH, screen.pixels->countV, screen.pixels->widthMm,
                            screen.pixels->heightMm}) {
        AddNumber(line, number);
      }
    }
    text += line + kEnd;
  }
  return text;
}

ReadScreensFile ReadScreensFileText(std::string_view text) {
  const std::size_t firstEnd = text.find(kEnd);
  const std::optional<int> version =
      firstEnd == std::string_view::npos ? std::nullopt : VersionOf(text.substr(0, firstEnd));
  if (!version) {
    return {{}, UnreadableFile::NotOurs};
  }
  // Tested before any screen is parsed, so that a later layout is told as newer and not as
  // damaged.
  if (*version > kScreensFileVersion) {
    return {{}, UnreadableFile::Newer};
  }
  ReadScreensFile read;
  // Every line ends in one: a file cut short loses its last end.
  for (std::size_t start = firstEnd + 1; start < text.size();) {
    const std::size_t end = text.find(kEnd, start);
    const std::optional<Figures> screen =
        end == std::string_view::npos ? std::nullopt : ScreenOf(text.substr(start, end - start));
    // One bad line gives up the screens read before it too.
    if (!screen) {
      return {{}, UnreadableFile::Damaged};
    }
    read.screens.push_back(*screen);
    start = end + 1;
  }
  return read;
}

}  // namespace zendaro
