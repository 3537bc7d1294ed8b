/*
 * Turns PARAM=VALUE words into a calculator's inputs, stopping at the first word that cannot be
 * read and giving back its problem as text. Each word is split at its first '=', its name is
 * looked up among the calculator's parameters, and its value is tried as a named choice before it
 * is parsed as a number with a unit. Inputs are added along the way, so after a problem the words
 * before it are already in inputs.
 */
#include "commands/calculator_arguments.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>
#include <variant>

namespace vlx {
namespace {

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
  // The unsigned char parameters keep a byte above 127 from reaching tolower as a negative int,
  // which is undefined.
  const auto same_letter = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  for (const Choice& choice : parameter.choices) {
    if (std::ranges::equal(choice.name, text, same_letter)) return &choice;
  }
  return nullptr;
}

// Without the blanks a shell quote may leave around a name or a value
// ("c= 100n"); a blank inside a value is still refused.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " 100n " first is 1 and the last non-blank is at 4, so 4 - 1 + 1 = 4 characters are kept.
  // The result is a view into the caller's text.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<std::string> ReadCalculatorArguments(const Calculator& calculator,
                                                   const std::vector<std::string>& assignments,
                                                   Inputs& inputs) {
  for (const std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
      return "'" + assignment + "' is not PARAM=VALUE";
    }
    const std::string name(Trimmed(std::string_view(assignment).substr(0, equals)));
    const Parameter* parameter = calculator.FindParameter(name);
    if (!parameter) {
      return "unknown parameter '" + name + "' (" + std::string(calculator.name) + " takes " +
             NamesOf(calculator.parameters) + ")";
    }
    // Inputs are keyed by position in the calculator's list, so the subtraction needs
    // FindParameter to return an element of that same list.
    const std::size_t index = static_cast<std::size_t>(parameter - calculator.parameters.data());
    if (!parameter->repeated && inputs.Has(index)) return name + " is given twice";
    const std::string_view text = Trimmed(std::string_view(assignment).substr(equals + 1));
    if (const Choice* choice = ChoiceNamed(*parameter, text)) {
      inputs.Add(index, choice->value);
      continue;
    }
    // A value starting with a letter was probably meant as a choice, so the message lists them.
    // One starting with a digit goes on to ParseValue, which lets a parameter with choices take a
    // plain number too.
    if (!parameter->choices.empty() && !text.empty() &&
        std::isalpha(static_cast<unsigned char>(text.front()))) {
      return assignment + ": not a number, nor one of " + NamesOf(parameter->choices);
    }
    auto value = ParseValue(text, parameter->unit);
    if (auto* error = std::get_if<ValueError>(&value)) return assignment + ": " + error->rule;
    inputs.Add(index, std::get<Quantity>(std::move(value)));
  }
  return std::nullopt;
}

}  // namespace vlx
