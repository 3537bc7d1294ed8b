/*
 * Holds the given values as typed and converts them only when a calculation asks for them in a
 * certain power of ten. Get and InSi both read through All, which passes each value to InScale, so
 * the conversion rule lives in one place. A missing value leaves by exception through Refuse, so
 * calculations need no error returns.
 */
#include "commands/calculator.h"

#include <algorithm>

#include "commands/power_of_ten.h"

namespace vlx {
namespace {

// A value in units of 10^scale; a choice's number is already in SI units.
double InScale(const Inputs::Value& value, int scale) {
  if (const auto* typed = std::get_if<Quantity>(&value)) return typed->In(scale);
  // The sign flips because a smaller unit needs a larger number: 0.002 at scale -3 is multiplied
  // by 10^3 and gives 2.
  return TimesPowerOfTen(std::get<double>(value), -scale);
}

}  // namespace

std::string_view MenuName(CalculatorMenu menu) {
  return menu == CalculatorMenu::Electronics ? "electronics" : "electrical";
}

// Keeps one entry per name, with at least one value, in the order names first appear. Repeats are
// appended, not refused; whether they are allowed is for the caller to check.
void Inputs::Add(std::string_view name, Value value) {
  for (auto& [given, values] : values_) {
    if (given == name) {
      values.push_back(std::move(value));
      return;
    }
  }
  values_.push_back({std::string(name), {std::move(value)}});
}

bool Inputs::Has(std::string_view name) const {
  return std::any_of(values_.begin(), values_.end(),
                     [name](const auto& given) { return given.first == name; });
}

// For a repeated parameter this is the first value given. Refuse does not return, so front() is
// not reached on an empty list.
double Inputs::Get(std::string_view name, int scale) const {
  const std::vector<double> values = All(name, scale);
  if (values.empty()) Refuse("missing parameter " + std::string(name));
  return values.front();
}

std::vector<double> Inputs::All(std::string_view name, int scale) const {
  std::vector<double> in_scale;
  for (const auto& [given, values] : values_) {
    if (given != name) continue;
    for (const Value& value : values) in_scale.push_back(InScale(value, scale));
  }
  return in_scale;
}

std::vector<std::pair<std::string, std::vector<double>>> Inputs::InSi() const {
  std::vector<std::pair<std::string, std::vector<double>>> si;
  for (const auto& [given, values] : values_) si.push_back({given, All(given)});
  return si;
}

// The pointer leads into the table behind the span and is valid as long as that table is.
const Parameter* Calculator::FindParameter(std::string_view parameter) const {
  for (const Parameter& p : parameters) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

const Result* Calculator::FindResult(std::string_view result) const {
  for (const Result& r : results) {
    if (r.name == result) return &r;
  }
  return nullptr;
}

void Refuse(std::string message) { throw Refusal{std::move(message)}; }

}  // namespace vlx
