// The 555 timer's calculators, and the steps they share with the timer
// drawings of `voltarix draw`: a design from what the circuit should do,
// or the timing of a network already built.
#pragma once

#include <variant>

#include "commands/calculator.h"
#include "electronics/timer555_calc.h"

namespace vlx {

enum class MonostableIn { delay, c, r };
enum class MonostableOut { r, delay };
enum class AstableIn { frequency, duty, c, ra, rb };
enum class AstableOut { ra, rb, frequency, duty, high, low };

// The monostable either way: R in kilo-ohms for a delay, or the delay of an R.
struct MonostableDesigned {
  double delay_seconds;
  double capacitance_uf;
  double resistance_k;
  bool designed;  // R was designed; otherwise the delay was computed
};
MonostableDesigned MonostableFrom(const Given<MonostableIn>& in);

// The astable: the screen's design, or the timing of a given RA and RB.
struct AstableBuilt {
  double ra_k;
  double rb_k;
  AstableTiming timing;
};
struct AstableFound {
  double capacitance_uf;
  std::variant<AstableDesign, AstableBuilt> network;
};
AstableFound AstableFrom(const Given<AstableIn>& in);

}  // namespace vlx
