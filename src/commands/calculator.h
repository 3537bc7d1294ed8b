// A calculator of the command line: what it is called, where its screen
// stands in the menus, the parameters it takes, the results it gives, and
// the function from the given values to the results, which calls the same
// calculation, refusal conditions and masks as the screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/value_syntax.h"

namespace vlx {

enum class CalculatorMenu { Electronics, Electrical };

std::string_view MenuName(CalculatorMenu menu);

// A name that may stand for a parameter's value, as a material for its
// dielectric constant.
struct Choice {
  std::string_view name;
  double value;
};

struct Parameter {
  std::string_view name;
  std::string_view unit;  // SI unit symbol, "" for a pure number
  std::string_view meaning;
  bool repeated = false;                 // may be given more than once, as parallel's r
  std::span<const Choice> choices = {};  // names taken in place of a number
};

struct Result {
  std::string_view name;
  std::string_view unit;        // SI unit of the result's number
  std::string_view shown_unit;  // the unit the screen shows it in
  int shown_scale = 0;          // shown_unit is 10^shown_scale unit
  bool resistor = false;        // a resistor to be bought: nearest standard values
};

// An entry the screen would refuse, or a parameter that is missing: the
// message names the parameter and the rule.
struct Refusal {
  std::string message;
};

// The values given, by parameter name, each kept as typed so that it can
// be read in the unit of the screen's prompt.
class Inputs {
 public:
  // A value as typed, or the exact number a choice stands for.
  using Value = std::variant<Quantity, double>;

  void Add(std::string_view name, Value value);

  bool Has(std::string_view name) const;
  // The value in units of 10^scale of the parameter's unit (scale -6 for
  // microfarads); throws a Refusal naming a missing parameter.
  double Get(std::string_view name, int scale = 0) const;
  // Every value of a repeated parameter, in the order given.
  std::vector<double> All(std::string_view name, int scale = 0) const;
  // Every parameter given, in the order first given, with its values in SI units.
  std::vector<std::pair<std::string, std::vector<double>>> InSi() const;

 private:
  std::vector<std::pair<std::string, std::vector<Value>>> values_;
};

// Words a screen shows for a result: the result itself (a wire size such
// as "00"), or a message in its place ("560 Amps is Maximum in table").
struct ShownWords {
  std::string text;
  bool is_value;
};

// A result as the screen has it: its value in the screen's unit after the
// topic's own rounding, and the mask it is printed with.
struct Computed {
  std::string_view name;
  double screen_value;
  std::string_view mask;
  // A result the screen shows in words instead of through a mask.
  std::optional<ShownWords> words = std::nullopt;
};

using Calculation = std::vector<Computed> (*)(const Inputs&);

struct Calculator {
  std::string_view name;
  std::string_view title;
  CalculatorMenu menu;
  char item;  // the menu item's letter
  std::span<const Parameter> parameters;
  std::span<const Result> results;
  Calculation calculate;  // throws Refusal

  const Parameter* FindParameter(std::string_view parameter) const;
  const Result* FindResult(std::string_view result) const;
};

// Ends a calculation with a refusal.
[[noreturn]] void Refuse(std::string message);

}  // namespace vlx
