// The electrical menu's calculators, on the screen and from the shell.
#include <gtest/gtest.h>

#include "calc_consistency.h"

namespace vlx::testing {
namespace {

// Checks that the electrical calculators give the same answer, or the same refusal, when used on
// the screen and when run as a shell command. Each case is a row of data with a name, the keys to
// type, the matching command and the places where results stand on the screen. A filled list of
// places expects results there, and an empty list expects both sides to refuse. One parameterised
// test hands each row to ExpectScreenAndCalcAgree, so the rows carry no expected numbers. The keys
// and the command must describe the same input, or the comparison means nothing.
class ElectricalCalcConsistency : public ::testing::TestWithParam<ConsistencyCase> {};

// GoogleTest runs this body once for each row of the suites below and reports a failure under the
// suite prefix and the row's name. The prefix lets PhaseWatts and PhaseAmps both have a row called
// SinglePhase, but names within one suite must differ.
TEST_P(ElectricalCalcConsistency, ShownTextsAndRefusalsAgree) {
  // The row goes over whole, so whatever a case needs, even the fact that it is a refusal, has to
  // be in its data.
  ExpectScreenAndCalcAgree(GetParam());
}

// Item A, the temperature conversion: the electrical screen groups thousands.
const ShownPlace kCelsius{"c", 11, 44, " degrees"};
// Both directions answer on row 11, but this value starts at column 33 and the Celsius one at 44,
// so a row must name the place that fits the direction its keys choose.
const ShownPlace kFahrenheit{"f", 11, 33, " degrees"};

// The keys run together without a break: after Esc, A picks the item, the next digit picks the
// direction, and the rest is the entry. A1212 is therefore direction 1 with 212 degrees, which
// gives 100 Celsius, and A21000 is direction 2 with 1000 degrees, which gives 1832 Fahrenheit. The
// furnace row gives about 1093 and so reaches the thousands separator. The 200k row gives about
// 111093 and still lists a place, so it is compared as a shown text and not as a refusal. At -40
// both scales agree, which also tests the sign.
INSTANTIATE_TEST_SUITE_P(
    Temperature, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{
            "BoilingToCelsius", "<Esc>A1212<Enter>", "temperature-electrical f=212", {kCelsius}},
        ConsistencyCase{"FurnaceToCelsius", "<Esc>A12000<Enter>",
                        "temperature-electrical f=2000", {kCelsius}},
        ConsistencyCase{"TooHotToShow", "<Esc>A1200000<Enter>", "temperature-electrical f=200k",
                        {kCelsius}},
        ConsistencyCase{"KilnToFahrenheit", "<Esc>A21000<Enter>", "temperature-electrical c=1000",
                        {kFahrenheit}},
        ConsistencyCase{"ColdToFahrenheit", "<Esc>A2-40<Enter>", "temperature-electrical c=-40",
                        {kFahrenheit}}),
    CaseName);

// Item B, true power: three result lines, or the blinking "Entry Error".
const std::vector<ShownPlace> kTruePower = {{"apparent-power", 11, 40, " V.A."},
                                            {"true-power", 13, 36, " Watts"},
                                            {"power-factor", 15, 39, " Percent"}};

// An empty power factor line leads on to the resistance entry, hence the doubled Enter. With 120
// V, 10 A and 10 ohms the load takes 10 x 10 x 10 = 1000 W of 1200 V.A., about 83 percent. A
// factor of 1.5, or 20 ohms where the load is only 120 / 10 = 12, gives more than 100 percent and
// is still expected to show results. Refusals begin below 0.1. Keys stop at the refused entry,
// while the command still fills in good values for the rest, so that only the bad one can cause
// the refusal.
INSTANTIATE_TEST_SUITE_P(
    TruePower, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"PowerFactorKnown", "<Esc>B120<Enter>10<Enter>.8<Enter>",
                        "true-power volts=120 amps=10 pf=0.8", kTruePower},
        ConsistencyCase{"ResistanceKnown", "<Esc>B120<Enter>10<Enter><Enter>10<Enter>",
                        "true-power volts=120V amps=10A resistance=10ohm", kTruePower},
        ConsistencyCase{"LowestPowerFactor", "<Esc>B240<Enter>3.3<Enter>.1<Enter>",
                        "true-power volts=240 amps=3.3 pf=0.1", kTruePower},
        ConsistencyCase{"PowerFactorAboveOne", "<Esc>B120<Enter>10<Enter>1.5<Enter>",
                        "true-power volts=120 amps=10 pf=1.5", kTruePower},
        ConsistencyCase{"ResistanceAboveTheLoad", "<Esc>B120<Enter>10<Enter><Enter>20<Enter>",
                        "true-power volts=120 amps=10 resistance=20", kTruePower},
        ConsistencyCase{"WiderThanTheMasks", "<Esc>B1000000<Enter>5000<Enter>.9<Enter>",
                        "true-power volts=1M amps=5k pf=0.9", kTruePower},
        ConsistencyCase{"SmallLoad", "<Esc>B1.5<Enter>.02<Enter><Enter>4.7<Enter>",
                        "true-power volts=1.5 amps=20m resistance=4R7", kTruePower},
        ConsistencyCase{"NoVolts", "<Esc>B0<Enter>", "true-power volts=0 amps=10 pf=0.8", {}},
        ConsistencyCase{
            "NegativeAmps", "<Esc>B120<Enter>-1<Enter>", "true-power volts=120 amps=-1 pf=0.8", {}},
        ConsistencyCase{"PowerFactorTooLow",
                        "<Esc>B120<Enter>10<Enter>.05<Enter>",
                        "true-power volts=120 amps=10 pf=0.05",
                        {}},
        ConsistencyCase{"NegativePowerFactor",
                        "<Esc>B120<Enter>10<Enter>-.5<Enter>",
                        "true-power volts=120 amps=10 pf=-0.5",
                        {}},
        ConsistencyCase{"NeitherGiven",
                        "<Esc>B120<Enter>10<Enter><Enter><Enter>",
                        "true-power volts=120 amps=10",
                        {}},
        ConsistencyCase{"ZeroResistance",
                        "<Esc>B120<Enter>10<Enter><Enter>0<Enter>",
                        "true-power volts=120 amps=10 resistance=0",
                        {}}),
    CaseName);

