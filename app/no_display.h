#pragma once

namespace zendaro {

// Qt answers a missing display with a message that blames the installation, an abort and a
// core dump. While a guard lives, that is replaced by one line in Italian on standard error,
// naming what leads to no display, and exit status 1. Qt's other messages of that time are
// held back and passed on when the guard ends, as they would have been.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

}  // namespace zendaro
