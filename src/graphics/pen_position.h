// The drawing pen: where the last drawing operation on the surface ended.
#pragma once

namespace vlx {

struct PenPosition {
  int x = 0;
  int y = 0;
  bool operator==(const PenPosition&) const = default;
};

}  // namespace vlx
