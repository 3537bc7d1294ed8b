/*
 * Turns the words after "calc" into a single result. They are first sorted into a request; then
 * the named calculator is found, its PARAM=VALUE words are read into an Inputs, and the calculated
 * values pass through Answer to text or JSON. Mistakes in the words travel back as strings, while
 * a rule broken inside a calculation arrives as a thrown Refusal; both end as a
 * CommandResult::Failure. The reading step can also be called alone, so another command gets the
 * same parsing and messages without printing an answer.
 */
#include "commands/calc_command.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "commands/calc_answer.h"
#include "commands/calc_output.h"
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

// Options may stand anywhere among the words. The first plain word becomes the name and later ones
// become assignments, unchecked until ReadInputs. A word that starts with "-" is taken as an
// option, so a negative number has to come inside an assignment, as in x=-5.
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
  // Testing the name is enough to catch stray assignments too, since the first plain word always
  // fills the name.
  if (request.list && request.name) return "calc: --list takes no calculator name";
  if (!request.list && !request.name) {
    return "calc: a calculator name is needed" + std::string(kListHint);
  }
  return request;
}

// The names of parameters or choices for a message: "volts, amps, ohms, watts".
template <typename Named>
std::string NamesOf(std::span<const Named> items) {
  std::string names;
  for (const Named& item : items) {
    names += (names.empty() ? "" : ", ") + std::string(item.name);
  }
  return names;
}

// A choice by its name in any case: teflon, Teflon.
const Choice* ChoiceNamed(const Parameter& parameter, std::string_view text) {
  // The parameters are unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold for bytes outside ASCII.
  const auto same_letter = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  for (const Choice& choice : parameter.choices) {
    if (std::ranges::equal(choice.name, text, same_letter)) return &choice;
  }
  return nullptr;
}

// Reads each PARAM=VALUE into inputs, or says what is wrong with one.
std::optional<std::string> ReadInputs(const Calculator& calculator,
                                      const std::vector<std::string>& assignments, Inputs& inputs) {
  // Stops at the first bad assignment; inputs then still holds the ones read before it.
  for (const std::string& assignment : assignments) {
    // Only the first '=' separates; a later one stays in the value text.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
      return "'" + assignment + "' is not PARAM=VALUE";
    }
    const std::string name = assignment.substr(0, equals);
    const Parameter* parameter = calculator.FindParameter(name);
    if (!parameter) {
      return "unknown parameter '" + name + "' (" + std::string(calculator.name) + " takes " +
             NamesOf(calculator.parameters) + ")";
    }
    // This has to come before Add, which appends a second value to a known name without complaint.
    if (!parameter->repeated && inputs.Has(name)) return name + " is given twice";
    const std::string_view text = std::string_view(assignment).substr(equals + 1);
    if (const Choice* choice = ChoiceNamed(*parameter, text)) {
      inputs.Add(name, choice->value);
      continue;
    }
    // Only text that starts with a letter gets the message listing the choices. A number falls
    // through to ParseValue, so it is accepted in place of a name; the empty check keeps front()
    // off empty text.
    if (!parameter->choices.empty() && !text.empty() &&
        std::isalpha(static_cast<unsigned char>(text.front()))) {
      return assignment + ": not a number, nor one of " + NamesOf(parameter->choices);
    }
    auto value = ParseValue(text, parameter->unit);
    if (auto* error = std::get_if<ValueError>(&value)) return assignment + ": " + error->rule;
    inputs.Add(name, std::get<Quantity>(std::move(value)));
  }
  return std::nullopt;
}

// Needs request.name to be set, which ReadRequest guarantees once --list has been ruled out.
CommandResult Calculate(const CalcRequest& request) {
  const Calculator* calculator = FindCalculator(*request.name);
  if (!calculator) {
    return CommandResult::Failure("calc: unknown calculator '" + *request.name + "'" +
                                  std::string(kListHint));
  }
  const std::string lead = "calc " + std::string(calculator->name) + ": ";
  Inputs inputs;
  if (const auto error = ReadInputs(*calculator, request.assignments, inputs)) {
    return CommandResult::Failure(lead + *error);
  }
  // Refusal is a plain struct, not a std::exception, so it has to be caught by its own type; other
  // exceptions pass through to the caller.
  try {
    const std::vector<Computed> computed = calculator->calculate(inputs);
    const CalcAnswer answer = Answer(*calculator, inputs, computed);
    return {0, request.json ? AnswerJson(answer) : AnswerText(answer), {}};
  } catch (const Refusal& refusal) {
    return CommandResult::Failure(lead + refusal.message);
  }
}

}  // namespace

std::optional<std::string> ReadCalculatorInputs(const Calculator& calculator,
                                                const std::vector<std::string>& assignments,
                                                Inputs& inputs) {
  return ReadInputs(calculator, assignments, inputs);
}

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
