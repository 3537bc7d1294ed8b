// Electrical item F's calculations: machine speed, supply frequency, poles
// (or engine cylinders) and the slip of an induction motor, five
// calculations of two entries each.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vlx {

// Rpm from Poles and Frequency.
double RpmFromFrequency(double poles, double frequency);
// Frequency from Poles and Rpm.
double FrequencyFromRpm(double poles, double rpm);
// PolesRequired for a Frequency at SyncRpm.
double PolesForSpeed(double frequency, double sync_rpm);
// SlipPercent of a motor at FullLoadRpm with SyncRpm.
double SlipFromSpeeds(double sync_rpm, double full_load_rpm);
// FullLoadRpm of a motor with SyncRpm and SlipPercent.
double FullLoadFromSlip(double sync_rpm, double slip_percent);

// An entry's test; earlier is the value taken at the first entry. Every
// divisor passes a test of at least 1 or above 0 first.
using SpeedRule = bool (*)(double value, double earlier);

// One calculation: the tests of its two entries, the answer from them, and
// the answer's line. The answer is rounded only by its mask.
struct SpeedCalculation {
  SpeedRule first;
  SpeedRule second;
  double (*answer)(double first, double second);
  std::string_view mask;
  std::string_view unit;  // written right after the masked answer
};

// The five calculations, in the order of the sub-menu's digits.
enum SpeedChoice : std::size_t {
  kRpmChoice,
  kFrequencyChoice,
  kPolesChoice,
  kSlipChoice,
  kFullLoadChoice,
};
extern const std::array<SpeedCalculation, 5> kSpeedCalculations;

}  // namespace vlx
