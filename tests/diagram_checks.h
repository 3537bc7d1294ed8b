// Checks of a diagram left on screen by a headless run: its labels, which
// the console cells hold as printed, and pixels of the graphics surface.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics_screen.h"
#include "headless_fixture.h"

namespace vlx::testing {

struct Label {
  int row;
  int column;
  std::string text;
};

inline bool Lit(const Screen& s, int x, int y) {
  return static_cast<const GraphicsScreen&>(*s.session().surface).PixelAt(x, y);
}

inline void ExpectLabels(const Screen& s, const std::vector<Label>& labels,
                         const std::string& what) {
  for (const Label& l : labels) {
    EXPECT_EQ(s.Text(l.row, l.column, static_cast<int>(l.text.size())), l.text)
        << what << " at " << l.row << "," << l.column;
  }
}

}  // namespace vlx::testing
