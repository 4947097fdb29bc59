#pragma once

namespace zendaro {

// Qt before 6.8 sets up EGL (libEGL, Mesa, LLVM: tens of MiB and milliseconds) at the first
// window on Wayland only to learn whether it may draw its own title bar, and the window never
// draws with GL. Where the compositor offers to draw title bars itself, a guard that lives
// around the first show() tells Qt to leave the title bar to the compositor, which skips that
// set-up; once the guard ends, programs started later no longer inherit what it set.
class CompositorTitleBarGuard {
 public:
  CompositorTitleBarGuard();
  ~CompositorTitleBarGuard();
  CompositorTitleBarGuard(const CompositorTitleBarGuard&) = delete;
  CompositorTitleBarGuard& operator=(const CompositorTitleBarGuard&) = delete;

 private:
  bool set_ = false;
};

}  // namespace zendaro
