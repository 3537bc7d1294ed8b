// The temperature calculation on its own, without a screen.
#include "electronics/temperature_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(TemperatureFormulas, ConvertBothWays) {
  EXPECT_DOUBLE_EQ(CelsiusFromFahrenheit(212), 100);
  EXPECT_DOUBLE_EQ(CelsiusFromFahrenheit(-40), -40);
  EXPECT_DOUBLE_EQ(FahrenheitFromCelsius(100), 212);
  EXPECT_DOUBLE_EQ(FahrenheitFromCelsius(-40), -40);
  EXPECT_NEAR(FahrenheitFromCelsius(37), 98.6, 1e-12);
}

}  // namespace
}  // namespace vlx
