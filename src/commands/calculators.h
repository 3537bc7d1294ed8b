// Every calculator of both menus, electronics first, each in menu order.
#pragma once

#include <string_view>
#include <vector>

#include "commands/calculator.h"

namespace vlx {

const std::vector<Calculator>& AllCalculators();

// The calculator of that name, or null.
const Calculator* FindCalculator(std::string_view name);

}  // namespace vlx
