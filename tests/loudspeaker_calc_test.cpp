// The loudspeaker calculation on its own, without a screen.
#include "electronics/loudspeaker_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(LoudspeakerTap, WattsShareOrImpedanceOfTheShare) {
  EXPECT_DOUBLE_EQ(SpeakerTap(70, 100, 10, TapMarking::Watts), 10);
  EXPECT_DOUBLE_EQ(SpeakerTap(70, 100, 10, TapMarking::Impedance), 490);
  EXPECT_DOUBLE_EQ(SpeakerTap(25, 60, 4, TapMarking::Impedance), 625.0 / 15);
}

}  // namespace
}  // namespace vlx
