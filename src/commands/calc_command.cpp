#include "commands/calc_command.h"

#include <optional>
#include <string_view>
#include <variant>

#include "commands/calc_answer.h"
#include "commands/calc_output.h"
#include "commands/calculator_arguments.h"
#include "commands/calculators.h"
#include "commands/command_options.h"

namespace vlx {
namespace {

// The options calc takes; each is one entry here and is read below.
constexpr OptionSpec kCalcOptions[] = {
    {"help", false, 'h'},
    {"json"},
    {"list"},
};

struct CalcRequest {
  bool help = false;
  bool json = false;
  bool list = false;
  std::optional<std::string> name;
  std::vector<std::string> assignments;  // PARAM=VALUE, in the order given
};

constexpr std::string_view kListHint = " (voltarix calc --list shows them)";

std::variant<CalcRequest, std::string> ReadRequest(const std::vector<std::string>& args) {
  auto read = ReadOptions(kCalcOptions, args);
  if (auto* problem = std::get_if<std::string>(&read)) return "calc: " + *problem;
  const GivenOptions& options = std::get<GivenOptions>(read);
  CalcRequest request;
  request.help = options.Has("help");
  request.json = options.Has("json");
  request.list = options.Has("list");
  if (!options.operands.empty()) {
    request.name = options.operands.front();
    request.assignments.assign(options.operands.begin() + 1, options.operands.end());
  }
  if (request.help) return request;
  if (request.list && request.name) return "calc: --list takes no calculator name";
  if (!request.list && !request.name) {
    return "calc: a calculator name is needed" + std::string(kListHint);
  }
  return request;
}

CommandResult Calculate(const CalcRequest& request) {
  const Calculator* calculator = FindCalculator(*request.name);
  if (!calculator) {
    return CommandResult::Failure("calc: unknown calculator '" + *request.name + "'" +
                                  std::string(kListHint));
  }
  const std::string lead = "calc " + std::string(calculator->name) + ": ";
  Inputs inputs(calculator->parameters);
  if (const auto error = ReadCalculatorArguments(*calculator, request.assignments, inputs)) {
    return CommandResult::Failure(lead + *error);
  }
  try {
    const std::vector<Computed> computed = calculator->calculate(inputs);
    const CalcAnswer answer = Answer(*calculator, inputs, computed);
    return {0, request.json ? AnswerJson(answer) : AnswerText(answer), {}};
  } catch (const Refusal& refusal) {
    return CommandResult::Failure(lead + refusal.message);
  }
}

}  // namespace

CommandResult RunCalcCommand(const std::vector<std::string>& args) {
  auto request = ReadRequest(args);
  if (auto* error = std::get_if<std::string>(&request)) return CommandResult::UsageError(*error);
  const CalcRequest& calc = std::get<CalcRequest>(request);
  if (calc.help) return CommandResult::Help();
  if (calc.list) {
    return {0, calc.json ? ListJson(AllCalculators()) : ListText(AllCalculators()), {}};
  }
  return Calculate(calc);
}

}  // namespace vlx
