#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures.h"

namespace zendaro {

// The version of the file of screens compared that this program writes and reads.
inline constexpr int kScreensFileVersion = 1;

// The file's text: a first line naming it and its version, then a line a screen, its entries and
// results apart by tabs, each number as the shortest text that reads back as the same double.
std::string ScreensFileText(const std::vector<Figures>& screens);

// Why a file cannot be read.
enum class UnreadableFile {
  NotOurs,  // no first line of ours: empty, noise, another program's
  Newer,    // written by a later version
  Damaged,  // ours, but a line of it is cut or changed
};

struct ReadScreensFile {
  std::vector<Figures> screens;
  std::optional<UnreadableFile> unreadable;  // none where every line was read
};

ReadScreensFile ReadScreensFileText(std::string_view text);

}  // namespace zendaro
