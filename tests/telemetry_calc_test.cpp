// The telemetry calculation on its own, without a screen.
#include "electronics/telemetry_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

// Rows are traced as bottom + reading / 100 * span: Seconds3To12 at 50 gives 3 + 0.5 * 9 = 7.5.
// The range matters in the Millivolts rows, where it is the top of the signal: 0.05 * 50 / 100 =
// 0.025.
TEST(TelemetryFormulas, SignalFromAReadingAndReadingFromASignal) {
  struct Case {
    TelemetryKind kind;
    double range;
    double reading;
    double signal;
  };
  // Maximum scale 100 throughout.
  const Case cases[] = {
      {TelemetryKind::Seconds3To12, 0, 50, 7.5},    {TelemetryKind::Seconds3To12, 0, 100, 12},
      {TelemetryKind::Seconds3To12, 0, 0, 3},       {TelemetryKind::Seconds0To13, 0, 25, 3.3325},
      {TelemetryKind::Milliamps4To20, 0, 50, 12},   {TelemetryKind::Milliamps4To20, 0, 0, 4},
      {TelemetryKind::Milliamps4To20, 0, 100, 20},  {TelemetryKind::Volts1To5, 0, 25, 2},
      {TelemetryKind::Millivolts, 0.05, 50, 0.025}, {TelemetryKind::Millivolts, 0.05, 100, 0.05},
      {TelemetryKind::Millivolts, 0.1, 50, 0.05},   {TelemetryKind::Millivolts, 0.2, 25, 0.05},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SignalFromReading(c.kind, 100, c.reading, c.range), c.signal, 1e-12)
        << static_cast<int>(c.kind) << " reading " << c.reading;
    // The same row is run backwards, so the two formulas must stay exact inverses within 1e-12.
    EXPECT_NEAR(ReadingFromSignal(c.kind, 100, c.signal, c.range), c.reading, 1e-12)
        << static_cast<int>(c.kind) << " signal " << c.signal;
  }
  // Below the bottom of the signal the reading goes negative.
  EXPECT_NEAR(ReadingFromSignal(TelemetryKind::Milliamps4To20, 100, 2, 0), -12.5, 1e-12);
  // A maximum scale of zero must come out as a non-finite signal rather than a number; the screen
  // shows "undefined" for that case.
  EXPECT_FALSE(std::isfinite(SignalFromReading(TelemetryKind::Volts1To5, 0, 5, 0)));
}

// Zero sits on the unknown side of the boundary.
TEST(TelemetryEntryRules, OnlyAValueAboveZeroCountsAsGiven) {
  EXPECT_TRUE(TelemetryValueKnown(0.001));
  EXPECT_FALSE(TelemetryValueKnown(0));
  EXPECT_FALSE(TelemetryValueKnown(-4));
}

}  // namespace
}  // namespace vlx
