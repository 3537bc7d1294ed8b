// The screens and `voltarix calc` must agree: one case types the entries
// into the real program headless and runs the same calculation from the
// shell, then compares every result's text as the screen shows it with
// the "shown" strings of the JSON answer. A refusal on the screen (which
// always beeps) must be status 2 from the shell, with nothing on stdout.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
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
  ASSERT_EQ(calc.status, 0) << calc.text;
  const nlohmann::json answer = nlohmann::json::parse(calc.text);
  EXPECT_EQ(answer["shown"].size(), c.shown.size()) << answer["shown"].dump();
  for (const ShownPlace& place : c.shown) {
    EXPECT_EQ(answer["shown"].value(place.result, "(none)"), ShownOnScreen(screen, place))
        << place.result << " on row " << place.row;
  }
}

}  // namespace vlx::testing
