// The temperature conversion on its own, through each menu's masks: the
// electrical screen's separator takes a place of the field.
#include "electronics/temperature_calc.h"

#include <gtest/gtest.h>

#include "numbers/number_format.h"

namespace vlx {
namespace {

// At -40 the two scales meet, which checks the offset of 32 together with the factor. 98.6 has no
// exact binary form, so that line allows a small difference.
TEST(TemperatureFormulas, ConvertBothWays) {
  EXPECT_DOUBLE_EQ(CelsiusFromFahrenheit(212), 100);
  EXPECT_DOUBLE_EQ(CelsiusFromFahrenheit(-40), -40);
  EXPECT_DOUBLE_EQ(FahrenheitFromCelsius(100), 212);
  EXPECT_DOUBLE_EQ(FahrenheitFromCelsius(-40), -40);
  EXPECT_NEAR(FahrenheitFromCelsius(37), 98.6, 1e-12);
}

// The typed value is in the scale being converted from; to_celsius picks both the formula and the
// mask.
struct MaskCase {
  bool to_celsius;
  double typed;
  const char* electronics;  // the result line of each screen
  const char* electrical;
};

// The electronics field has seven places and the electrical one eight. -1000 C becomes -1768 F,
// which needs eight as -1768.00 and nine as -1,768.00, so it overflows both; -868.00 fits both.
TEST(TemperatureCalc, BothScreensMasks) {
  const MaskCase cases[] = {
      {true, 212, "Centigrade temperature=  100.00", "Centigrade temperature=   100.00"},
      {true, 0, "Centigrade temperature=  -17.78", "Centigrade temperature=   -17.78"},
      {true, 2000, "Centigrade temperature= 1093.33", "Centigrade temperature= 1,093.33"},
      {true, 20000, "Centigrade temperature= %11093.33333333333 ",
       "Centigrade temperature= %11093.33333333333 "},
      {false, 1000, "Temperature= 1832.00", "Temperature= 1,832.00"},
      {false, -40, "Temperature=  -40.00", "Temperature=   -40.00"},
      {false, -500, "Temperature= -868.00", "Temperature=  -868.00"},
      {false, -1000, "Temperature= %-1768 ", "Temperature= %-1768 "},
  };
  for (const MaskCase& c : cases) {
    const double converted = c.to_celsius ? CelsiusFromFahrenheit(c.typed)
                                          : FahrenheitFromCelsius(c.typed);
    // Picks the mask for the direction, so one converted number can be put through both screens'
    // pairs.
    const auto mask = [&c](const TemperatureMasks& masks) {
      return c.to_celsius ? masks.celsius : masks.fahrenheit;
    };
    // The expected text includes the label, so the mask carries its wording as well as the number
    // field.
    EXPECT_EQ(FormatWithMask(mask(kElectronicsTemperatureMasks), converted), c.electronics);
    EXPECT_EQ(FormatWithMask(mask(kElectricalTemperatureMasks), converted), c.electrical);
  }
}

}  // namespace
}  // namespace vlx
