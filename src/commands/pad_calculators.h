// The attenuator pads' calculators, and the design step they share with
// the pad drawings of `voltarix draw`.
#pragma once

#include "commands/calculator.h"
#include "electronics/attenuator_calc.h"

namespace vlx {

enum class PadIn { input, output, attenuation };
enum class TeePadOut { series_in, series_out, shunt };  // T and H pads
enum class PiPadOut { shunt_in, series, shunt_out };    // PI and O pads

// The entries as the pad screen keeps them, and the design they give.
struct DesignedPad {
  PadEntries entries;
  PadDesign design;
};

// The pad of the given parameters, refused as its screen refuses it.
DesignedPad PadFrom(PadType type, const Given<PadIn>& in);

}  // namespace vlx
