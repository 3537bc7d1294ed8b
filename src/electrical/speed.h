// Machine speed, supply frequency, poles (or engine cylinders) and the slip
// of an induction motor: a sub-menu of five calculations, each from two
// entered values.
#pragma once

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

// Electrical menu item F.
Destination SpeedTopic(Session& s);

}  // namespace vlx
