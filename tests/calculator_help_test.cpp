// Every calculator's help carries an example that runs: the example's
// answer is printed in the help, so a refused one would show nothing.
#include "commands/calculator_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/calc_command.h"
#include "commands/calculators.h"

namespace vlx {
namespace {

TEST(CalculatorHelp, EveryCalculatorHasAnExampleThatGivesAnAnswer) {
  for (const Calculator& calculator : AllCalculators()) {
    std::vector<std::string> args = ExampleArguments(calculator);
    ASSERT_FALSE(args.empty()) << calculator.name << " has no example";
    args.insert(args.begin(), std::string(calculator.name));
    const CommandResult result = RunCalcCommand(args);
    EXPECT_EQ(result.status, 0) << calculator.name << ": " << result.error;
    EXPECT_FALSE(result.out.empty()) << calculator.name;
  }
}

}  // namespace
}  // namespace vlx
