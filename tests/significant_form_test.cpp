// Numbers by their significant digits: the engineering form of results no
// screen shows, and the numbers fitted into a diagram label's room.
#include "numbers/significant_form.h"

#include <gtest/gtest.h>

#include <string>

namespace vlx {
namespace {

struct EngineeringCase {
  double value;
  const char* number;
  const char* prefix;  // in UTF-8
};

TEST(EngineeringForm, KeepsFourSignificantDigitsBetweenOneAndAThousand) {
  const EngineeringCase cases[] = {
      {1.3862943611198906e-6, "1.386", "\u00B5"},
      {4.808983469629878e-05, "48.09", "\u00B5"},
      {480898.347, "480.9", "k"},
      {6.931471805599453e-7, "693.1", "n"},
      {13862.943611198905, "13.86", "k"},
      {1.1, "1.100", ""},
      {999.94, "999.9", ""},
      {1000, "1.000", "k"},
      {-2890, "-2.890", "k"},
      {0, "0.000", ""},
      // 999.96 µ would read 1000.0 µ: it takes the next prefix.
      {999.96e-6, "1.000", "m"},
      // The ends of the prefixes: the number leaves [1, 1000) rather than lose digits.
      {1.1e-15, "1.100", "f"},
      {1.1e-27, "0.001100", "y"},
      {1.1e27, "1100", "Y"},
  };
  for (const EngineeringCase& c : cases) {
    const EngineeringForm form = InEngineeringForm(c.value, true);
    EXPECT_EQ(form.number, c.number) << c.value;
    EXPECT_EQ(form.prefix, c.prefix) << c.value;
  }
}

TEST(EngineeringForm, MicroIsAnAsciiUWithoutUtf8) {
  EXPECT_EQ(InEngineeringForm(1.1e-6, false).prefix, "u");
  EXPECT_EQ(InEngineeringForm(1.1e-3, false).prefix, "m");
}

TEST(FourSignificantDigits, KeepsEveryDigitBeforeThePoint) {
  EXPECT_EQ(FourSignificantDigits(66.666666), "66.67");
  EXPECT_EQ(FourSignificantDigits(13862.94), "13863");
  EXPECT_EQ(FourSignificantDigits(0.05), "0.05000");
}

struct FittedCase {
  double value;
  std::size_t width;
  const char* text;
};

TEST(FittedNumber, PlainWhereItFitsThenENotationThenFewerDecimals) {
  const FittedCase cases[] = {
      {1.1e-6, 11, "0.000001100"},
      {4.808983469629878e-05, 11, "0.00004809"},
      {1.386e-9, 11, "1.386E-09"},
      {4.808983469629878e-05, 7, "4.8E-05"},
      {13862.943611, 11, "13863"},
      {6.8701, 3, "6.9"},
      {66.6667, 7, "66.67"},
      {123456789, 4, "123456789"},
  };
  for (const FittedCase& c : cases) {
    EXPECT_EQ(FittedNumber(c.value, c.width), c.text) << c.value << " in " << c.width;
  }
}

}  // namespace
}  // namespace vlx
