// Key bars of electrical-menu screens that differ from kElectricalResultBar
// only in where their items stand.
#pragma once

#include <string_view>

namespace vlx {

// The result bar with [M] one column right of its usual place.
inline constexpr std::string_view kElectricalResultBarMRight =
    " [R] Re-calculate            [M] Electrical menu         [ESC] Electronic menu ";
// The result bar with [M] one column left of its usual place.
inline constexpr std::string_view kElectricalResultBarMLeft =
    " [R] Re-calculate          [M] Electrical menu           [ESC] Electronic menu ";
// The bar of the electrical reference tables: no recalculation.
inline constexpr std::string_view kElectricalTableBar =
    " [M] Electrical menu                                     [ESC] Electronic menu ";

}  // namespace vlx
