// An accept test for prompts whose value must lie in a closed range.
#pragma once

#include "shell/prompts.h"

namespace vlx {

// Accepts low <= v <= high.
inline Accept Between(double low, double high) {
  return [low, high](double v) { return v >= low && v <= high; };
}

}  // namespace vlx
