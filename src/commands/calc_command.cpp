/*
 * Runs the calc command: options and operands become one request, which is checked for
 * contradictions and then turned into help, a list, a batch or a single calculation. Reading comes
 * first, then ProblemWith, and only after both may Calculate or Describe use the calculator name,
 * which they take as present. A batch sends each line through the same steps, so a line behaves
 * much like a command of its own, without the options that concern the whole run. Refusals thrown
 * while calculating are caught in Calculate and come back as failed results.
 */
#include "commands/calc_command.h"

#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>

#include "commands/calc_answer.h"
#include "commands/calc_batch.h"
#include "commands/calc_output.h"
#include "commands/calculator_arguments.h"
#include "commands/calculator_help.h"
#include "commands/calculators.h"
#include "commands/combination_calculator.h"
#include "commands/command_options.h"

namespace vlx {
namespace {

// The options calc takes; each is one entry here and is read below.
constexpr OptionEntry kCalcOptions[] = {
    {"help", false, 'h'},
    {"json"},
    {"list"},
    {"series", true},
    {"tolerance", true},
    {"c-tolerance", true},
    {"batch"},
};

struct CalcRequest {
  bool help = false;
  bool json = false;
  bool list = false;
  bool batch = false;
  // The first operand; empty only when there were no operands, so assignments cannot come without
  // a name.
  std::optional<std::string> name;
  std::vector<std::string> assignments;  // PARAM=VALUE, in the order given
  std::optional<PartsWanted> parts;      // --series: the design built from standard parts
};

constexpr std::string_view kListHint = " (voltarix calc --list shows them)";

// A tolerance in percent, as 5 or 5%: at least 0 and below 100.
std::optional<double> TolerancePercent(const std::string& text) {
  const auto value = ParseValue(text, "%");
  const auto* quantity = std::get_if<Quantity>(&value);
  // The range test is negated as a whole so that NaN fails it too; 0 and 99.9 pass, 100 does not.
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
  // Without --tolerance the empty field later means the series' own tolerance, while capacitors
  // count as exact at 0.
  PartsWanted parts{*series, std::nullopt, 0};
  const auto percent = [&options](const char* option) -> std::optional<double> {
    const auto text = options.Value(option);
    return text ? TolerancePercent(*text) : std::nullopt;
  };
  // The assignment inside the test stores the percentage and checks it in one go. The lambda gives
  // nothing both for a missing and for an unreadable value, so Has must come first to tell an
  // option not given from a bad one.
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

// What the options and operands make no sense as, or nothing.
std::optional<std::string> ProblemWith(const CalcRequest& request) {
  if (request.help) return std::nullopt;
  if (request.batch) {
    if (request.list) return "calc: --batch and --list exclude each other";
    if (request.name) return "calc: --batch reads its calculations from standard input only";
    return std::nullopt;
  }
  if (request.list) {
    if (!request.assignments.empty()) return "calc: --list takes one calculator name at most";
    return std::nullopt;
  }
  if (!request.name) return "calc: a calculator name is needed" + std::string(kListHint);
  return std::nullopt;
}

// The options and operands, or the problem with an option.
std::variant<CalcRequest, std::string> ReadRequest(const std::vector<std::string>& args) {
  auto read = ReadOptions(kCalcOptions, args);
  if (auto* problem = std::get_if<std::string>(&read)) return "calc: " + *problem;
  const GivenOptions& options = std::get<GivenOptions>(read);
  CalcRequest request;
  request.help = options.Has("help");
  request.json = options.Has("json");
  request.list = options.Has("list");
  request.batch = options.Has("batch");
  if (!options.operands.empty()) {
    request.name = options.operands.front();
    request.assignments.assign(options.operands.begin() + 1, options.operands.end());
  }
  // Stopping here means that a wrong --series or tolerance does not stand in the way of help.
  if (request.help) return request;
  auto parts = ReadParts(options);
  if (auto* problem = std::get_if<std::string>(&parts)) return "calc: " + *problem;
  request.parts = std::get<std::optional<PartsWanted>>(parts);
  return request;
}

CommandResult UnknownCalculator(const std::string& name) {
  return CommandResult::Failure("calc: unknown calculator '" + name + "'" +
                                std::string(kListHint));
}

// The answer, with status 1 and a line for each designed part no part can be.
CommandResult Answered(const CalcAnswer& answer, bool json, const std::string& lead) {
  // Unbuildable parts do not withhold the answer: the full output stays in the result, and the
  // status and warnings tell of them beside it.
  CommandResult result{0, json ? AnswerJson(answer) : AnswerText(answer), {}};
  for (const Unbuildable& unbuildable : answer.unbuildable) {
    result.status = kCommandUnbuildable;
    result.warnings.push_back(lead + UnbuildableLine(unbuildable));
  }
  return result;
}

CommandResult Calculate(const CalcRequest& request) {
  // The combination calculator has its own runner, so its name is caught before the other
  // calculators are searched.
  if (*request.name == kCombinationCalculatorName) {
    if (request.parts) {
      return CommandResult::UsageError("calc: resistor-combination takes its series as series=");
    }
    return RunResistorCombination(request.assignments, request.json);
  }
  const Calculator* calculator = FindCalculator(*request.name);
  if (!calculator) return UnknownCalculator(*request.name);
  const std::string lead = "calc " + std::string(calculator->name) + ": ";
  Inputs inputs(calculator->parameters);
  if (const auto error = ReadCalculatorArguments(*calculator, request.assignments, inputs)) {
    return CommandResult::Failure(lead + *error);
  }
  try {
    const std::vector<Computed> computed = calculator->calculate(inputs);
    CalcAnswer answer = Answer(*calculator, inputs, computed, LocaleWritesUtf8());
    // A refusal here drops the whole answer already worked out, as happens when standard parts are
    // asked of a calculator without a design.
    if (request.parts) answer.built = BuiltFrom(*calculator, inputs, *request.parts);
    return Answered(answer, request.json, lead);
  } catch (const Refusal& refusal) {
    return CommandResult::Failure(lead + refusal.message);
  }
}

// One calculator described: its parameters and results, and its example
// run; as JSON, its entry of the list.
CommandResult Describe(const std::string& name, bool json) {
  if (name == kCombinationCalculatorName && !json) return {0, ResistorCombinationHelp(), {}};
  const Calculator* calculator = FindCalculator(name);
  if (!calculator) return UnknownCalculator(name);
  if (json) return {0, ListJson({*calculator}), {}};
  // The example in the help is calculated afresh, as text, so it follows any change to the
  // calculator; just its output is kept, not its status or warnings.
  CalcRequest example{.name = name, .assignments = ExampleArguments(*calculator), .parts = {}};
  return {0, CalculatorHelp(*calculator, Calculate(example).out), {}};
}

// A line of a batch: a calculation as on the command line, in the batch's
// form; the options that are about the whole command are not for a line.
CommandResult CalculateLine(const std::vector<std::string>& words, bool json) {
  auto request = ReadRequest(words);
  if (auto* error = std::get_if<std::string>(&request)) return CommandResult::Failure(*error);
  CalcRequest& line = std::get<CalcRequest>(request);
  if (line.help || line.list || line.batch) {
    return CommandResult::Failure("calc: --help, --list and --batch are not for a batch's line");
  }
  if (auto problem = ProblemWith(line)) return CommandResult::Failure(*std::move(problem));
  // Set after reading, so the batch's form wins over a --json written on the line itself.
  line.json = json;
  return Calculate(line);
}

CommandResult RunBatch(bool json) {
  const auto calculate = [json](const std::vector<std::string>& words) {
    return CalculateLine(words, json);
  };
  // The batch writes its answers straight to the streams, which is why the result below carries a
  // status and no text.
  const int status = RunCalcBatch(std::cin, std::cout, std::cerr, json, calculate);
  // The stream keeps its failed state after the batch stops, so it is asked here to give a write
  // error its own message.
  if (!std::cout) {
    return CommandResult::Failure("cannot write to standard output: " +
                                  std::string(std::strerror(errno)));
  }
  return {status, {}, {}};
}

}  // namespace

CommandResult RunCalcCommand(const std::vector<std::string>& args) {
  auto request = ReadRequest(args);
  if (auto* error = std::get_if<std::string>(&request)) return CommandResult::UsageError(*error);
  const CalcRequest& calc = std::get<CalcRequest>(request);
  if (auto problem = ProblemWith(calc)) return CommandResult::UsageError(*std::move(problem));
  // Help without a name is about the whole command; with one, it is that calculator's description,
  // the same as --list with a name.
  if (calc.help && !calc.name) return CommandResult::Help();
  if (calc.help || (calc.list && calc.name)) return Describe(*calc.name, calc.json);
  if (calc.list) {
    if (calc.json) return {0, ListJson(AllCalculators()), {}};
    // The combination calculator's line is added separately, as it does not come from the list of
    // calculators.
    return {0, ListText(AllCalculators()) + ResistorCombinationListLine(), {}};
  }
  if (calc.batch) return RunBatch(calc.json);
  return Calculate(calc);
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const OptionEntry> CalcOptions() { return kCalcOptions; }

}  // namespace vlx
