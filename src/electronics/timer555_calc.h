// The timing networks of a 555 timer, and the limits the design screen
// holds its entries to. Resistances in kilo-ohms.
#pragma once

#include <string_view>

namespace vlx {

// The least delay and capacitance the monostable design takes.
inline constexpr double kMinimumDelaySeconds = 0.001;
inline constexpr double kMinimumCapacitanceUf = 0.001;
// The astable design's highest frequency and least capacitance (in farads).
inline constexpr double kMaximumFrequencyHz = 200000;
inline constexpr double kMinimumCapacitanceF = 0.000000001;

// The result lines of the two designs.
inline constexpr std::string_view kMonostableResistanceMask = "R=########.###";
inline constexpr std::string_view kAstableRaMask = "RA= ########.####";
inline constexpr std::string_view kAstableRbMask = "RB= ########.####";

// Whether the design takes each entry as typed at its prompt.
bool MonostableDelayAccepted(double delay_seconds);
bool MonostableCapacitanceAccepted(double capacitance_uf);
// A frequency of 0 or below has no design: it is refused like one too high.
bool AstableFrequencyAccepted(double frequency_hz);
bool AstableDutyAccepted(double duty_percent);
bool AstableCapacitanceAccepted(double capacitance_uf);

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
// The same from the entries as typed: the duty in percent, C in microfarads.
AstableDesign DesignAstableFromEntries(double frequency_hz, double duty_percent,
                                       double capacitance_uf);

// The other way round, for a network already built (ohms, farads, seconds).
// Monostable: the delay 1.1 R C.
double MonostableDelaySeconds(double r_ohms, double c_farads);

struct AstableTiming {
  double frequency_hz = 0;  // 1 / (ln 2 (RA + 2 RB) C)
  double duty_percent = 0;  // 100 (RA + RB) / (RA + 2 RB)
  double high_seconds = 0;  // ln 2 (RA + RB) C
  double low_seconds = 0;   // ln 2 RB C
};

AstableTiming AstableTimingOf(double ra_ohms, double rb_ohms, double c_farads);

}  // namespace vlx
