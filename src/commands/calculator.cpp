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

void Inputs::Add(std::size_t parameter, Value value) {
  Name(parameter);  // a parameter beyond the table is refused here
  for (auto& [given, values] : values_) {
    if (given == parameter) {
      values.push_back(std::move(value));
      return;
    }
  }
  values_.push_back({parameter, {std::move(value)}});
}

bool Inputs::Has(std::size_t parameter) const {
  Name(parameter);
  return std::any_of(values_.begin(), values_.end(),
                     [parameter](const auto& given) { return given.first == parameter; });
}

double Inputs::Get(std::size_t parameter, int scale) const {
  const std::vector<double> values = All(parameter, scale);
  if (values.empty()) Refuse("missing parameter " + std::string(Name(parameter)));
  return values.front();
}

std::vector<double> Inputs::All(std::size_t parameter, int scale) const {
  Name(parameter);
  std::vector<double> in_scale;
  for (const auto& [given, values] : values_) {
    if (given != parameter) continue;
    for (const Value& value : values) in_scale.push_back(InScale(value, scale));
  }
  return in_scale;
}

std::string_view Inputs::Name(std::size_t parameter) const {
  if (parameter >= parameters_.size()) {
    throw std::logic_error("a calculator reads parameter " + std::to_string(parameter) +
                           " of " + std::to_string(parameters_.size()) + " declared");
  }
  return parameters_[parameter].name;
}

std::vector<std::pair<const Parameter*, std::vector<double>>> Inputs::InSi() const {
  std::vector<std::pair<const Parameter*, std::vector<double>>> si;
  for (const auto& [given, values] : values_) si.push_back({&parameters_[given], All(given)});
  return si;
}

// The pointer leads into the table behind the span and is valid as long as that table is.
const Parameter* Calculator::FindParameter(std::string_view parameter) const {
  for (const Parameter& p : parameters) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

const Result& Calculator::ResultOf(const Computed& computed) const {
  if (computed.id >= results.size()) {
    throw std::logic_error(std::string(name) + " computes result " + std::to_string(computed.id) +
                           " of " + std::to_string(results.size()) + " declared");
  }
  return results[computed.id];
}

void Refuse(std::string message) { throw Refusal{std::move(message)}; }

}  // namespace vlx
