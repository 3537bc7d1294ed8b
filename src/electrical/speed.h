// Machine speed, supply frequency, poles (or engine cylinders) and the slip
// of an induction motor: a sub-menu of five calculations, each from two
// entered values.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/session.h"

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

// A value's test; earlier is the value accepted at the first prompt.
using SpeedTest = bool (*)(double value, double earlier);

// One prompt: its text, its test and how many cells a refusal blanks.
struct SpeedEntry {
  std::string_view prompt;
  SpeedTest accepts;
  int blank_width;
};

// One calculation of the sub-menu: two entries, the answer from them, and
// its line on the screen.
struct SpeedCalculation {
  SpeedEntry first;
  SpeedEntry second;
  double (*answer)(double first, double second);
  std::string_view mask;
  std::string_view unit;  // printed right after the masked answer
};

// The five calculations, in the order of the sub-menu's digits.
extern const std::array<SpeedCalculation, 5> kSpeedCalculations;

// Electrical menu item F.
Destination SpeedTopic(Session& s);

}  // namespace vlx
