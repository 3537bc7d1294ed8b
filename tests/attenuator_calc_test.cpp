/*
 * Runs DesignPad on tables of impedances and losses and checks both outcomes: a design whose three
 * arms equal the expected values, or an empty result where the pad can't be built. ArmsOf flattens
 * a design into one array, so T, H, PI and O rows share a single comparison. The last test pins
 * the boundary between the outcomes, where a slightly negative arm still rounds to zero.
 */
#include "electronics/attenuator_calc.h"

#include <gtest/gtest.h>

#include <array>

namespace vlx {
namespace {

struct Designed {
  PadType type;
  // Input impedance, output impedance and loss in decibels, in that order.
  PadEntries entries;
  std::array<float, 3> arms;  // T/H: in, out, shunt; PI/O: shunt in, series, shunt out
};

// The order must match Designed::arms, since the arrays are compared position by position.
std::array<float, 3> ArmsOf(PadType type, const PadDesign& d) {
  if (type == PadType::Tee || type == PadType::H) return {d.series_in, d.series_out, d.shunt_arm};
  return {d.shunt_in, d.series_arm, d.shunt_out};
}

TEST(PadDesign, WorkedExamplesGiveTheirArmsInTenthsOfAnOhm) {
  // A balanced pad halves the series arms and keeps the shunts: the T's 490.9 becomes 245.5 in the
  // H, the PI's 2970 becomes 1485 in the O.
  const Designed cases[] = {
      {PadType::Tee, {600, 600, 20}, {490.9f, 490.9f, 121.2f}},
      {PadType::H, {600, 600, 20}, {245.5f, 245.5f, 121.2f}},
      {PadType::Pi, {600, 600, 20}, {733.3f, 2970.0f, 733.3f}},
      {PadType::O, {600, 600, 20}, {733.3f, 1485.0f, 733.3f}},
      {PadType::Tee, {600, 150, 20}, {551.5f, 92.4f, 60.6f}},
      // Between unequal impedances each shunt has its own factor.
      {PadType::Pi, {600, 150, 20}, {973.8f, 1485.0f, 163.2f}},
      {PadType::Pi, {150, 600, 20}, {163.2f, 1485.0f, 973.8f}},
      {PadType::O, {600, 150, 20}, {973.8f, 742.5f, 163.2f}},
      {PadType::O, {150, 600, 20}, {163.2f, 742.5f, 973.8f}},
      {PadType::Tee, {600, 600, 150}, {600.0f, 600.0f, 0.0f}},  // far above 100 dB
  };
  for (const Designed& c : cases) {
    const auto design = DesignPad(c.type, c.entries);
    // Stops before the dereference below, since an empty optional has no arms to read.
    ASSERT_TRUE(design.has_value())
        << static_cast<int>(c.type) << " at " << c.entries.attenuation_db;
    EXPECT_EQ(ArmsOf(c.type, *design), c.arms)
        << static_cast<int>(c.type) << " at " << c.entries.attenuation_db;
  }
}

TEST(PadDesign, UnbuildableDesignsAskForMoreAttenuation) {
  struct Refused {
    PadType type;
    PadEntries entries;
    const char* why;
  };
  // Two negative impedances get their own row because their product and quotient are positive. At
  // 800 dB the voltage ratio is 10^40, past a float's 3.4e38; at 4000 dB the power ratio is
  // 10^400, past a double's 1.8e308.
  const Refused cases[] = {
      {PadType::Tee, {600, 150, 5}, "output series arm below zero"},
      {PadType::Tee, {600, 150, 10}, "output series arm below zero"},
      {PadType::H, {600, 150, 10}, "split arms keep their sign"},
      {PadType::Tee, {600, 150, 11.4}, "output series arm -0.7 after rounding"},
      {PadType::Pi, {150, 600, 1}, "shunt factor below zero"},
      {PadType::Pi, {600, 150, 5}, "below the least loss of 11.44 dB for 4:1"},
      {PadType::O, {600, 150, 5}, "below the least loss of 11.44 dB for 4:1"},
      {PadType::Pi, {150, 600, 11.3}, "below the least loss, from the other side"},
      {PadType::Tee, {600, 600, 0}, "no loss: K - 1 is zero"},
      {PadType::O, {600, 600, 0}, "no loss: K - 1 is zero"},
      {PadType::Tee, {600, 600, -3}, "a gain"},
      {PadType::Tee, {600, 600, -0.0001}, "a tiny gain whose series arms round to 0"},
      {PadType::Pi, {600, 600, -3}, "a gain"},
      {PadType::Tee, {600, 0, 20}, "output impedance 0"},
      {PadType::Pi, {0, 600, 20}, "input impedance 0"},
      {PadType::Pi, {-600, 150, 20}, "negative product and quotient"},
      {PadType::H, {600, -150, 20}, "negative product and quotient"},
      {PadType::O, {-600, -150, 2}, "negative impedances"},
      {PadType::Pi, {600, 600, 800}, "series arm beyond single precision"},
      {PadType::Tee, {600, 600, 4000}, "power ratio beyond double precision"},
      {PadType::Tee, {3e38f, 3e38f, 20}, "product of impedances beyond single precision"},
  };
  for (const Refused& c : cases) {
    EXPECT_FALSE(DesignPad(c.type, c.entries).has_value()) << c.why;
  }
}

TEST(PadDesign, AnArmJustBelowZeroRoundsToZeroAndIsBuilt) {
  // The output series arm comes out at -0.039 ohms here.
  const auto design = DesignPad(PadType::Tee, {600, 150, 11.4367});
  ASSERT_TRUE(design.has_value());
  // Also accepts -0.0f, which compares equal. At 11.4 dB the same arm rounds to -0.7 and is
  // refused above, so its sign counts only after rounding.
  EXPECT_EQ(design->series_out, 0.0f);
}

}  // namespace
}  // namespace vlx
