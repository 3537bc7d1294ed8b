// The screens and `voltarix calc` must agree: one case types the entries
// into the real program headless and runs the same calculation from the
// shell, then compares every result's text as the screen shows it with
// the "shown" strings of the JSON answer, and every SI result with the
// number its shown text stands for. A refusal on the screen (which always
// beeps) must be status 2 from the shell, with nothing on stdout; an
// answer is status 0, or 1 where it warns of a part no part can be.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"
#include "program_runner.h"

namespace vlx::testing {

// Where the screen shows one result: the first column of its numeric field
// (after any label), and a text that follows the value on that row.
struct ShownPlace {
  std::string result;
  int row;
  int column;
  std::string after = "";
};

struct ConsistencyCase {
  std::string name;  // the case's name in the test list
  std::string keys;  // from the ELECTRONICS MENU (<Esc> first for the other), up to the result
  std::string calc;  // the arguments after "voltarix calc"
  std::vector<ShownPlace> shown;  // every result; none where the screen refuses the entry

  // "Name: calc ARGS", with " (refused)" for a refusal: the calculator
  // declaration test reads which calculators the cases cover from this.
  friend void PrintTo(const ConsistencyCase& c, std::ostream* os) {
    *os << c.name << ": calc " << c.calc << (c.shown.empty() ? " (refused)" : "");
  }
};

inline std::string CaseName(const ::testing::TestParamInfo<ConsistencyCase>& info) {
  return info.param.name;
}

// The value the screen shows at a place: from the field's first column up
// to the text after it (or the row's end), without blanks around it.
inline std::string ShownOnScreen(const Screen& screen, const ShownPlace& place) {
  std::string text = screen.Text(place.row, place.column, 81 - place.column);
  if (!place.after.empty()) text = text.substr(0, text.find(place.after));
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The SI unit of every calculator's results, from calc --list --json.
inline const std::map<std::pair<std::string, std::string>, std::string>& SiUnits() {
  static const auto units = [] {
    std::map<std::pair<std::string, std::string>, std::string> found;
    const ScratchFolder folder;
    const auto list = nlohmann::json::parse(RunProgram(folder, "calc --list --json").text);
    for (const auto& calculator : list) {
      for (const auto& result : calculator["results"]) {
        found[{calculator["name"], result["name"]}] = result["unit"];
      }
    }
    return found;
  }();
  return units;
}

// What one of the unit's multiples is in the SI unit: "kohm" over "ohm" is 1000.
inline double PrefixFactor(const std::string& shown_unit, const std::string& si_unit) {
  const std::map<std::string, double> kPrefixes = {
      {"", 1},     {"k", 1e3},        {"M", 1e6},  {"G", 1e9},   {"T", 1e12},  {"m", 1e-3},
      {"u", 1e-6}, {"\u00B5", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15}};
  if (!shown_unit.ends_with(si_unit)) return std::nan("");
  const auto prefix = kPrefixes.find(shown_unit.substr(0, shown_unit.size() - si_unit.size()));
  return prefix == kPrefixes.end() ? std::nan("") : prefix->second;
}

// Each number in results is its shown text in SI units, to within half a
// unit of the shown text's last digit; a result in words is its text, and
// null stands for "undefined" or a message in the result's place.
inline void ExpectSiResultsAreTheShownValues(const std::string& calculator,
                                             const nlohmann::json& answer) {
  for (const auto& [name, value] : answer["results"].items()) {
    const std::string shown = answer["shown"][name];
    if (value.is_string()) {
      EXPECT_EQ(value.get<std::string>(), shown) << name;
      continue;
    }
    // Without thousands separators and the "%" that marks a number wider than its mask.
    std::string digits;
    for (const char ch : shown) {
      if (ch != ',' && ch != ' ' && !(ch == '%' && digits.empty())) digits += ch;
    }
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    const bool is_number = !digits.empty() && *end == '\0';
    if (value.is_null()) {
      // "undefined", or a message in words in the result's place.
      EXPECT_FALSE(is_number) << name << " shown " << shown;
      continue;
    }
    ASSERT_TRUE(is_number) << name << ": the shown text '" << shown << "' is no number";
    const std::size_t point = digits.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
    const double factor =
        PrefixFactor(answer["units"].value(name, "(none)"), SiUnits().at({calculator, name}));
    const double half_digit = 0.5 * std::pow(10.0, -decimals) * factor;
    const double rounding = half_digit * (1 + 1e-9) + 1e-12 * std::fabs(number * factor);
    EXPECT_NEAR(value.get<double>(), number * factor, rounding)
        << name << " shown " << shown << " " << answer["units"].value(name, "(none)");
  }
}

inline void ExpectScreenAndCalcAgree(const ConsistencyCase& c) {
  const Screen screen(c.keys);
  const ScratchFolder folder;
  const ProgramOutput calc = RunProgram(folder, "calc " + c.calc + " --json 2>/dev/null");
  if (c.shown.empty()) {
    EXPECT_GT(screen.Beeps(), 0) << "the screen took the entry";
    EXPECT_EQ(calc.status, 2);
    EXPECT_EQ(calc.text, "");
    // The status must come from the screen's rule, not from a slip in the case's parameters.
    const std::string message = RunProgram(folder, "calc " + c.calc + " 2>&1 >/dev/null").text;
    for (const char* slip : {"unknown parameter", "missing parameter", "given twice",
                             "not PARAM=VALUE", "not a number", "unit"}) {
      EXPECT_EQ(message.find(slip), std::string::npos) << message;
    }
    return;
  }
  EXPECT_EQ(screen.Beeps(), 0) << "the screen refused the entry";
  ASSERT_TRUE(calc.status == 0 || calc.status == 1) << calc.status << calc.text;
  const nlohmann::json answer = nlohmann::json::parse(calc.text);
  EXPECT_EQ(calc.status, answer["warnings"].empty() ? 0 : 1) << answer["warnings"].dump();
  ExpectSiResultsAreTheShownValues(c.calc.substr(0, c.calc.find(' ')), answer);
  EXPECT_EQ(answer["shown"].size(), c.shown.size()) << answer["shown"].dump();
  for (const ShownPlace& place : c.shown) {
    EXPECT_EQ(answer["shown"].value(place.result, "(none)"), ShownOnScreen(screen, place))
        << place.result << " on row " << place.row;
  }
}

}  // namespace vlx::testing
