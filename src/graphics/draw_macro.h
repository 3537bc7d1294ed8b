// The draw macro language: a string of pen commands read left to right.
//   U D L R E F G H n   move n pixels up, down, left, right or diagonally
//                       (up-right, down-right, down-left, up-left); n is 1
//                       when missing
//   M x,y               move to (x, y); when x starts with + or - both are
//                       offsets from the pen instead
//   B                   the next move only moves the pen, drawing nothing
// Blanks, ";" and "," between commands are skipped, letters may be either
// case, and anything unrecognised is skipped too, so no string can fail.
#pragma once

#include <functional>
#include <string_view>

#include "graphics/pen_position.h"

namespace vlx {

// Follows macro from pen, calling draw(from, to) for each move that draws,
// and returns where the pen ends. Counts saturate and positions stay within
// int range, so any string, however odd, ends in one pass.
PenPosition FollowDrawMacro(std::string_view macro, PenPosition pen,
                            const std::function<void(PenPosition from, PenPosition to)>& draw);

}  // namespace vlx
