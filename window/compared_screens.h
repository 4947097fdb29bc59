#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compute_record.h"
#include "figures.h"

namespace zendaro {

// Whether two computes are of one screen: the same diagonal, mode and resolution.
bool SameScreen(const Figures& one, const Figures& other);

// The screens computed, each once, in the order they were first computed, each with the record
// of its compute worked out on its own (compared with none).
class ComparedScreens {
 public:
  ComparedScreens() = default;
  explicit ComparedScreens(const std::vector<Figures>& screens);

  // Adds the screen at the end; false, changing nothing, where it is listed already.
  bool Add(const Figures& screen);
  // False where it is not listed.
  bool Remove(const Figures& screen);
  void Clear() { rows_.clear(); }

  const std::vector<ComputeRecord>& Rows() const { return rows_; }
  std::vector<Figures> Screens() const;
  std::optional<std::size_t> Find(const Figures& screen) const;

 private:
  std::vector<ComputeRecord> rows_;
};

// What puts a listed screen back into the main window's entries, written as typed (a point as
// decimal mark), so that computing it again gives the same screen.
struct EntriesOfScreen {
  bool fromPixels;  // pixel mode, else 16:9
  std::u16string diagonal;
  std::u16string pixelsH;  // empty at 16:9
  std::u16string pixelsV;
};

EntriesOfScreen EntriesOf(const Figures& screen);

// The shortest text with a point that reads back as exactly `value`, as an entry takes it.
std::u16string EntryNumber(double value);

}  // namespace zendaro
