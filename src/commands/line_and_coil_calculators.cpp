// Electronics items M to P: the constant-voltage loudspeaker line, the
// coaxial cable and the single-layer coils.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/coax_calc.h"
#include "electronics/coil_calc.h"
#include "electronics/loudspeaker_calc.h"

namespace vlx {
namespace {

// Loudspeaker line.

enum class SpeakerIn { line, power, speakers };
enum class SpeakerOut { tap };

constexpr auto kSpeakerParameters = Parameters<SpeakerIn>({
    {SpeakerIn::line, {"line", "V", "the line voltage: 25 or 70"}},
    {SpeakerIn::power, {"power", "W", "the amplifier's maximum output power"}},
    {SpeakerIn::speakers, {"speakers", "", "the number of speakers, 1 or more"}},
});
// Both tap tables use the same id and the name "tap"; only the unit differs, so the calculator
// chosen decides whether the answer is in watts or ohms.
constexpr auto kWattsTapResults = ResultsOf<SpeakerOut>({{SpeakerOut::tap, {"tap", "W", "W"}}});
constexpr auto kImpedanceTapResults =
    ResultsOf<SpeakerOut>({{SpeakerOut::tap, {"tap", "ohm", "ohm"}}});

// The three entries after SpeakerLineFrom has accepted them; the tap and its circuit both start
// from here, so they refuse the same input.
struct SpeakerLine {
  double line;
  double power;
  double speakers;
};

// The values are read first and then tested in the order line, power, speakers, so with several
// bad ones the refusal names the earliest. The number of speakers is at least 1 afterwards, which
// makes it fit to divide by.
SpeakerLine SpeakerLineFrom(const Given<SpeakerIn>& in) {
  const SpeakerLine s{in.Get(SpeakerIn::line), in.Get(SpeakerIn::power),
                      in.Get(SpeakerIn::speakers)};
  if (!LineVoltageAccepted(s.line)) Refuse("line must be 25 or 70 V");
  if (!AmplifierPowerAccepted(s.power)) Refuse("power must be above 0");
  if (!SpeakerCountAccepted(s.speakers)) Refuse("speakers must be at least 1");
  return s;
}

// The marking is a template argument so that each kind of tap is a function of its own for
// Declare; the entries, their checks and the mask are the same for both.
template <TapMarking marking>
Results<SpeakerOut> SpeakerTapFor(const Given<SpeakerIn>& in) {
  const SpeakerLine s = SpeakerLineFrom(in);
  return {{SpeakerOut::tap, SpeakerTap(s.line, s.power, s.speakers, marking), kSpeakerTapMask}};
}

// An impedance tap taken as the nearest series value: the watts each
// speaker then draws, and all of them together.
std::optional<DesignedCircuit> SpeakerTapCircuit(const Given<SpeakerIn>& in) {
  // The circuit has one part, the tap as a resistance, and two target values. With power 100 and 8
  // speakers the targets are 12.5 W for each speaker and 100 W in total.
  const SpeakerLine s = SpeakerLineFrom(in);
  return DesignedCircuit{
      {{"tap", PartKind::DesignedResistor,
        SpeakerTap(s.line, s.power, s.speakers, TapMarking::Impedance)}},
      {{"speaker-watts", "W", s.power / s.speakers}, {"total-watts", "W", s.power}},
      [s](std::span<const double> p) {
        // Works back from the value really chosen for the tap, p[0], so the watts differ from the
        // target when that value does. The line is captured by copy because the function is called
        // after SpeakerTapCircuit has returned.
        const double each = SpeakerWattsAtTap(s.line, p[0]);
        // In the order of the targets above: one speaker, then the total. If each speaker draws 13
        // W, 8 of them draw 104 W.
        return std::vector{each, each * s.speakers};
      }};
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

enum class CoaxIn { inner, outer, dielectric };
enum class CoaxOut { impedance };

// The dielectric can be given as a name from kDielectricNames or as a number; a name stands for
// its constant, so Coax works with a number in both cases.
constexpr auto kCoaxParameters = Parameters<CoaxIn>({
    {CoaxIn::inner, {"inner", "", "the outside diameter of the inner conductor, in any unit"}},
    {CoaxIn::outer, {"outer", "", "the inside diameter of the outer conductor, in the same unit"}},
    {CoaxIn::dielectric,
     {"dielectric", "",
      "polyethylene, polystyrene, teflon, air, silicone-rubber, butyl-rubber, neoprene, or the "
      "dielectric constant",
      false, kDielectricNames}},
});
constexpr auto kCoaxResults =
    ResultsOf<CoaxOut>({{CoaxOut::impedance, {"impedance", "ohm", "ohm"}}});

Results<CoaxOut> Coax(const Given<CoaxIn>& in) {
  const double inner = in.Get(CoaxIn::inner);
  const double outer = in.Get(CoaxIn::outer);
  // The diameters are tested as a pair, since the limit is on one against the other. Only their
  // ratio matters to the impedance, so the unit drops out: 1 and 3.5 give the same as 10 and 35.
  if (!CoaxDiametersAccepted(inner, outer)) Refuse("inner must not be larger than outer");
  return {{CoaxOut::impedance, CoaxImpedance(inner, outer, in.Get(CoaxIn::dielectric)),
           kCoaxImpedanceMask}};
}

// Coils.

enum class CoilInductanceIn { radius, length, turns };
enum class CoilInductanceOut { inductance };

constexpr auto kCoilInductanceParameters = Parameters<CoilInductanceIn>({
    {CoilInductanceIn::radius, {"radius", "in", "the coil's radius in inches"}},
    {CoilInductanceIn::length, {"length", "in", "the coil's length in inches"}},
    {CoilInductanceIn::turns, {"turns", "", "the number of turns"}},
});
// The calculation answers in microhenries, and kMicro relates that to the unit H: an answer of 10
// stands for 0.00001 H.
constexpr auto kCoilInductanceResults = ResultsOf<CoilInductanceOut>(
    {{CoilInductanceOut::inductance, {"inductance", "H", "uH", kMicro}}});

// Radius and length go in as inches, with no conversion on the way.
Results<CoilInductanceOut> CoilInductance(const Given<CoilInductanceIn>& in) {
  using In = CoilInductanceIn;
  return {{CoilInductanceOut::inductance,
           CoilInductanceOf(in.Get(In::radius), in.Get(In::length), in.Get(In::turns)),
           kCoilInductanceMask}};
}

enum class CoilTurnsIn { inductance, radius, length };
enum class CoilTurnsOut { turns };

constexpr auto kCoilTurnsParameters = Parameters<CoilTurnsIn>({
    {CoilTurnsIn::inductance, {"inductance", "H", "the inductance wanted"}},
    {CoilTurnsIn::radius, {"radius", "in", "the coil's radius in inches"}},
    {CoilTurnsIn::length, {"length", "in", "the coil's length in inches"}},
});
constexpr auto kCoilTurnsResults =
    ResultsOf<CoilTurnsOut>({{CoilTurnsOut::turns, {"turns", "", ""}}});

// The reverse of CoilInductance: the inductance is an entry here and the turns are the answer.
Results<CoilTurnsOut> CoilTurns(const Given<CoilTurnsIn>& in) {
  using In = CoilTurnsIn;
  // Asking for the inductance in kMicro converts it from henries to microhenries: 0.00001 H
  // reaches the formula as 10. Radius and length stay in inches.
  return {{CoilTurnsOut::turns,
           CoilTurnsFor(in.Get(In::inductance, kMicro), in.Get(In::radius), in.Get(In::length)),
           kCoilTurnsMask}};
}

constexpr CalculatorMenu kElectronics = CalculatorMenu::Electronics;

// In menu order, M to P. Only the impedance tap has a circuit, because its answer is a resistance
// that can be replaced by a series value; the wattage tap is an answer in watts.
const auto kLineAndCoilCalculators = std::to_array<Calculator>({
    Declare<SpeakerTapFor<TapMarking::Watts>>(
        "speaker-tap-watts", "Constant-voltage loudspeaker line: the wattage tap", kElectronics,
        'M', kSpeakerParameters, kWattsTapResults),
    WithCircuit<SpeakerTapCircuit>(Declare<SpeakerTapFor<TapMarking::Impedance>>(
        "speaker-tap-ohms", "Constant-voltage loudspeaker line: the impedance tap", kElectronics,
        'M', kSpeakerParameters, kImpedanceTapResults)),
    Declare<Coax>("coax", "Characteristic impedance of a coaxial cable", kElectronics, 'N',
                  kCoaxParameters, kCoaxResults),
    Declare<CoilInductance>("coil-inductance", "Inductance of a single-layer air-core coil",
                            kElectronics, 'O', kCoilInductanceParameters, kCoilInductanceResults),
    Declare<CoilTurns>("coil-turns", "Turns of a single-layer air-core coil for an inductance",
                       kElectronics, 'P', kCoilTurnsParameters, kCoilTurnsResults),
});

}  // namespace

// The span points into the array above, which lasts as long as the program, so a caller can keep
// it.
std::span<const Calculator> LineAndCoilCalculators() { return kLineAndCoilCalculators; }

}  // namespace vlx
