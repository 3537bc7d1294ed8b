// Electrical menu item E: the shaft horsepower a pump needs for a flow, a
// head, a liquid's specific gravity and the pump's efficiency.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// US gallons per minute and feet of head; 3960 gallon-feet per minute make
// one horsepower with water.
double RequiredPumpHorsepower(double gallons_per_minute, double head_feet,
                              double specific_gravity, double efficiency);

// The pump's efficiency is taken from 0.1 to 1.
bool PumpEfficiencyAccepted(double efficiency);

// The result line: results up to a thousandth of a horsepower get six decimals.
std::string_view PumpHorsepowerMask(double horsepower);

Destination PumpHorsepowerTopic(Session& s);

}  // namespace vlx
