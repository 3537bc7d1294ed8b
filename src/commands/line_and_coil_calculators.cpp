// Electronics items M to P: the constant-voltage loudspeaker line, the
// coaxial cable and the single-layer coils.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/coax.h"
#include "electronics/coil.h"
#include "electronics/loudspeaker.h"

namespace vlx {
namespace {

// Loudspeaker line.

constexpr auto kSpeakerParameters = std::to_array<Parameter>({
    {"line", "V", "the line voltage: 25 or 70"},
    {"power", "W", "the amplifier's maximum output power"},
    {"speakers", "", "the number of speakers, 1 or more"},
});
// Both forms call their answer "tap" but give it in different units, hence a result list for each.
constexpr auto kWattsTapResults = std::to_array<Result>({{"tap", "W", "W"}});
constexpr auto kImpedanceTapResults = std::to_array<Result>({{"tap", "ohm", "ohm"}});

// The marking is a template argument so that the wattage and the impedance form are separate
// functions for the table, with the same entries and checks.
template <TapMarking marking>
std::vector<Computed> SpeakerTapFor(const Inputs& in) {
  const double line = in.Get("line");
  const double power = in.Get("power");
  const double speakers = in.Get("speakers");
  // All three checks come before the formula runs, and they go in parameter order, so when several
  // entries are wrong the refusal names the first.
  if (!LineVoltageAccepted(line)) Refuse("line must be 25 or 70 V");
  if (!AmplifierPowerAccepted(power)) Refuse("power must be above 0");
  if (!SpeakerCountAccepted(speakers)) Refuse("speakers must be at least 1");
  return {{"tap", SpeakerTap(line, power, speakers, marking), kSpeakerTapMask}};
}

// Coaxial cable.

// The screen's materials by name, for their constants.
constexpr std::array<Choice, 7> kDielectricNames = {{
    {"polyethylene", kDielectrics[0].constant},
    {"polystyrene", kDielectrics[1].constant},
    {"teflon", kDielectrics[2].constant},
    {"air", kDielectrics[3].constant},
    {"silicone-rubber", kDielectrics[4].constant},
    {"butyl-rubber", kDielectrics[5].constant},
    {"neoprene", kDielectrics[6].constant},
}};

// The dielectric can be given as a name or as a number. The names take their constants from
// kDielectrics by position, so reordering that array would attach them to the wrong materials.
constexpr auto kCoaxParameters = std::to_array<Parameter>({
    {"inner", "", "the outside diameter of the inner conductor, in any unit"},
    {"outer", "", "the inside diameter of the outer conductor, in the same unit"},
    {"dielectric", "",
     "polyethylene, polystyrene, teflon, air, silicone-rubber, butyl-rubber, neoprene, or the "
     "dielectric constant",
     false, kDielectricNames},
});
constexpr auto kCoaxResults = std::to_array<Result>({{"impedance", "ohm", "ohm"}});

std::vector<Computed> Coax(const Inputs& in) {
  const double inner = in.Get("inner");
  const double outer = in.Get("outer");
  // By this rule equal diameters are not refused. The check compares the two entries directly,
  // which is why they must be in the same unit.
  if (!CoaxDiametersAccepted(inner, outer)) Refuse("inner must not be larger than outer");
  // The formula needs a number, so a material name has to arrive here as its dielectric constant.
  return {{"impedance", CoaxImpedance(inner, outer, in.Get("dielectric")), kCoaxImpedanceMask}};
}

// Coils.

constexpr auto kCoilInductanceParameters = std::to_array<Parameter>({
    {"radius", "in", "the coil's radius in inches"},
    {"length", "in", "the coil's length in inches"},
    {"turns", "", "the number of turns"},
});
// The formula's answer is in microhenries, as the shown unit says; kMicro relates it to the henry.
constexpr auto kCoilInductanceResults = std::to_array<Result>({{"inductance", "H", "uH", kMicro}});

std::vector<Computed> CoilInductance(const Inputs& in) {
  return {{"inductance", CoilInductanceOf(in.Get("radius"), in.Get("length"), in.Get("turns")),
           kCoilInductanceMask}};
}

constexpr auto kCoilTurnsParameters = std::to_array<Parameter>({
    {"inductance", "H", "the inductance wanted"},
    {"radius", "in", "the coil's radius in inches"},
    {"length", "in", "the coil's length in inches"},
});
constexpr auto kCoilTurnsResults = std::to_array<Result>({{"turns", "", ""}});

// The reverse of CoilInductance: the inductance is given and the turns are the answer, with radius
// and length in inches in both.
std::vector<Computed> CoilTurns(const Inputs& in) {
  // The parameter is in henries but the formula works in microhenries, so kMicro asks for the
  // value in that multiple: 100 uH is passed as 100, not as 0.0001.
  return {{"turns", CoilTurnsFor(in.Get("inductance", kMicro), in.Get("radius"), in.Get("length")),
           kCoilTurnsMask}};
}

// Rows are in item order, M to P. The two loudspeaker rows share item M and one parameter list,
// and differ in results and marking.
const auto kLineAndCoilCalculators = std::to_array<Calculator>({
    {"speaker-tap-watts", "Constant-voltage loudspeaker line: the wattage tap",
     CalculatorMenu::Electronics, 'M', kSpeakerParameters, kWattsTapResults,
     SpeakerTapFor<TapMarking::Watts>},
    {"speaker-tap-ohms", "Constant-voltage loudspeaker line: the impedance tap",
     CalculatorMenu::Electronics, 'M', kSpeakerParameters, kImpedanceTapResults,
     SpeakerTapFor<TapMarking::Impedance>},
    {"coax", "Characteristic impedance of a coaxial cable", CalculatorMenu::Electronics, 'N',
     kCoaxParameters, kCoaxResults, Coax},
    {"coil-inductance", "Inductance of a single-layer air-core coil", CalculatorMenu::Electronics,
     'O', kCoilInductanceParameters, kCoilInductanceResults, CoilInductance},
    {"coil-turns", "Turns of a single-layer air-core coil for an inductance",
     CalculatorMenu::Electronics, 'P', kCoilTurnsParameters, kCoilTurnsResults, CoilTurns},
});

}  // namespace

// The span refers straight to the constant array above, so it stays valid while the program runs.
std::span<const Calculator> LineAndCoilCalculators() { return kLineAndCoilCalculators; }

}  // namespace vlx
