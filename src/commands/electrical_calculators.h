// The calculators of the electrical menu, in menu order.
#pragma once

#include <span>

#include "commands/calculator.h"

namespace vlx {

std::span<const Calculator> ElectricalCalculators();

}  // namespace vlx
