// The electronics menu's calculators, on the screen and from the shell.
#include <gtest/gtest.h>

#include "calc_consistency.h"

namespace vlx::testing {
namespace {

// Carries no state of its own: the groups below hand it their cases through GetParam(), and each
// case starts its own screen and its own shell runs. The test list shows a case as, for example,
// Timer555/ElectronicsCalcConsistency.ShownTextsAndRefusalsAgree/MonostableOneSecond, so a name
// must be unique within its group and made of letters, digits or underscores.
class ElectronicsCalcConsistency : public ::testing::TestWithParam<ConsistencyCase> {};

// The call must stay the last statement here: a failed ASSERT in the helper leaves the helper but
// not this body, so anything added after it would still run on a case that has already failed.
TEST_P(ElectronicsCalcConsistency, ShownTextsAndRefusalsAgree) {
  ExpectScreenAndCalcAgree(GetParam());
}

// Item A, the 555 timer: the result lines under the entries.
const ShownPlace kMonostableR{"r", 14, 35, " K"};
// Reading starts at column 34, takes the 47 columns up to column 80 and is cut at " K Ohms". If
// that text is missing from the row, nothing is cut and the rest of the row enters the comparison,
// so the unit on the screen is tested too.
const ShownPlace kAstableRa{"ra", 15, 34, " K Ohms"};
// Goes together with kAstableRa: an accepted astable case has to list both, because the number of
// places must equal the number of texts in the answer's "shown".
const ShownPlace kAstableRb{"rb", 16, 34, " K Ohms"};

INSTANTIATE_TEST_SUITE_P(
    Timer555, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"MonostableOneSecond",
                        "AM1<Enter>10<Enter>",
                        "555-monostable delay=1 c=10u",
                        {kMonostableR}},
        ConsistencyCase{"MonostableShortest",
                        "AM.001<Enter>.001<Enter>",
                        "555-monostable delay=1m c=1n",
                        {kMonostableR}},
        ConsistencyCase{"MonostableLong",
                        "AM600<Enter>470<Enter>",
                        "555-monostable delay=600 c=470uF",
                        {kMonostableR}},
        ConsistencyCase{
            "MonostableDelayTooShort", "AM.0009<Enter>", "555-monostable delay=0.9m c=10u", {}},
        ConsistencyCase{"MonostableCapacitorTooSmall",
                        "AM1<Enter>.0009<Enter>",
                        "555-monostable delay=1 c=0.9n",
                        {}},
        ConsistencyCase{"AstableKilohertz",
                        "AA1000<Enter>60<Enter>.1<Enter>",
                        "555-astable frequency=1k duty=60 c=100n",
                        {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableAudio",
                        "AA440<Enter>75<Enter>.022<Enter>",
                        "555-astable frequency=440Hz duty=75% c=22n",
                        {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableHighest",
                        "AA200000<Enter>50.1<Enter>.001<Enter>",
                        "555-astable frequency=200k duty=50.1 c=1n",
                        {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableFullDuty",
                        "AA50<Enter>100<Enter>10<Enter>",
                        "555-astable frequency=50 duty=100 c=10u",
                        {kAstableRa, kAstableRb}},
        ConsistencyCase{"AstableFrequencyTooHigh",
                        "AA200001<Enter>",
                        "555-astable frequency=200001 duty=60 c=0.1u",
                        {}},
        ConsistencyCase{
            "AstableNoFrequency", "AA0<Enter>", "555-astable frequency=0 duty=60 c=0.1u", {}},
        ConsistencyCase{"AstableHalfDuty",
                        "AA1000<Enter>50<Enter>",
                        "555-astable frequency=1000 duty=50 c=0.1u",
                        {}},
        ConsistencyCase{"AstableCapacitorTooSmall",
                        "AA1000<Enter>60<Enter>.0009<Enter>",
                        "555-astable frequency=1000 duty=60 c=0.9n",
                        {}}),
    CaseName);

// Item B, the attenuator pads: the values beside the resistors of the drawing.
const std::vector<ShownPlace> kTeePad = {
    {"series-in", 1, 22, " Ohms"}, {"series-out", 1, 46, " Ohms"}, {"shunt", 10, 42, " Ohms"}};
// Row 1 holds two values, so the text after the first one matters: reading from column 23 runs on
// past column 48, and cutting at the first " Ohms" leaves series-in alone.
const std::vector<ShownPlace> kHPad = {
    {"series-in", 1, 23, " Ohms"}, {"series-out", 1, 48, " Ohms"}, {"shunt", 8, 43, " Ohms"}};
// Here the two shunt values share row 10. The read for shunt-in begins at column 4 and spans
// shunt-out at column 59 as well; it ends at the first " Ohms", which belongs to shunt-in.
const std::vector<ShownPlace> kPiPad = {
    {"series", 1, 35, " Ohms"}, {"shunt-in", 10, 4, " Ohms"}, {"shunt-out", 10, 59, " Ohms"}};
// Has the same result names and rows as kPiPad, but the shunt fields begin at columns 8 and 61, so
// the two lists can't be exchanged.
const std::vector<ShownPlace> kOPad = {
    {"series", 1, 35, " Ohms"}, {"shunt-in", 10, 8, " Ohms"}, {"shunt-out", 10, 61, " Ohms"}};

// The digit after B picks the pad and runs into the first entry: "B1600" is pad 1 with 600 ohms,
// "B275" is pad 2 with 75 ohms. Input, output and decibels follow. Unequal impedances need a
// minimum loss: for 600 to 150 ohms it is 20*log10(sqrt(4)+sqrt(3)), about 11.4 dB, so 20 dB is
// accepted and 5 dB refused on each of the four pads. Equal impedances have no such minimum above
// zero, yet 0 dB itself is refused, as TeeNoLoss shows. The drawing differs per pad, so each
// accepted case must name its own pad's list.
INSTANTIATE_TEST_SUITE_P(
    Pads, ElectronicsCalcConsistency,
    ::testing::Values(ConsistencyCase{"TeeMatched", "B1600<Enter>600<Enter>20<Enter>",
                                      "t-pad input=600 output=600 attenuation=20", kTeePad},
                      ConsistencyCase{"TeeUnequal", "B1600<Enter>150<Enter>20<Enter>",
                                      "t-pad input=600ohm output=150 attenuation=20dB", kTeePad},
                      ConsistencyCase{"TeeTooLittleLoss",
                                      "B1600<Enter>150<Enter>5<Enter>",
                                      "t-pad input=600 output=150 attenuation=5",
                                      {}},
                      ConsistencyCase{"TeeNoLoss",
                                      "B150<Enter>50<Enter>0<Enter>",
                                      "t-pad input=50 output=50 attenuation=0",
                                      {}},
                      ConsistencyCase{"HMatched", "B2600<Enter>600<Enter>20<Enter>",
                                      "h-pad input=600 output=600 attenuation=20", kHPad},
                      ConsistencyCase{"HVideo", "B275<Enter>75<Enter>6<Enter>",
                                      "h-pad input=75 output=75 attenuation=6", kHPad},
                      ConsistencyCase{"HTooLittleLoss",
                                      "B2600<Enter>150<Enter>5<Enter>",
                                      "h-pad input=600 output=150 attenuation=5",
                                      {}},
                      ConsistencyCase{"PiMatched", "B3600<Enter>600<Enter>20<Enter>",
                                      "pi-pad input=600 output=600 attenuation=20", kPiPad},
                      ConsistencyCase{"PiUnequal", "B3600<Enter>150<Enter>20<Enter>",
                                      "pi-pad input=600 output=150 attenuation=20", kPiPad},
                      ConsistencyCase{"PiTooLittleLoss",
                                      "B3600<Enter>150<Enter>5<Enter>",
                                      "pi-pad input=600 output=150 attenuation=5",
                                      {}},
                      ConsistencyCase{"OMatched", "B4600<Enter>600<Enter>20<Enter>",
                                      "o-pad input=600 output=600 attenuation=20", kOPad},
                      ConsistencyCase{"OFiftyOhm", "B450<Enter>50<Enter>10<Enter>",
                                      "o-pad input=50 output=50 attenuation=10", kOPad},
                      ConsistencyCase{"OTooLittleLoss",
                                      "B4600<Enter>150<Enter>5<Enter>",
                                      "o-pad input=600 output=150 attenuation=5",
                                      {}}),
    CaseName);

// Item H, Ohm's law: each result at column 30 of its row, after its label.
const ShownPlace kVolts{"volts", 10, 37};
// The value starts at 30 plus the six columns of its label; volts and watts have seven, hence 37
// there. With no text after it, the value is read to the end of the row and trimmed of blanks, so
// anything printed to its right would make the comparison fail.
const ShownPlace kAmps{"amps", 12, 36};
// Listed in a case where ohms is left blank or entered as 0, and left out where it is one of the
// two given values.
const ShownPlace kOhms{"ohms", 14, 36};
// Watts is computed in the same way as the others when it isn't entered, so a case such as
// OhmsWatts must not list it.
const ShownPlace kWatts{"watts", 16, 37};

// Entries come in the order volts, amps, ohms, watts, and a bare <Enter> leaves one out. The first
// six cases take each pair of the four once and list the other two as results: 12 volts and 2 amps
// give 6 ohms and 24 watts. A 0 counts as left out, so ZeroIsLeftOut is accepted, while
// ThreeValues is refused although 12, 2 and 6 agree with each other. Overflow asks for
// 1,000,000,000 volts; a leading "%" would be dropped before the number is compared with the SI
// result, but it stays in the comparison of the two texts.
INSTANTIATE_TEST_SUITE_P(
    OhmsLaw, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"VoltsAmps",
                        "H12<Enter>2<Enter><Enter><Enter>",
                        "ohms volts=12 amps=2",
                        {kOhms, kWatts}},
        ConsistencyCase{"VoltsOhms",
                        "H10<Enter><Enter>4.7<Enter><Enter>",
                        "ohms volts=10 ohms=4R7",
                        {kAmps, kWatts}},
        ConsistencyCase{"VoltsWatts",
                        "H10<Enter><Enter><Enter>5<Enter>",
                        "ohms watts=5 volts=10V",
                        {kAmps, kOhms}},
        ConsistencyCase{"AmpsOhms",
                        "H<Enter>.02<Enter>470<Enter><Enter>",
                        "ohms amps=20m ohms=470",
                        {kVolts, kWatts}},
        ConsistencyCase{"AmpsWatts",
                        "H<Enter>2<Enter><Enter>10<Enter>",
                        "ohms amps=2 watts=10",
                        {kVolts, kOhms}},
        ConsistencyCase{"OhmsWatts",
                        "H<Enter><Enter>100<Enter>1<Enter>",
                        "ohms ohms=100 watts=1",
                        {kVolts, kAmps}},
        ConsistencyCase{"Overflow",
                        "H<Enter>100<Enter>10000000<Enter><Enter>",
                        "ohms amps=100 ohms=10M",
                        {kVolts, kWatts}},
        ConsistencyCase{"ZeroIsLeftOut",
                        "H12<Enter>2<Enter>0<Enter>0<Enter>",
                        "ohms volts=12 amps=2 ohms=0 watts=0",
                        {kOhms, kWatts}},
        ConsistencyCase{"OneValue", "H12<Enter><Enter><Enter><Enter>", "ohms volts=12", {}},
        ConsistencyCase{
            "ThreeValues", "H12<Enter>2<Enter>6<Enter><Enter>", "ohms volts=12 amps=2 ohms=6", {}},
        ConsistencyCase{
            "Negative", "H10<Enter>-2<Enter><Enter><Enter>", "ohms volts=10 amps=-2", {}}),
    CaseName);

// Item I, resistors in parallel: the last running total.
ShownPlace TotalAfter(int resistors) { return {"total", resistors + 2, 59}; }

// Each resistor takes a row, so the last total is on row 4 after two of them and on row 18 after
// sixteen. A blank <Enter> ends the list, except in Sixteen, whose keys stop after the sixteenth
// value. In Three, 100 with 100 gives 50, and 50 with 50 gives 25. Thirds has an endless result,
// 333.33...; there the half digit of tolerance is needed, since a text with two decimals may
// differ from the full value by up to 0.005. The shell takes r once per resistor, in the same
// order as the keys.
INSTANTIATE_TEST_SUITE_P(
    Parallel, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{
            "Two", "I100<Enter>100<Enter><Enter>", "parallel r=100 r=100", {TotalAfter(2)}},
        ConsistencyCase{"Three",
                        "I100<Enter>100<Enter>50<Enter><Enter>",
                        "parallel r=100 r=100 r=50",
                        {TotalAfter(3)}},
        ConsistencyCase{"Thirds",
                        "I1000<Enter>1000<Enter>1000<Enter><Enter>",
                        "parallel r=1k r=1k r=1k",
                        {TotalAfter(3)}},
        ConsistencyCase{"Megohms",
                        "I4700000<Enter>2200000<Enter><Enter>",
                        "parallel r=4M7 r=2M2",
                        {TotalAfter(2)}},
        ConsistencyCase{"Sixteen",
                        "I1<Enter>2<Enter>3<Enter>4<Enter>5<Enter>6<Enter>7<Enter>8<Enter>"
                        "9<Enter>10<Enter>11<Enter>12<Enter>13<Enter>14<Enter>15<Enter>16<Enter>",
                        "parallel r=1 r=2 r=3 r=4 r=5 r=6 r=7 r=8 r=9 r=10 r=11 r=12 r=13 r=14 "
                        "r=15 r=16",
                        {TotalAfter(16)}}),
    CaseName);

