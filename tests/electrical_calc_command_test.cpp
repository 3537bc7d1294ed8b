// `voltarix calc` for the electrical menu's calculators: what the answers
// hold beyond the shown texts, the refusals in words, and the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/calc_command.h"

namespace vlx {
namespace {

// Takes the arguments by value, so adding --json leaves the caller's list alone. Empty output is
// parsed as null, because parsing an empty text would throw and hide the command's own error
// message.
nlohmann::json JsonAnswer(std::vector<std::string> args) {
  args.push_back("--json");
  const CommandResult result = RunCalcCommand(args);
  EXPECT_EQ(result.status, 0) << result.error;
  return nlohmann::json::parse(result.out.empty() ? "null" : result.out);
}

// A size is words, not a number; above a group's largest rating there is none.
TEST(ElectricalCalcCommand, ConductorSizesAreTextsOrNull) {
  // 600 amps is within the thw group but above the tw group's maximum of 560, so one result is a
  // text and the other null, with the reason given only among the shown texts.
  const nlohmann::json answer = JsonAnswer({"conductor-size", "amps=600"});
  EXPECT_EQ(answer["results"]["thw-size"], "1500");
  EXPECT_TRUE(answer["results"]["tw-size"].is_null());
  EXPECT_EQ(answer["shown"]["tw-size"], "560 Amps is Maximum in table");
  EXPECT_EQ(RunCalcCommand({"conductor-size", "amps=170"}).out, "thw-size: 00\ntw-size: 0000\n");
}

struct SiCase {
  std::vector<std::string> args;
  const char* result;
  // The expected number in the base unit, whatever the result's name says: "kilowatts" for 120 V
  // and 10 A is 1200, in watts.
  double in_si;
};

// Results in SI units whatever unit the screen shows them in.
TEST(ElectricalCalcCommand, ResultsAreInSiUnits) {
  // The power factor and the slip stay percentages. 10 A through 10 ohms is 1000 W out of 1200 VA,
  // or 83.33, and a slip of 50 in 1800 is 2.78. The three-phase factor is 1.732 as written; the
  // square root of 3 in full would miss the tolerance.
  const SiCase cases[] = {
      {{"watts-1phase", "volts=120", "amps=10", "pf=1"}, "kilowatts", 1200},
      {{"watts-3phase", "volts=120", "amps=10", "pf=1"}, "watts", 120 * 10 * 1.732},
      {{"true-power", "volts=120", "amps=10", "resistance=10"}, "power-factor", 100000.0 / 1200},
      {{"rpm", "poles=4", "frequency=60"}, "rpm", 1800},
      {{"slip", "sync-rpm=1800", "full-load-rpm=1750"}, "slip", 100.0 * 50 / 1800},
  };
  for (const SiCase& c : cases) {
    // The tolerance is relative to the expected value, so a case needs an expected value above
    // zero.
    EXPECT_NEAR(JsonAnswer(c.args)["results"][c.result].get<double>(), c.in_si, 1e-9 * c.in_si)
        << c.args.front() << " " << c.result;
  }
}

struct RefusalCase {
  std::vector<std::string> args;
  const char* error;
};

// Each refusal names the parameter and the screen's own condition.
TEST(ElectricalCalcCommand, RefusalsNameTheParameterAndTheRule) {
  // Several cases lie just past a limit, such as pf=1.01 against 1 or a full-load speed of 1801
  // against 1800. The messages lack the program's name because the command is called directly
  // here; the program puts "voltarix: " in front.
  const RefusalCase cases[] = {
      {{"true-power", "volts=120", "amps=10", "pf=0.8", "resistance=10"},
       "calc true-power: give either pf or resistance, not both"},
      {{"true-power", "volts=120", "amps=10"},
       "calc true-power: pf must be at least 0.1, or else resistance above 0"},
      {{"watts-1phase", "volts=120", "amps=10", "pf=1.01"},
       "calc watts-1phase: pf must be from 0.1 to 1"},
      {{"amps-3phase", "hp=0", "volts=230", "pf=1", "efficiency=1"},
       "calc amps-3phase: hp must be above 0"},
      {{"pump-hp", "gpm=1", "head=1", "gravity=1", "efficiency=0.05"},
       "calc pump-hp: efficiency must be from 0.1 to 1"},
      {{"rpm", "poles=0.5", "frequency=60"}, "calc rpm: poles must be at least 1"},
      {{"poles", "frequency=60", "sync-rpm=0"}, "calc poles: sync-rpm must be above 0"},
      {{"slip", "sync-rpm=1800", "full-load-rpm=1801"},
       "calc slip: full-load-rpm must be above 0 and at most sync-rpm"},
      {{"full-load-rpm", "sync-rpm=1800", "slip=101"},
       "calc full-load-rpm: slip must be from 1 to 100 percent"},
      {{"conductor-size", "amps=-5"}, "calc conductor-size: amps must be above 0"},
  };
  for (const RefusalCase& c : cases) {
    const CommandResult result = RunCalcCommand(c.args);
    EXPECT_EQ(result.status, 2) << c.error;
    EXPECT_EQ(result.error, c.error);
    // A refused request must leave nothing on the normal output, not even a partial answer.
    EXPECT_EQ(result.out, "") << c.error;
  }
}

TEST(ElectricalCalcCommand, ListGivesEachItsMenuItem) {
  const CommandResult listed = RunCalcCommand({"--list", "--json"});
  ASSERT_EQ(listed.status, 0);
  const nlohmann::json list = nlohmann::json::parse(listed.out);
  // Several calculators can share one menu item, as the two for watts share C, so the item alone
  // does not identify a calculator.
  const std::pair<const char*, const char*> items[] = {
      {"temperature-electrical", "A"},
      {"true-power", "B"},  {"watts-1phase", "C"}, {"watts-3phase", "C"},  {"amps-1phase", "D"},
      {"amps-3phase", "D"}, {"pump-hp", "E"},      {"rpm", "F"},           {"frequency", "F"},
      {"poles", "F"},       {"slip", "F"},         {"full-load-rpm", "F"}, {"conductor-size", "G"},
  };
  for (const auto& [name, item] : items) {
    // Looked up by name, so the order of the list does not matter.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const nlohmann::json& c) { return c["name"] == name; });
    // Asserted, not just expected, because the lines below dereference the iterator.
    ASSERT_NE(found, list.end()) << name;
    EXPECT_EQ((*found)["menu"], "electrical") << name;
    EXPECT_EQ((*found)["item"], item) << name;
  }
}

}  // namespace
}  // namespace vlx
