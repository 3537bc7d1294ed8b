// The electronics menu's calculators, on the screen and from the shell.
#include <gtest/gtest.h>

#include "calc_consistency.h"

namespace vlx::testing {
namespace {

class ElectronicsCalcConsistency : public ::testing::TestWithParam<ConsistencyCase> {};

TEST_P(ElectronicsCalcConsistency, ShownTextsAndRefusalsAgree) {
  ExpectScreenAndCalcAgree(GetParam());
}

// Item A, the 555 timer: the result lines under the entries.
const ShownPlace kMonostableR{"r", 14, 35, " K"};
const ShownPlace kAstableRa{"ra", 15, 34, " K Ohms"};
const ShownPlace kAstableRb{"rb", 16, 34, " K Ohms"};

INSTANTIATE_TEST_SUITE_P(
    Timer555, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"MonostableOneSecond", "AM1<Enter>10<Enter>",
                        "555-monostable delay=1 c=10u", {kMonostableR}},
        ConsistencyCase{"MonostableShortest", "AM.001<Enter>.001<Enter>",
                        "555-monostable delay=1m c=1n", {kMonostableR}},
        ConsistencyCase{"MonostableLong", "AM600<Enter>470<Enter>",
                        "555-monostable delay=600 c=470uF", {kMonostableR}},
        ConsistencyCase{"MonostableDelayTooShort", "AM.0009<Enter>",
                        "555-monostable delay=0.9m c=10u", {}},
        ConsistencyCase{"MonostableCapacitorTooSmall", "AM1<Enter>.0009<Enter>",
                        "555-monostable delay=1 c=0.9n", {}},
        ConsistencyCase{"AstableKilohertz", "AA1000<Enter>60<Enter>.1<Enter>",
                        "555-astable frequency=1k duty=60 c=100n", {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableAudio", "AA440<Enter>75<Enter>.022<Enter>",
                        "555-astable frequency=440Hz duty=75% c=22n", {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableHighest", "AA200000<Enter>50.1<Enter>.001<Enter>",
                        "555-astable frequency=200k duty=50.1 c=1n", {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableFullDuty", "AA50<Enter>100<Enter>10<Enter>",
                        "555-astable frequency=50 duty=100 c=10u", {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableFrequencyTooHigh", "AA200001<Enter>",
                        "555-astable frequency=200001 duty=60 c=0.1u", {}},
        ConsistencyCase{"AstableNoFrequency", "AA0<Enter>",
                        "555-astable frequency=0 duty=60 c=0.1u", {}},
        ConsistencyCase{"AstableHalfDuty", "AA1000<Enter>50<Enter>",
                        "555-astable frequency=1000 duty=50 c=0.1u", {}},
        ConsistencyCase{"AstableCapacitorTooSmall", "AA1000<Enter>60<Enter>.0009<Enter>",
                        "555-astable frequency=1000 duty=60 c=0.9n", {}}),
    CaseName);

// Item B, the attenuator pads: the values beside the resistors of the drawing.
const std::vector<ShownPlace> kTeePad = {
    {"series-in", 1, 22, " Ohms"}, {"series-out", 1, 46, " Ohms"}, {"shunt", 10, 42, " Ohms"}};
const std::vector<ShownPlace> kHPad = {
    {"series-in", 1, 23, " Ohms"}, {"series-out", 1, 48, " Ohms"}, {"shunt", 8, 43, " Ohms"}};
const std::vector<ShownPlace> kPiPad = {
    {"series", 1, 35, " Ohms"}, {"shunt-in", 10, 4, " Ohms"}, {"shunt-out", 10, 59, " Ohms"}};
const std::vector<ShownPlace> kOPad = {
    {"series", 1, 35, " Ohms"}, {"shunt-in", 10, 8, " Ohms"}, {"shunt-out", 10, 61, " Ohms"}};

INSTANTIATE_TEST_SUITE_P(
    Pads, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"TeeMatched", "B1600<Enter>600<Enter>20<Enter>",
                        "t-pad input=600 output=600 attenuation=20", kTeePad},
        ConsistencyCase{"TeeUnequal", "B1600<Enter>150<Enter>20<Enter>",
                        "t-pad input=600ohm output=150 attenuation=20dB", kTeePad},
        ConsistencyCase{"TeeTooLittleLoss", "B1600<Enter>150<Enter>5<Enter>",
                        "t-pad input=600 output=150 attenuation=5", {}},
        ConsistencyCase{"TeeNoLoss", "B150<Enter>50<Enter>0<Enter>",
                        "t-pad input=50 output=50 attenuation=0", {}},
        ConsistencyCase{"HMatched", "B2600<Enter>600<Enter>20<Enter>",
                        "h-pad input=600 output=600 attenuation=20", kHPad},
        ConsistencyCase{"HVideo", "B275<Enter>75<Enter>6<Enter>",
                        "h-pad input=75 output=75 attenuation=6", kHPad},
        ConsistencyCase{"PiMatched", "B3600<Enter>600<Enter>20<Enter>",
                        "pi-pad input=600 output=600 attenuation=20", kPiPad},
        ConsistencyCase{"PiUnequal", "B3600<Enter>150<Enter>20<Enter>",
                        "pi-pad input=600 output=150 attenuation=20", kPiPad},
        ConsistencyCase{"PiTooLittleLoss", "B3600<Enter>150<Enter>5<Enter>",
                        "pi-pad input=600 output=150 attenuation=5", {}},
        ConsistencyCase{"OMatched", "B4600<Enter>600<Enter>20<Enter>",
                        "o-pad input=600 output=600 attenuation=20", kOPad},
        ConsistencyCase{"OFiftyOhm", "B450<Enter>50<Enter>10<Enter>",
                        "o-pad input=50 output=50 attenuation=10", kOPad}),
    CaseName);

// Item H, Ohm's law: each result at column 30 of its row, after its label.
const ShownPlace kVolts{"volts", 10, 37};
const ShownPlace kAmps{"amps", 12, 36};
const ShownPlace kOhms{"ohms", 14, 36};
const ShownPlace kWatts{"watts", 16, 37};

INSTANTIATE_TEST_SUITE_P(
    OhmsLaw, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"VoltsAmps", "H12<Enter>2<Enter><Enter><Enter>", "ohms volts=12 amps=2",
                        {kOhms, kWatts}},
        ConsistencyCase{"VoltsOhms", "H10<Enter><Enter>4.7<Enter><Enter>",
                        "ohms volts=10 ohms=4R7", {kAmps, kWatts}},
        ConsistencyCase{"VoltsWatts", "H10<Enter><Enter><Enter>5<Enter>",
                        "ohms watts=5 volts=10V", {kAmps, kOhms}},
        ConsistencyCase{"AmpsOhms", "H<Enter>.02<Enter>470<Enter><Enter>",
                        "ohms amps=20m ohms=470", {kVolts, kWatts}},
        ConsistencyCase{"AmpsWatts", "H<Enter>2<Enter><Enter>10<Enter>", "ohms amps=2 watts=10",
                        {kVolts, kOhms}},
        ConsistencyCase{"OhmsWatts", "H<Enter><Enter>100<Enter>1<Enter>", "ohms ohms=100 watts=1",
                        {kVolts, kAmps}},
        ConsistencyCase{"Overflow", "H<Enter>100<Enter>10000000<Enter><Enter>",
                        "ohms amps=100 ohms=10M", {kVolts, kWatts}},
        ConsistencyCase{"ZeroIsLeftOut", "H12<Enter>2<Enter>0<Enter>0<Enter>",
                        "ohms volts=12 amps=2 ohms=0 watts=0", {kOhms, kWatts}},
        ConsistencyCase{"OneValue", "H12<Enter><Enter><Enter><Enter>", "ohms volts=12", {}},
        ConsistencyCase{"ThreeValues", "H12<Enter>2<Enter>6<Enter><Enter>",
                        "ohms volts=12 amps=2 ohms=6", {}},
        ConsistencyCase{"Negative", "H10<Enter>-2<Enter><Enter><Enter>", "ohms volts=10 amps=-2",
                        {}}),
    CaseName);

