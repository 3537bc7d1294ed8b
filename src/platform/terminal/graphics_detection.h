// Asking the terminal at start-up which pixel graphics it speaks. The
// answers are read straight from the terminal before curses reads any
// key, so none of them reaches the key queue; the bytes of keys typed
// meanwhile are kept, in order, for the key queue.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vlx {

struct GraphicsSupport {
  bool kitty = false;
  bool sixel = false;
  std::optional<std::pair<int, int>> cell_size;  // width, height in pixels
  std::string typed;  // bytes of keys typed while the answers came
};

// Asks on terminal fd (already in raw mode under curses) and waits for
// the answers, at most about a second for a terminal that never answers.
GraphicsSupport DetectGraphics(int fd);

// The size in pixels of one cell: from the terminal's window size when it
// reports pixels, else the detected size, else 8 x 16.
std::pair<int, int> CellPixels(int fd, const std::optional<std::pair<int, int>>& detected);

}  // namespace vlx
