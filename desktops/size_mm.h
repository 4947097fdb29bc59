#pragma once

namespace zendaro {

// A screen's physical size as it reports it.
struct SizeMm {
  double width;
  double height;
};

}  // namespace zendaro