// Items C and D: both phase systems on one screen.
const std::vector<ShownPlace> kSinglePhaseWatts = {{"watts", 11, 50}, {"kilowatts", 12, 54}};
// Three-phase results stand six rows below the single-phase ones and one column to the left.
const std::vector<ShownPlace> kThreePhaseWatts = {{"watts", 17, 49}, {"kilowatts", 18, 53}};
// Currents have a single line per system, unlike the watts, which are repeated in kilowatts.
const std::vector<ShownPlace> kSinglePhaseAmps = {{"amps", 10, 46}};
// Row 15 belongs to the same screen as row 10 above, so only the place tells which system a row
// checks.
const std::vector<ShownPlace> kThreePhaseAmps = {{"amps", 15, 45}};

// The screen works out both systems from one set of entries, so SinglePhase and ThreePhase type
// the same keys and differ only in the command and the places. For 120 V, 10 A and factor 1 that
// is 1200 W against about 2078 W, the square root of three times as much. Unlike true power, these
// calculators refuse a factor above 1, even 1.01, and the lower limit lies between 0.09 and 0.1.
// The screen's empty factor line is matched by pf=0 in the command, and both must be refused.
INSTANTIATE_TEST_SUITE_P(
    PhaseWatts, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"SinglePhase", "<Esc>C120<Enter>10<Enter>1<Enter>",
                        "watts-1phase volts=120 amps=10 pf=1", kSinglePhaseWatts},
        ConsistencyCase{"ThreePhase", "<Esc>C120<Enter>10<Enter>1<Enter>",
                        "watts-3phase volts=120 amps=10 pf=1", kThreePhaseWatts},
        ConsistencyCase{"SinglePhaseMotor", "<Esc>C480<Enter>25<Enter>.85<Enter>",
                        "watts-1phase volts=480 amps=25 pf=0.85", kSinglePhaseWatts},
        ConsistencyCase{"ThreePhaseMotor", "<Esc>C480<Enter>25<Enter>.85<Enter>",
                        "watts-3phase volts=480 amps=25 pf=0.85", kThreePhaseWatts},
        ConsistencyCase{"ThreePhaseLowestPowerFactor", "<Esc>C208<Enter>.5<Enter>.1<Enter>",
                        "watts-3phase volts=208 amps=500m pf=0.1", kThreePhaseWatts},
        ConsistencyCase{"ThreePhaseWiderThanTheMasks", "<Esc>C13800<Enter>90000<Enter>1<Enter>",
                        "watts-3phase volts=13.8k amps=90k pf=1", kThreePhaseWatts},
        ConsistencyCase{"PowerFactorAboveOne",
                        "<Esc>C120<Enter>10<Enter>1.01<Enter>",
                        "watts-1phase volts=120 amps=10 pf=1.01",
                        {}},
        ConsistencyCase{"PowerFactorBelowATenth",
                        "<Esc>C120<Enter>10<Enter>.09<Enter>",
                        "watts-3phase volts=120 amps=10 pf=0.09",
                        {}},
        ConsistencyCase{"NoPowerFactor",
                        "<Esc>C120<Enter>10<Enter><Enter>",
                        "watts-1phase volts=120 amps=10 pf=0",
                        {}},
        ConsistencyCase{
            "NoAmps", "<Esc>C120<Enter>0<Enter>", "watts-3phase volts=120 amps=0 pf=1", {}}),
    CaseName);

