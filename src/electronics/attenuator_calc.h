// Resistive attenuator pads between a source and a load impedance: the
// image-matched T and PI networks and their balanced forms H and O.
// Impedances and arms are kept in single precision, in ohms.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vlx {

enum class PadType { Tee = 1, H = 2, Pi = 3, O = 4 };

// The masks the resistor values are written with: every arm but the series
// arm of the PI and O pads, which have their own widths.
inline constexpr std::string_view kPadArmMask = "#######.##";
inline constexpr std::string_view kPiSeriesArmMask = "#########.##";
inline constexpr std::string_view kOSeriesArmMask = "########.##";

struct PadEntries {
  float input_ohms = 0;
  float output_ohms = 0;
  double attenuation_db = 0;
};

// The arms, each rounded half up to tenths of an ohm. T and H pads use the
// first three, PI and O pads the last three; the H and O values are those
// of one line (each balanced series arm is split between both lines).
struct PadDesign {
  float series_in = 0;
  float series_out = 0;
  float shunt_arm = 0;
  float shunt_in = 0;
  float series_arm = 0;
  float shunt_out = 0;
};

// The pad for the entries, or nothing when it would need a negative arm
// (more attenuation is required). A loss of 0 dB or less, an impedance of
// 0 or less, and arms beyond the single-precision range give nothing too.
std::optional<PadDesign> DesignPad(PadType type, const PadEntries& entries);

// A pad as built, in ohms: for T and H the input-side series arm, the
// output-side series arm and the shunt; for PI and O the input-side shunt,
// the series arm and the output-side shunt. A balanced pad's series arms
// are those of one line, the same in the other.
struct BuiltPad {
  PadType type;
  std::array<double, 3> arms;
};

// What a pad does between a source and a load impedance.
struct PadBehaviour {
  double loss_db;      // the power into the pad's input over the power into the load
  double input_ohms;   // the impedance at the input, the output loaded by the load
  double output_ohms;  // the impedance at the output, the input loaded by the source
};

PadBehaviour PadBetween(const BuiltPad& pad, double source_ohms, double load_ohms);

}  // namespace vlx
