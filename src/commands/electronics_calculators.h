// The calculators of the electronics menu, in menu order.
#pragma once

#include <span>

#include "commands/calculator.h"

namespace vlx {

std::span<const Calculator> ElectronicsCalculators();

}  // namespace vlx