// Entries come in the order horsepower, volts, power factor, efficiency. One horsepower at 230 V
// with both ratios at 1 draws a little over 3.2 A on one phase and about 1.9 A on three.
// LowestRatios puts both ratios at their accepted minimum of 0.1 with only 1 V, which pushes the
// current into the tens of millions and tests a number far wider than usual. The refusals each
// spoil one value at a different prompt, so the keys end there: horsepower first, power factor
// third, efficiency last.
INSTANTIATE_TEST_SUITE_P(
    PhaseAmps, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"SinglePhase", "<Esc>D1<Enter>230<Enter>1<Enter>1<Enter>",
                        "amps-1phase hp=1 volts=230 pf=1 efficiency=1", kSinglePhaseAmps},
        ConsistencyCase{"ThreePhase", "<Esc>D1<Enter>230<Enter>1<Enter>1<Enter>",
                        "amps-3phase hp=1 volts=230 pf=1 efficiency=1", kThreePhaseAmps},
        ConsistencyCase{"SinglePhaseSmallMotor", "<Esc>D.333<Enter>115<Enter>.7<Enter>.6<Enter>",
                        "amps-1phase hp=0.333 volts=115 pf=0.7 efficiency=0.6", kSinglePhaseAmps},
        ConsistencyCase{"ThreePhaseLargeMotor", "<Esc>D75<Enter>460<Enter>.88<Enter>.93<Enter>",
                        "amps-3phase hp=75 volts=460 pf=0.88 efficiency=0.93", kThreePhaseAmps},
        ConsistencyCase{"LowestRatios", "<Esc>D500<Enter>1<Enter>.1<Enter>.1<Enter>",
                        "amps-1phase hp=500 volts=1 pf=0.1 efficiency=0.1", kSinglePhaseAmps},
        ConsistencyCase{
            "NoHorsepower", "<Esc>D0<Enter>", "amps-1phase hp=0 volts=230 pf=1 efficiency=1", {}},
        ConsistencyCase{"PowerFactorTooLow",
                        "<Esc>D1<Enter>230<Enter>.09<Enter>",
                        "amps-3phase hp=1 volts=230 pf=0.09 efficiency=1",
                        {}},
        ConsistencyCase{"EfficiencyAboveOne",
                        "<Esc>D1<Enter>230<Enter>.8<Enter>1.5<Enter>",
                        "amps-1phase hp=1 volts=230 pf=0.8 efficiency=1.5",
                        {}}),
    CaseName);

// Item E: one result line, with six decimals up to a thousandth.
const std::vector<ShownPlace> kPump = {{"hp", 10, 42}};

// The usual formula is flow x head x gravity / (3960 x efficiency), so the water row gives 5000 /
// 1980, about 2.525. AThousandth uses a flow of 3.96 to land on 0.001, the point where the number
// of decimals changes, and TinyPump falls below it at about 0.00025. Keep these two when editing,
// since the other rows stay well above that point. An empty gravity line counts as zero and is
// refused, as is an efficiency outside 0.1 to 1.
INSTANTIATE_TEST_SUITE_P(
    PumpHorsepower, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"Water", "<Esc>E100<Enter>50<Enter>1<Enter>.5<Enter>",
                        "pump-hp gpm=100 head=50 gravity=1 efficiency=0.5", kPump},
        ConsistencyCase{"HeavyLiquid", "<Esc>E350<Enter>120<Enter>1.84<Enter>.72<Enter>",
                        "pump-hp gpm=350 head=120 gravity=1.84 efficiency=0.72", kPump},
        ConsistencyCase{"TinyPump", "<Esc>E1<Enter>1<Enter>1<Enter>1<Enter>",
                        "pump-hp gpm=1 head=1 gravity=1 efficiency=1", kPump},
        ConsistencyCase{"AThousandth", "<Esc>E3.96<Enter>1<Enter>1<Enter>1<Enter>",
                        "pump-hp gpm=3.96 head=1 gravity=1 efficiency=1", kPump},
        ConsistencyCase{"LowestEfficiency", "<Esc>E20<Enter>10<Enter>.8<Enter>.1<Enter>",
                        "pump-hp gpm=20 head=10 gravity=0.8 efficiency=0.1", kPump},
        ConsistencyCase{
            "NoFlow", "<Esc>E0<Enter>", "pump-hp gpm=0 head=50 gravity=1 efficiency=0.5", {}},
        ConsistencyCase{"NoGravity",
                        "<Esc>E100<Enter>50<Enter><Enter>",
                        "pump-hp gpm=100 head=50 gravity=0 efficiency=0.5",
                        {}},
        ConsistencyCase{"EfficiencyTooLow",
                        "<Esc>E100<Enter>50<Enter>1<Enter>.05<Enter>",
                        "pump-hp gpm=100 head=50 gravity=1 efficiency=0.05",
                        {}},
        ConsistencyCase{"EfficiencyAboveOne",
                        "<Esc>E100<Enter>50<Enter>1<Enter>1.5<Enter>",
                        "pump-hp gpm=100 head=50 gravity=1 efficiency=1.5",
                        {}}),
    CaseName);