// Item I, resistors in parallel: the last running total.
ShownPlace TotalAfter(int resistors) { return {"total", resistors + 2, 59}; }

INSTANTIATE_TEST_SUITE_P(
    Parallel, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"Two", "I100<Enter>100<Enter><Enter>", "parallel r=100 r=100",
                        {TotalAfter(2)}},
        ConsistencyCase{"Three", "I100<Enter>100<Enter>50<Enter><Enter>",
                        "parallel r=100 r=100 r=50", {TotalAfter(3)}},
        ConsistencyCase{"Thirds", "I1000<Enter>1000<Enter>1000<Enter><Enter>",
                        "parallel r=1k r=1k r=1k", {TotalAfter(3)}},
        ConsistencyCase{"Megohms", "I4700000<Enter>2200000<Enter><Enter>",
                        "parallel r=4M7 r=2M2", {TotalAfter(2)}},
        ConsistencyCase{"Sixteen",
                        "I1<Enter>2<Enter>3<Enter>4<Enter>5<Enter>6<Enter>7<Enter>8<Enter>"
                        "9<Enter>10<Enter>11<Enter>12<Enter>13<Enter>14<Enter>15<Enter>16<Enter>",
                        "parallel r=1 r=2 r=3 r=4 r=5 r=6 r=7 r=8 r=9 r=10 r=11 r=12 r=13 r=14 "
                        "r=15 r=16",
                        {TotalAfter(16)}}),
    CaseName);

}  // namespace
}  // namespace vlx::testing