// Items C to E: the zener regulator's lines from column 1, the ammeter
// shunt's result screen, the voltmeter multiplier's line.
const ShownPlace kZenerSeries{"series", 15, 31, " \u03A9"};
// Listed for each accepted zener case, with or without a minimum load, unlike the no-load figure
// two rows below.
const ShownPlace kZenerWatts{"zener-watts", 17, 41, " Watts"};
// Belongs in a case only if load-min is above zero. ZenerNoMinimumLoad leaves it out, and because
// the sizes are compared, the JSON answer must then leave it out of "shown" as well.
const ShownPlace kZenerNoLoad{"no-load-watts", 19, 49, " Watts"};
// One place serves the three kinds of meter and the different units of the range, so the shunt
// cases differ in their keys and not in where the result is read.
const ShownPlace kShunt{"shunt", 12, 45, " Ohms"};
// The minus sign of a negative resistance is part of the text read here, so the field must begin
// at or before it; MultiplierNegative depends on this.
const ShownPlace kMultiplier{"multiplier", 17, 48, " Ohms"};

// Zener currents are typed in milliamps, so 10 is load-min=10m, and C needs one <Enter> before the
// first entry. For D and E a digit picks the meter: 1 is amps under D but milliamps under E. Under
// D another digit picks the range's unit: "D250<Enter>1<Enter>2100" is meter kind 2, 50 ohms, 1
// mA, then unit 2 and 100 mA. ZenerNoHeadroom puts the lowest supply exactly at the zener voltage,
// which is refused. MultiplierNegative is accepted: 10 mV at 1 mA allows 10 ohms in total, less
// the meter's 50, which leaves -40.
INSTANTIATE_TEST_SUITE_P(
    SupplyAndMeters, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"ZenerWithLoad",
                        "C<Enter>12<Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>",
                        "zener vin-min=12 vin-max=15 load-min=10m load-max=50m zener=9.1",
                        {kZenerSeries, kZenerWatts, kZenerNoLoad}},
        ConsistencyCase{"ZenerNoMinimumLoad",
                        "C<Enter>12<Enter>15<Enter>0<Enter>50<Enter>9.1<Enter>",
                        "zener vin-min=12 vin-max=15 load-min=0 load-max=50mA zener=9.1V",
                        {kZenerSeries, kZenerWatts}},
        ConsistencyCase{"ZenerFiveVolt",
                        "C<Enter>9<Enter>14<Enter>5<Enter>120<Enter>5.1<Enter>",
                        "zener vin-min=9 vin-max=14 load-min=5m load-max=120m zener=5.1",
                        {kZenerSeries, kZenerWatts, kZenerNoLoad}},
        ConsistencyCase{"ZenerNoLoadCurrent",
                        "C<Enter>12<Enter>15<Enter>10<Enter>0<Enter>9.1<Enter>",
                        "zener vin-min=12 vin-max=15 load-min=10m load-max=0 zener=9.1",
                        {}},
        ConsistencyCase{"ZenerNoHeadroom",
                        "C<Enter>9.1<Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>",
                        "zener vin-min=9.1 vin-max=15 load-min=10m load-max=50m zener=9.1",
                        {}},
        ConsistencyCase{"ShuntAmmeter",
                        "D10.1<Enter>1<Enter>110<Enter>",
                        "ammeter-shunt meter=0.1 full-scale=1 range=10",
                        {kShunt}},
        ConsistencyCase{"ShuntMilliammeterToMilliamps",
                        "D250<Enter>1<Enter>2100<Enter>",
                        "ammeter-shunt meter=50 full-scale=1mA range=100mA",
                        {kShunt}},
        ConsistencyCase{"ShuntMilliammeterToAmps",
                        "D250<Enter>1<Enter>11<Enter>",
                        "ammeter-shunt meter=50 full-scale=1m range=1",
                        {kShunt}},
        ConsistencyCase{"ShuntMicroammeterToMilliamps",
                        "D32000<Enter>50<Enter>21<Enter>",
                        "ammeter-shunt meter=2k full-scale=50u range=1m",
                        {kShunt}},
        ConsistencyCase{"ShuntMicroammeterToMicroamps",
                        "D32000<Enter>50<Enter>3100<Enter>",
                        "ammeter-shunt meter=2000 full-scale=50u range=100u",
                        {kShunt}},
        ConsistencyCase{"ShuntRangeBelowFullScale",
                        "D10.1<Enter>5<Enter>14<Enter>",
                        "ammeter-shunt meter=0.1 full-scale=5 range=4",
                        {}},
        ConsistencyCase{"MultiplierMilliammeter",
                        "E150<Enter>10<Enter>1<Enter>",
                        "voltmeter-multiplier meter=50 volts=10 full-scale=1m",
                        {kMultiplier}},
        ConsistencyCase{"MultiplierMicroammeter",
                        "E22000<Enter>10<Enter>50<Enter>",
                        "voltmeter-multiplier meter=2k volts=10 full-scale=50uA",
                        {kMultiplier}},
        ConsistencyCase{"MultiplierNegative",
                        "E150<Enter>.01<Enter>1<Enter>",
                        "voltmeter-multiplier meter=50 volts=10m full-scale=1m",
                        {kMultiplier}}),
    CaseName);