// Item F: the answer line under the two entries, one calculation each.
const std::vector<ShownPlace> kRpm = {{"rpm", 13, 26}};
// The unit is part of what is expected on the screen, so a changed label there needs a change
// here.
const std::vector<ShownPlace> kFrequency = {{"frequency", 13, 33, " Hz"}};
// No unit follows a pole count, so the suffix is left out.
const std::vector<ShownPlace> kPoles = {{"poles", 13, 38}};
// Slip is shown as a percentage of the synchronous speed, not as a difference in rpm.
const std::vector<ShownPlace> kSlip = {{"slip", 13, 28, " Percent"}};
// This starts at the same row and column as the slip, so only the key and the missing unit set the
// two apart.
const std::vector<ShownPlace> kFullLoad = {{"full-load-rpm", 13, 28}};

// The digit after F picks one of five calculations, and the first entry follows at once: F360 is
// calculation 3 with 60 Hz, and F41800 is calculation 4 with 1800 rpm. Speed is 120 x frequency /
// poles, so 4 poles at 60 Hz give 1800. Turned round, 7200 / 1750 gives about 4.11 poles, a
// fraction the mask must round. Full-load speed may equal synchronous speed, for a slip of 0, but
// not exceed it. Calculation 5 takes slips from 1 to 100 percent, where 100 gives a speed of 0,
// and refuses 0.5 and 101.
INSTANTIATE_TEST_SUITE_P(
    Speed, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{"RpmFourPoles", "<Esc>F14<Enter>60<Enter>", "rpm poles=4 frequency=60",
                        kRpm},
        ConsistencyCase{"RpmOnePole", "<Esc>F11<Enter>60<Enter>", "rpm poles=1 frequency=60Hz",
                        kRpm},
        ConsistencyCase{"RpmOddFrequency", "<Esc>F16<Enter>50.5<Enter>",
                        "rpm poles=6 frequency=50.5", kRpm},
        ConsistencyCase{"RpmNoPoles", "<Esc>F10<Enter>", "rpm poles=0 frequency=60", {}},
        ConsistencyCase{
            "RpmBelowOneHertz", "<Esc>F14<Enter>.5<Enter>", "rpm poles=4 frequency=0.5", {}},
        ConsistencyCase{"FrequencyFromSpeed", "<Esc>F24<Enter>1800<Enter>",
                        "frequency poles=4 rpm=1800", kFrequency},
        ConsistencyCase{"FrequencyOfAnEngine", "<Esc>F28<Enter>3333<Enter>",
                        "frequency poles=8 rpm=3333", kFrequency},
        ConsistencyCase{
            "FrequencyNoSpeed", "<Esc>F24<Enter>0<Enter>", "frequency poles=4 rpm=0", {}},
        ConsistencyCase{"PolesRoundedByTheMask", "<Esc>F360<Enter>1750<Enter>",
                        "poles frequency=60 sync-rpm=1750", kPoles},
        ConsistencyCase{"PolesOfAGenerator", "<Esc>F350<Enter>100<Enter>",
                        "poles frequency=50 sync-rpm=100", kPoles},
        ConsistencyCase{
            "PolesNoFrequency", "<Esc>F30<Enter>", "poles frequency=0 sync-rpm=1800", {}},
        ConsistencyCase{"SlipOfAMotor", "<Esc>F41800<Enter>1750<Enter>",
                        "slip sync-rpm=1800 full-load-rpm=1750", kSlip},
        ConsistencyCase{"SlipNone", "<Esc>F41800<Enter>1800<Enter>",
                        "slip sync-rpm=1800 full-load-rpm=1800", kSlip},
        ConsistencyCase{"SlipFullLoadAboveSynchronous",
                        "<Esc>F41800<Enter>1801<Enter>",
                        "slip sync-rpm=1800 full-load-rpm=1801",
                        {}},
        ConsistencyCase{"SlipNoFullLoad",
                        "<Esc>F41800<Enter>0<Enter>",
                        "slip sync-rpm=1800 full-load-rpm=0",
                        {}},
        ConsistencyCase{"FullLoadLeastSlip", "<Esc>F51800<Enter>1<Enter>",
                        "full-load-rpm sync-rpm=1800 slip=1", kFullLoad},
        ConsistencyCase{"FullLoadWholeSlip", "<Esc>F51800<Enter>100<Enter>",
                        "full-load-rpm sync-rpm=1800 slip=100%", kFullLoad},
        ConsistencyCase{"FullLoadTypical", "<Esc>F53600<Enter>3.5<Enter>",
                        "full-load-rpm sync-rpm=3600 slip=3.5", kFullLoad},
        ConsistencyCase{"FullLoadSlipTooSmall",
                        "<Esc>F51800<Enter>.5<Enter>",
                        "full-load-rpm sync-rpm=1800 slip=0.5",
                        {}},
        ConsistencyCase{"FullLoadSlipTooLarge",
                        "<Esc>F51800<Enter>101<Enter>",
                        "full-load-rpm sync-rpm=1800 slip=101",
                        {}}),
    CaseName);

