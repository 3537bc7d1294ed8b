#include "commands/calc_command.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <optional>
#include <string_view>
#include <variant>

#include "commands/calc_answer.h"
#include "commands/calc_output.h"
#include "commands/calculator_arguments.h"
#include "commands/calculators.h"

namespace vlx {
namespace {

struct CalcRequest {
  bool json = false;
  bool list = false;
  std::optional<std::string> name;
  std::vector<std::string> assignments;  // PARAM=VALUE, in the order given
};

constexpr std::string_view kListHint = " (voltarix calc --list shows them)";

std::variant<CalcRequest, std::string> ReadRequest(const std::vector<std::string>& args) {
  CalcRequest request;
  for (const std::string& arg : args) {
    if (arg == "--json") {
      request.json = true;
    } else if (arg == "--list") {
      request.list = true;
    } else if (arg.starts_with("-")) {
      return "calc: unknown option '" + arg + "'";
    } else if (!request.name) {
      request.name = arg;
    } else {
      request.assignments.push_back(arg);
    }
  }
  if (request.list && request.name) return "calc: --list takes no calculator name";
  if (!request.list && !request.name) {
    return "calc: a calculator name is needed" + std::string(kListHint);
  }
  return request;
}

// Whether the caller's locale writes UTF-8, as for the "µ" of a prefix;
// the program's own locale is left as it was.
bool LocaleWritesUtf8() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current ? current : "C";
  const bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr &&
                    std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8;
}

// The answer, with status 1 and a line for each designed part no part can be.
CommandResult Answered(const CalcAnswer& answer, bool json, const std::string& lead) {
  CommandResult result{0, json ? AnswerJson(answer) : AnswerText(answer), {}};
  for (const Unbuildable& unbuildable : answer.unbuildable) {
    result.status = kCommandUnbuildable;
    result.warnings.push_back(lead + UnbuildableLine(unbuildable));
  }
  return result;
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
    return Answered(Answer(*calculator, inputs, computed, LocaleWritesUtf8()), request.json, lead);
  } catch (const Refusal& refusal) {
    return CommandResult::Failure(lead + refusal.message);
  }
}

}  // namespace

CommandResult RunCalcCommand(const std::vector<std::string>& args) {
  auto request = ReadRequest(args);
  if (auto* error = std::get_if<std::string>(&request)) return CommandResult::Failure(*error);
  const CalcRequest& calc = std::get<CalcRequest>(request);
  if (calc.list) {
    return {0, calc.json ? ListJson(AllCalculators()) : ListText(AllCalculators()), {}};
  }
  return Calculate(calc);
}

}  // namespace vlx
