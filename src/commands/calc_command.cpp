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
#include "commands/combination_calculator.h"
#include "commands/command_options.h"

namespace vlx {
namespace {

// The options calc takes; each is one entry here and is read below.
constexpr OptionSpec kCalcOptions[] = {
    {"help", false, 'h'},
    {"json"},
    {"list"},
    {"series", true},
    {"tolerance", true},
    {"c-tolerance", true},
};

struct CalcRequest {
  bool help = false;
  bool json = false;
  bool list = false;
  std::optional<std::string> name;
  std::vector<std::string> assignments;  // PARAM=VALUE, in the order given
  std::optional<PartsWanted> parts;      // --series: the design built from standard parts
};

constexpr std::string_view kListHint = " (voltarix calc --list shows them)";

// A tolerance in percent, as 5 or 5%: at least 0 and below 100.
std::optional<double> TolerancePercent(const std::string& text) {
  const auto value = ParseValue(text, "%");
  const auto* quantity = std::get_if<Quantity>(&value);
  if (!quantity || !(quantity->In() >= 0 && quantity->In() < 100)) return std::nullopt;
  return quantity->In();
}

// --series and the tolerances it takes; nothing when --series is not given.
std::variant<std::optional<PartsWanted>, std::string> ReadParts(const GivenOptions& options) {
  const auto series_name = options.Value("series");
  if (!series_name) {
    if (options.Has("tolerance") || options.Has("c-tolerance")) {
      return "--tolerance and --c-tolerance go with --series";
    }
    return std::nullopt;
  }
  const auto series = SeriesNamed(*series_name);
  if (!series) return "--series takes E6, E12, E24, E48, E96 or E192, not '" + *series_name + "'";
  PartsWanted parts{*series, std::nullopt, 0};
  const auto percent = [&options](const char* option) -> std::optional<double> {
    const auto text = options.Value(option);
    return text ? TolerancePercent(*text) : std::nullopt;
  };
  if (options.Has("tolerance") && !(parts.tolerance_percent = percent("tolerance"))) {
    return "--tolerance takes a percentage from 0 to below 100";
  }
  if (options.Has("c-tolerance")) {
    const auto capacitors = percent("c-tolerance");
    if (!capacitors) return "--c-tolerance takes a percentage from 0 to below 100";
    parts.capacitor_tolerance_percent = *capacitors;
  }
  return parts;
}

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
  auto parts = ReadParts(options);
  if (auto* problem = std::get_if<std::string>(&parts)) return "calc: " + *problem;
  request.parts = std::get<std::optional<PartsWanted>>(parts);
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
  if (*request.name == kCombinationCalculatorName) {
    if (request.parts) {
      return CommandResult::UsageError("calc: resistor-combination takes its series as series=");
    }
    return RunResistorCombination(request.assignments, request.json);
  }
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
    CalcAnswer answer = Answer(*calculator, inputs, computed, LocaleWritesUtf8());
    if (request.parts) answer.built = BuiltFrom(*calculator, inputs, *request.parts);
    return Answered(answer, request.json, lead);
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