// Item G: each group's row shows its size, or its limit message further left.
const ShownPlace kThwSize{"thw-size", 8, 47};
// The key is the same as for the size, because the command gives one result for the group whether
// it is a size or a limit message. Only the column differs.
const ShownPlace kThwLimit{"thw-size", 8, 24};
// The TW group sits three rows below THW, and both are checked from a single entry.
const ShownPlace kTwSize{"tw-size", 11, 47};
// Pair this with kThwSize for currents that only the TW group cannot carry.
const ShownPlace kTwLimit{"tw-size", 11, 24};

// The two groups run out at different currents, so each row picks its places one group at a time.
// At 560 A both still have a size, at 600 only THW has, at 665 THW reaches its last one, and at
// 700 both show the limit message. Being beyond the table is thus a result and not a refusal; only
// zero and negative currents have an empty list. The 15 and 15.01 rows stand on either side of a
// boundary, to catch a comparison that includes or leaves out the limit wrongly.
INSTANTIATE_TEST_SUITE_P(
    ConductorSize, ElectricalCalcConsistency,
    ::testing::Values(
        ConsistencyCase{
            "Smallest", "<Esc>G15<Enter>", "conductor-size amps=15", {kThwSize, kTwSize}},
        ConsistencyCase{"JustAboveSmallest",
                        "<Esc>G15.01<Enter>",
                        "conductor-size amps=15.01",
                        {kThwSize, kTwSize}},
        ConsistencyCase{
            "TwSizeWithABlank", "<Esc>G50<Enter>", "conductor-size amps=50A", {kThwSize, kTwSize}},
        ConsistencyCase{"SizeNotOnTheWireTable",
                        "<Esc>G85<Enter>",
                        "conductor-size amps=85",
                        {kThwSize, kTwSize}},
        ConsistencyCase{
            "GaugeZeros", "<Esc>G170<Enter>", "conductor-size amps=170", {kThwSize, kTwSize}},
        ConsistencyCase{
            "TwLargest", "<Esc>G560<Enter>", "conductor-size amps=560", {kThwSize, kTwSize}},
        ConsistencyCase{
            "TwBeyond", "<Esc>G600<Enter>", "conductor-size amps=600", {kThwSize, kTwLimit}},
        ConsistencyCase{
            "ThwLargest", "<Esc>G665<Enter>", "conductor-size amps=665", {kThwSize, kTwLimit}},
        ConsistencyCase{
            "BothBeyond", "<Esc>G700<Enter>", "conductor-size amps=700", {kThwLimit, kTwLimit}},
        ConsistencyCase{"NoAmps", "<Esc>G0<Enter>", "conductor-size amps=0", {}},
        ConsistencyCase{"NegativeAmps", "<Esc>G-5<Enter>", "conductor-size amps=-5", {}}),
    CaseName);

}  // namespace
}  // namespace vlx::testing