// Items F, G and J: one result line each.
const ShownPlace kGain{"gain", 13, 45};
// Shares row 11 with kFahrenheit but begins eleven columns further right. The direction of the
// conversion decides which of the two a case lists.
const ShownPlace kCelsius{"c", 11, 44, " degrees"};
// Names the result of the other direction, from Celsius entries. Reading it from kCelsius's column
// would begin eleven columns too late and could lose the value.
const ShownPlace kFahrenheit{"f", 11, 33, " degrees"};
// The blank before "Hz" is part of the text searched for, so a prefix written directly before it,
// as in " kHz", would not end the value and the comparison would fail.
const ShownPlace kResonantHz{"frequency", 8, 44, " Hz"};

// F1 serves both voltages and currents, so two shell calculators are held against the same choice;
// 1 over 2 gives about -6.02 dB whether typed as 2 and 1 or given as 2mA and 1mA. F2 is power: 2
// over 1 gives about 3.01 dB. G1 takes Fahrenheit and G2 Celsius, so "G1212" is 212 degrees, or
// 100 Celsius. J takes microfarads and microhenries: .1 and 100 resonate near 50.3 kHz. A zero or
// negative reference is refused, but a measured 0 and a capacitor of 0 are accepted, and their
// result may be words with null in the JSON answer.
INSTANTIATE_TEST_SUITE_P(
    DecibelsTemperatureResonance, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"DecibelsOfVolts",
                        "F11<Enter>10<Enter>",
                        "db-voltage reference=1 measured=10",
                        {kGain}},
        ConsistencyCase{"DecibelsBelowDbm",
                        "F1.775<Enter>.5<Enter>",
                        "db-voltage reference=775mV measured=0.5V",
                        {kGain}},
        ConsistencyCase{"DecibelsOfCurrents",
                        "F12<Enter>1<Enter>",
                        "db-current reference=2mA measured=1mA",
                        {kGain}},
        ConsistencyCase{
            "DecibelsOfPower", "F21<Enter>2<Enter>", "db-power reference=1 measured=2W", {kGain}},
        ConsistencyCase{
            "DecibelsOfNoPower", "F21<Enter>0<Enter>", "db-power reference=1 measured=0", {kGain}},
        ConsistencyCase{
            "DecibelsNoReference", "F10<Enter>", "db-voltage reference=0 measured=1", {}},
        ConsistencyCase{
            "DecibelsNegativeReference", "F2-1<Enter>", "db-power reference=-1 measured=1", {}},
        ConsistencyCase{
            "DecibelsNoCurrentReference", "F10<Enter>", "db-current reference=0 measured=1", {}},
        ConsistencyCase{"BoilingToCelsius", "G1212<Enter>", "temperature f=212", {kCelsius}},
        ConsistencyCase{"FreezingToCelsius", "G1-40<Enter>", "temperature f=-40", {kCelsius}},
        ConsistencyCase{"TooHotToShow", "G120000<Enter>", "temperature f=20k", {kCelsius}},
        ConsistencyCase{"BodyToFahrenheit", "G237<Enter>", "temperature c=37", {kFahrenheit}},
        ConsistencyCase{"KilnToFahrenheit", "G21000<Enter>", "temperature c=1000", {kFahrenheit}},
        ConsistencyCase{
            "ResonanceRadio", "J.1<Enter>100<Enter>", "resonance c=0.1u l=100uH", {kResonantHz}},
        ConsistencyCase{
            "ResonanceMicro", "J1<Enter>1<Enter>", "resonance c=1u l=1u", {kResonantHz}},
        ConsistencyCase{
            "ResonanceNoCapacitor", "J0<Enter>100<Enter>", "resonance c=0 l=100u", {kResonantHz}}),
    CaseName);

