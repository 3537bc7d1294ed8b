// The loudspeaker calculation on its own, without a screen.
#include "electronics/loudspeaker_calc.h"

#include <gtest/gtest.h>

#include "entry_rules.h"

namespace vlx {
namespace {

// A speaker's share is power over count, 100 / 10 = 10 W; the impedance is voltage squared over
// that share, 70 * 70 / 10 = 490 ohms.
TEST(LoudspeakerTap, WattsShareOrImpedanceOfTheShare) {
  EXPECT_DOUBLE_EQ(SpeakerTap(70, 100, 10, TapMarking::Watts), 10);
  EXPECT_DOUBLE_EQ(SpeakerTap(70, 100, 10, TapMarking::Impedance), 490);
  EXPECT_DOUBLE_EQ(SpeakerTap(25, 60, 4, TapMarking::Impedance), 625.0 / 15);
}

TEST(LoudspeakerEntryRules, LineVoltagePowerAndSpeakerCount) {
  // Refused values sit close to accepted ones: 70.7 is refused although 70 passes, and half a
  // speaker is refused although one passes.
  const testing::EntryRule cases[] = {
      {"line 25", LineVoltageAccepted, 25, true},
      {"line 70", LineVoltageAccepted, 70, true},
      {"line 70.7", LineVoltageAccepted, 70.7, false},
      {"line 0", LineVoltageAccepted, 0, false},
      {"power 0.1", AmplifierPowerAccepted, 0.1, true},
      {"power 0", AmplifierPowerAccepted, 0, false},
      {"speakers 1", SpeakerCountAccepted, 1, true},
      {"speakers 0.5", SpeakerCountAccepted, 0.5, false},
  };
  testing::ExpectEntryRules(cases);
}

}  // namespace
}  // namespace vlx
