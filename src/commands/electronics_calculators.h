// The calculators of the electronics menu, gathered from their topic
// families.
#pragma once

#include <span>

#include "commands/calculator.h"

namespace vlx {

// Every one, in menu order.
std::span<const Calculator> ElectronicsCalculators();

// The families, each in menu order.
std::span<const Calculator> TimerCalculators();           // A
std::span<const Calculator> PadCalculators();             // B
std::span<const Calculator> SupplyAndMeterCalculators();  // C, D, E, Q
std::span<const Calculator> BasicCalculators();           // F to J
std::span<const Calculator> LineAndCoilCalculators();     // M to P
std::span<const Calculator> TelemetryCalculators();       // R

// The temperature conversion as the electrical menu's item A shows it.
const Calculator& ElectricalMenuTemperature();

}  // namespace vlx
