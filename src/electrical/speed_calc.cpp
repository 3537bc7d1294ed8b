/*
 * Holds the five speed formulas, the entry tests and the table that joins them. The formulas check
 * nothing themselves: they rely on the table's tests having kept every divisor above zero.
 */
#include "electrical/speed_calc.h"

namespace vlx {

// 4 poles at 60 Hz give 1800 RPM.
double RpmFromFrequency(double poles, double frequency) { return frequency * 120 / poles; }

double FrequencyFromRpm(double poles, double rpm) { return poles * rpm / 120; }

double PolesForSpeed(double frequency, double sync_rpm) { return 120 * frequency / sync_rpm; }

double SlipFromSpeeds(double sync_rpm, double full_load_rpm) {
  return 100 * (sync_rpm - full_load_rpm) / sync_rpm;
}

// Reverses SlipFromSpeeds: 1800 RPM with 3 percent slip gives 1746.
double FullLoadFromSlip(double sync_rpm, double slip_percent) {
  return sync_rpm - sync_rpm * slip_percent / 100;
}

namespace {

// The unnamed second parameter is there only to match SpeedRule.
bool AtLeastOne(double value, double) { return value >= 1; }
bool Positive(double value, double) { return value > 0; }
// A full-load speed may equal the synchronous speed (no slip), never exceed it.
bool PositiveUpToEarlier(double value, double earlier) { return value > 0 && value <= earlier; }
bool OneToHundred(double value, double) { return value >= 1 && value <= 100; }

}  // namespace

// Row order must follow SpeedChoice, and each row's tests must follow its formula's parameter
// order.
const std::array<SpeedCalculation, 5> kSpeedCalculations = {{
    {AtLeastOne, AtLeastOne, RpmFromFrequency, "ANSWER  RPM= ########,", ""},
    {AtLeastOne, Positive, FrequencyFromRpm, "ANSWER  Frequency = ########,", " Hz"},
    {AtLeastOne, Positive, PolesForSpeed, "ANSWER  poles required = ###", ""},
    {Positive, PositiveUpToEarlier, SlipFromSpeeds, "ANSWER  Slip = ###", " Percent"},
    {Positive, OneToHundred, FullLoadFromSlip, "Full load RPM= ########,", ""},
}};

}  // namespace vlx
