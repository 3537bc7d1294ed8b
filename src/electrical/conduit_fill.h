// The conduit fill data: the largest number of type TW conductors of each
// size allowed in conduit from 1/2 to 3 inches.
#pragma once

#include <array>
#include <string_view>

namespace vlx {

inline constexpr int kConduitSizes = 8;  // 1/2, 3/4, 1, 1-1/4, 1-1/2, 2, 2-1/2 and 3 inches

// One wire size: how many of its conductors fit in each conduit size.
struct ConduitFillRow {
  int wire_size;                              // AWG
  std::array<int, kConduitSizes> conductors;  // 0: no entry for that conduit
};

// The trade sizes of the conduits, in inches, in the order of the counts.
inline constexpr std::array<std::string_view, kConduitSizes> kConduitSizeNames = {
    "1/2", "3/4", "1", "1-1/4", "1-1/2", "2", "2-1/2", "3"};

inline constexpr std::array<ConduitFillRow, 9> kConduitFill = {{
    {14, {9, 15, 25, 44, 60, 99, 142, 0}},
    {12, {7, 12, 19, 35, 47, 78, 111, 171}},
    {10, {5, 9, 15, 26, 36, 60, 85, 131}},
    {8, {3, 5, 8, 14, 20, 33, 47, 72}},
    {6, {1, 2, 4, 7, 10, 16, 23, 36}},
    {4, {1, 1, 3, 5, 7, 12, 17, 27}},
    {3, {1, 1, 2, 4, 6, 10, 15, 23}},
    {2, {1, 1, 2, 4, 5, 9, 13, 20}},
    {1, {0, 1, 1, 3, 4, 6, 9, 14}},
}};

}  // namespace vlx