// Items M to Q.
const ShownPlace kWattsTap{"tap", 14, 48, " Watts"};
// Same row, column and result name as kWattsTap; the unit after the value tells them apart. The SI
// units are looked up by calculator and result together, so "tap" can be watts for one calculator
// and ohms for the other.
const ShownPlace kOhmsTap{"tap", 14, 48, " Ohms"};
// The search respects case: this screen writes "ohms" in small letters, and " Ohms" as used for
// the pads would not be found.
const ShownPlace kCoaxImpedance{"impedance", 21, 38, " ohms"};
// The screen's figure is in microhenries while the JSON result is in SI units. The helper bridges
// the two with the answer's own unit: "uH" over "H" would give a factor of 1e-6.
const ShownPlace kCoilInductance{"inductance", 10, 39, " Microhenries"};
// No text is given to end the value, so the whole rest of the row, 28 columns, must be blank apart
// from the number.
const ShownPlace kCoilTurns{"turns", 11, 53};
// Both resistors are results of each divider case, even with no load or a tap above the supply, so
// one list serves the four cases.
const std::vector<ShownPlace> kDivider = {{"r1", 5, 21, " OHMS"}, {"r2", 10, 21, " OHMS"}};

// M ends with a bare W or Z for the unit: 100 watts over 10 speakers is 10 watts each, or 70*70/10
// = 490 ohms on a 70 volt line. N ends with a bare digit for the dielectric; 8 asks for a
// constant, so "82.25<Enter>" is choice 8 and 2.25. CoilSmall and TurnsForInductance mirror each
// other: radius .5, length 1 and 20 turns give .25*400/(4.5+10) = 6.8966 microhenries, which is
// the inductance typed after P. Equal coax diameters are accepted, a larger inner one is not. Q
// takes its load in amps, so .02 is 20mA.
INSTANTIATE_TEST_SUITE_P(
    LinesCoilsDividers, ElectronicsCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"TapInWatts",
                        "M70<Enter>100<Enter>10<Enter>W",
                        "speaker-tap-watts line=70 power=100 speakers=10",
                        {kWattsTap}},
        ConsistencyCase{"TapInOhms",
                        "M70<Enter>100<Enter>10<Enter>Z",
                        "speaker-tap-ohms line=70V power=100W speakers=10",
                        {kOhmsTap}},
        ConsistencyCase{"TapInOhmsLowLine",
                        "M25<Enter>60<Enter>4<Enter>Z",
                        "speaker-tap-ohms line=25 power=60 speakers=4",
                        {kOhmsTap}},
        ConsistencyCase{"TapThousands",
                        "M70<Enter>4<Enter>1<Enter>Z",
                        "speaker-tap-ohms line=70 power=4 speakers=1",
                        {kOhmsTap}},
        ConsistencyCase{"TapHalfSpeakers",
                        "M70<Enter>10<Enter>2.5<Enter>W",
                        "speaker-tap-watts line=70 power=10 speakers=2.5",
                        {kWattsTap}},
        ConsistencyCase{
            "TapOddLine", "M24<Enter>", "speaker-tap-watts line=24 power=100 speakers=10", {}},
        ConsistencyCase{
            "TapNoPower", "M70<Enter>0<Enter>", "speaker-tap-ohms line=70 power=0 speakers=10", {}},
        ConsistencyCase{"TapNoSpeakers",
                        "M70<Enter>100<Enter>.5<Enter>",
                        "speaker-tap-ohms line=70 power=100 speakers=0.5",
                        {}},
        ConsistencyCase{"CoaxPolyethylene",
                        "N1<Enter>3.5<Enter>1",
                        "coax inner=1 outer=3.5 dielectric=polyethylene",
                        {kCoaxImpedance}},
        ConsistencyCase{"CoaxAir",
                        "N1<Enter>3.5<Enter>4",
                        "coax inner=1 outer=3.5 dielectric=air",
                        {kCoaxImpedance}},
        ConsistencyCase{"CoaxTeflon",
                        "N1<Enter>2.3<Enter>3",
                        "coax inner=1 outer=2.3 dielectric=teflon",
                        {kCoaxImpedance}},
        ConsistencyCase{"CoaxOwnConstant",
                        "N.9<Enter>6<Enter>82.25<Enter>",
                        "coax inner=0.9 outer=6 dielectric=2.25",
                        {kCoaxImpedance}},
        ConsistencyCase{"CoaxEqualDiameters",
                        "N2<Enter>2<Enter>7",
                        "coax inner=2 outer=2 dielectric=neoprene",
                        {kCoaxImpedance}},
        ConsistencyCase{
            "CoaxInnerLarger", "N2<Enter>1<Enter>", "coax inner=2 outer=1 dielectric=air", {}},
        ConsistencyCase{"CoilSmall",
                        "O.5<Enter>1<Enter>20<Enter>",
                        "coil-inductance radius=0.5 length=1 turns=20",
                        {kCoilInductance}},
        ConsistencyCase{"CoilLarge",
                        "O1<Enter>2<Enter>50<Enter>",
                        "coil-inductance radius=1in length=2in turns=50",
                        {kCoilInductance}},
        ConsistencyCase{"TurnsForInductance",
                        "P6.8966<Enter>.5<Enter>1<Enter>",
                        "coil-turns inductance=6.8966u radius=0.5 length=1",
                        {kCoilTurns}},
        ConsistencyCase{"TurnsForMillihenry",
                        "P1000<Enter>1.5<Enter>4<Enter>",
                        "coil-turns inductance=1mH radius=1.5 length=4",
                        {kCoilTurns}},
        ConsistencyCase{"DividerLowVoltage", "Q12<Enter>5<Enter>.1<Enter>",
                        "voltage-divider supply=12 tap=5 load=0.1", kDivider},
        ConsistencyCase{"DividerHighVoltage", "Q300<Enter>150<Enter>.02<Enter>",
                        "voltage-divider supply=300V tap=150V load=20mA", kDivider},
        ConsistencyCase{"DividerTapAboveSupply", "Q5<Enter>12<Enter>.1<Enter>",
                        "voltage-divider supply=5 tap=12 load=0.1", kDivider},
        ConsistencyCase{"DividerNoLoad", "Q12<Enter>5<Enter>0<Enter>",
                        "voltage-divider supply=12 tap=5 load=0", kDivider}),
    CaseName);

