// The timing networks of a 555 timer. Resistances in kilo-ohms.
#pragma once

namespace vlx {

// Monostable: delay T = 1.1 R C; R in kilo-ohms rounded half up to hundredths.
double MonostableResistanceK(double delay_seconds, double capacitance_uf);

struct AstableDesign {
  double ra_k = 0;          // RA, rounded half up to hundredths of a kilo-ohm
  double rb_k = 0;          // RB, likewise; negative above 100 % duty
  double frequency_hz = 0;  // the frequency the single-precision R-C product gives back
  double duty_percent = 0;  // the duty fraction as a percentage again
};

// Astable: RA and RB for frequency f, duty fraction D (above 0.5) and C in farads,
// from f = 1 / (ln 2 (RA + 2 RB) C) and D = (RA + RB) / (RA + 2 RB).
AstableDesign DesignAstable(double frequency_hz, double duty_fraction, double capacitance_f);

}  // namespace vlx
