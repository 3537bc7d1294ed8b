// Numbers are read and written with "." as the point whatever locale the
// process runs under: a locale with a decimal comma changes nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "made_locale.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"
#include "scoped_variable.h"

namespace vlx {
namespace {

// Runs the test body under a German numeric locale, then puts the C one back.
class DecimalCommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    if (!locale_.made()) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 (locales package missing)";
    ScopedVariable path("LOCPATH", locale_.folder().c_str());
    ASSERT_NE(std::setlocale(LC_NUMERIC, locale_.name().c_str()), nullptr);
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

  MadeLocale locale_{"de_DE", "UTF-8"};
};

TEST_F(DecimalCommaLocale, ReadsThePointAndStopsAtAComma) {
  EXPECT_EQ(ParseNumber("2.5"), 2.5);
  EXPECT_EQ(ParseNumber("-1.25E2"), -125);
  EXPECT_EQ(ParseNumber("1,5"), 1);
}

TEST_F(DecimalCommaLocale, WritesThePoint) {
  EXPECT_EQ(FormatPlain(1234.5), " 1234.5 ");
  EXPECT_EQ(FormatPlain(1.5e18), " 1.5E+18 ");
  EXPECT_EQ(FormatWithMask("Amps= ##,###.##", 12345.678), "Amps= 12,345.68");
}

}  // namespace
}  // namespace vlx