// Item R: the computed value on row 22.
const ShownPlace kSignalSeconds{"signal", 22, 52, " Seconds"};
// For the scale that starts at zero seconds, R2. Its field begins four columns after that of the 3
// to 12 second scale, so the two places aren't interchangeable.
const ShownPlace kSignalSecondsFromZero{"signal", 22, 56, " Seconds"};
// A reading of 50 out of 100 lies halfway up the 4 to 20 scale: 4 + 16*0.5 = 12 milliamps.
const ShownPlace kSignalMilliamps{"signal", 22, 38, " Milliamps"};
// For the 1 to 5 volt scale: 25 out of 100 gives 1 + 4*0.25 = 2 volts.
const ShownPlace kSignalVolts{"signal", 22, 42, " Volts"};
// Despite its name the value is shown in volts: 50 out of 100 on the 0 to 50 millivolt scale is
// 0.025 here. The signal is typed in volts on these scales too, so .075 stands for 75mV.
const ShownPlace kSignalMillivolts{"signal", 22, 49, " Volts"};
// Used when the signal is entered and the reading is left blank; the cases for seconds, milliamps
// and millivolts all read it from this one place.
const ShownPlace kReading{"reading", 22, 48, " Units"};

// The digit after R picks the scale and runs into the maximum: "R31234.5" is scale 3 with 1234.5.
// Signal and reading follow, and the one left blank is computed: 8 mA gives (8-4)/16*1234.5 =
// 308.625. A signal under the scale is accepted, so 2 mA gives -12.5 out of 100, and so is a
// maximum of 0. Entering both is refused even where they agree, as 12 mA and 50 do; there is one
// such case for each of the seven scales, because each is a calculator of its own in the shell.
INSTANTIATE_TEST_SUITE_P(Telemetry, ElectronicsCalcConsistency,
                         ::testing::Values(ConsistencyCase{"SecondsFromReading",
                                                           "R1100<Enter><Enter>50<Enter>",
                                                           "telemetry-3-12s max=100 reading=50",
                                                           {kSignalSeconds}},
                                           ConsistencyCase{"ReadingFromSeconds",
                                                           "R1100<Enter>12<Enter><Enter>",
                                                           "telemetry-3-12s max=100 signal=12",
                                                           {kReading}},
                                           ConsistencyCase{"SecondsFromZeroFromReading",
                                                           "R2100<Enter><Enter>25<Enter>",
                                                           "telemetry-0-13.33s max=100 reading=25",
                                                           {kSignalSecondsFromZero}},
                                           ConsistencyCase{"MilliampsFromReading",
                                                           "R3100<Enter><Enter>50<Enter>",
                                                           "telemetry-4-20ma max=100 reading=50",
                                                           {kSignalMilliamps}},
                                           ConsistencyCase{"ReadingFromMilliamps",
                                                           "R31234.5<Enter>8<Enter><Enter>",
                                                           "telemetry-4-20ma max=1234.5 signal=8mA",
                                                           {kReading}},
                                           ConsistencyCase{"ReadingBelowFourMilliamps",
                                                           "R3100<Enter>2<Enter><Enter>",
                                                           "telemetry-4-20ma max=100 signal=2m",
                                                           {kReading}},
                                           ConsistencyCase{"VoltsFromReading",
                                                           "R4100<Enter><Enter>25<Enter>",
                                                           "telemetry-1-5v max=100 reading=25",
                                                           {kSignalVolts}},
                                           ConsistencyCase{"MillivoltsFromReading",
                                                           "R5100<Enter><Enter>50<Enter>",
                                                           "telemetry-0-50mv max=100 reading=50",
                                                           {kSignalMillivolts}},
                                           ConsistencyCase{"ReadingFromMillivolts",
                                                           "R6250<Enter>.075<Enter><Enter>",
                                                           "telemetry-0-100mv max=250 signal=75mV",
                                                           {kReading}},
                                           ConsistencyCase{"TwoHundredMillivolts",
                                                           "R7100<Enter><Enter>40<Enter>",
                                                           "telemetry-0-200mv max=100 reading=40",
                                                           {kSignalMillivolts}},
                                           ConsistencyCase{"NoMaximumScale",
                                                           "R30<Enter><Enter>50<Enter>",
                                                           "telemetry-4-20ma max=0 reading=50",
                                                           {kSignalMilliamps}},
                                           ConsistencyCase{
                                               "BothValues",
                                               "R3100<Enter>12<Enter>50<Enter>",
                                               "telemetry-4-20ma max=100 signal=12m reading=50",
                                               {}},
                                           ConsistencyCase{
                                               "BothValuesOfSeconds",
                                               "R1100<Enter>7<Enter>50<Enter>",
                                               "telemetry-3-12s max=100 signal=7 reading=50",
                                               {}},
                                           ConsistencyCase{
                                               "BothValuesOfSecondsFromZero",
                                               "R2100<Enter>6<Enter>50<Enter>",
                                               "telemetry-0-13.33s max=100 signal=6 reading=50",
                                               {}},
                                           ConsistencyCase{
                                               "BothValuesOfVolts",
                                               "R4100<Enter>3<Enter>50<Enter>",
                                               "telemetry-1-5v max=100 signal=3 reading=50",
                                               {}},
                                           ConsistencyCase{
                                               "BothValuesOfFiftyMillivolts",
                                               "R5100<Enter>.025<Enter>50<Enter>",
                                               "telemetry-0-50mv max=100 signal=25m reading=50",
                                               {}},
                                           ConsistencyCase{
                                               "BothValuesOfHundredMillivolts",
                                               "R6100<Enter>.025<Enter>50<Enter>",
                                               "telemetry-0-100mv max=100 signal=25m reading=50",
                                               {}},
                                           ConsistencyCase{
                                               "BothValuesOfTwoHundredMillivolts",
                                               "R7100<Enter>.025<Enter>50<Enter>",
                                               "telemetry-0-200mv max=100 signal=25m reading=50",
                                               {}}),
                         CaseName);

}  // namespace
}  // namespace vlx::testing
