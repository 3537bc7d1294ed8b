// The resistor colour code chart: digit, multiplier and tolerances per band colour.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/session.h"

namespace vlx {

inline constexpr std::string_view kResistorChartHeading =
    " COLOR          DIGIT     MULTIPLIER     CARBON TOL.%     FILM TOL.%";

// One line per band colour, laid out in columns by their blanks.
inline constexpr std::array<std::string_view, 13> kResistorChartLines = {
    "Black            0         1               20              0",
    "Brown            1         10               1              1",
    "Red              2         100              2              2",
    "Orange           3         1,000            3              -",
    "Yellow           4         10,000           GMV            -",
    "Green            5         100,000          5(Alt.)       .5",
    "Blue             6         1,000,000        6            .25",
    "Violet           7         10,000,000      12.5           .1",
    "Gray             8         .01(Alt.)       30            .05",
    "White            9         .1 (Alt.)       10(Alt.)        -",
    "Silver           -         .01(Pref.)      10(Pref.)      10",
    "Gold             -         .1(Pref.)        5(Pref.)       5",
    "No Color         -         -               20              -",
};

// Electronics item K: the chart until M or Esc.
Destination ResistorColorCodeTopic(Session& s);

}  // namespace vlx
