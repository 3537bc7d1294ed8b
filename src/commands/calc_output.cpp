#include "commands/calc_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace vlx {
namespace {

using Json = nlohmann::ordered_json;

std::string Printf(const char* format, double value) {
  std::array<char, 64> buffer;
  std::snprintf(buffer.data(), buffer.size(), format, value);
  return buffer.data();
}

// Ohms the way resistors are marked: three significant digits and a prefix,
// such as 2.7k, 330, 4.75M. Past the prefixes a value is written with an
// exponent alone (4.7e+298), never with both.
std::string ResistorMarking(double ohms) {
  constexpr std::array<std::pair<double, const char*>, 3> kMultiples = {
      {{1e9, "G"}, {1e6, "M"}, {1e3, "k"}}};
  if (ohms >= 1e12) return Printf("%.3g", ohms);
  for (const auto& [multiple, prefix] : kMultiples) {
    if (ohms >= multiple) return Printf("%.3g", ohms / multiple) + prefix;
  }
  return Printf("%.3g", ohms);
}

// An error in percent to two decimals; one that rounds to nothing is
// +0.00%, whatever side of the value its last bit lies.
std::string ErrorText(double percent) {
  return Printf("%+.2f%%", std::fabs(percent) < 0.005 ? 0.0 : percent);
}

std::string NearestText(const std::vector<StandardValue>& nearest) {
  std::string text;
  for (std::size_t i = 0; i < nearest.size(); ++i) {
    text += (i == 0 ? "  nearest " : ", ") + std::string(SeriesName(kESeries[i])) + " " +
            ResistorMarking(nearest[i].ohms) + " " + ErrorText(nearest[i].error_percent);
  }
  return text;
}

Json NumberOrNull(const std::optional<double>& value) { return value ? Json(*value) : Json(); }

// The UTF-8 text padded with blanks to width characters (° is one).
std::string Padded(std::string_view text, std::size_t width) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(text) + std::string(width > characters ? width - characters : 0, ' ');
}

std::string ParameterLine(const Parameter& p, std::size_t name_width) {
  return "    " + Padded(p.name, name_width) + " " + Padded(p.unit.empty() ? "-" : p.unit, 4) + " " +
         std::string(p.meaning) + (p.repeated ? " (repeatable)" : "") + "\n";
}

Json Warnings(const std::vector<Unbuildable>& unbuildable) {
  Json warnings = Json::array();
  for (const Unbuildable& u : unbuildable) {
    warnings.push_back({{"result", u.result}, {"problem", u.problem}, {"reason", u.reason}});
  }
  return warnings;
}

}  // namespace

std::string AnswerText(const CalcAnswer& answer) {
  std::string text;
  for (const AnsweredResult& r : answer.results) {
    text += std::string(r.result->name) + ": " + r.shown;
    if (r.si_value && !r.unit.empty()) text += " " + r.unit;
    if (!r.nearest.empty()) text += NearestText(r.nearest);
    text += "\n";
  }
  return text;
}

std::string AnswerJson(const CalcAnswer& answer) {
  Json inputs = Json::object();
  for (const auto& [parameter, values] : answer.inputs) {
    const std::string name(parameter->name);
    inputs[name] = parameter->repeated ? Json(values) : Json(values.front());
  }
  Json results = Json::object(), shown = Json::object(), units = Json::object();
  Json nearest = Json::object();
  for (const AnsweredResult& r : answer.results) {
    const std::string name(r.result->name);
    results[name] = r.text_value ? Json(*r.text_value) : NumberOrNull(r.si_value);
    shown[name] = r.shown;
    units[name] = r.si_value ? r.unit : "";
    if (!r.result->resistor) continue;
    Json series = Json();
    for (std::size_t i = 0; i < r.nearest.size(); ++i) {
      series[std::string(SeriesName(kESeries[i]))] = r.nearest[i].ohms;
    }
    nearest[name] = series;
  }
  Json json = {{"calculator", answer.calculator->name},
               {"inputs", inputs},
               {"results", results},
               {"shown", shown},
               {"units", units},
               {"nearest", nearest},
               {"warnings", Warnings(answer.unbuildable)}};
  return json.dump(2) + "\n";
}

std::string ListText(const std::vector<Calculator>& calculators) {
  // One column for every parameter name, however long the longest is.
  std::size_t name_width = 0;
  for (const Calculator& c : calculators) {
    for (const Parameter& p : c.parameters) name_width = std::max(name_width, p.name.size());
  }
  std::string text;
  for (const Calculator& c : calculators) {
    text += std::string(c.name) + "  " + std::string(c.title) + " (" +
            std::string(MenuName(c.menu)) + " " + c.item + ")\n";
    for (const Parameter& p : c.parameters) text += ParameterLine(p, name_width);
    text += "    results:";
    for (std::size_t i = 0; i < c.results.size(); ++i) {
      text += (i == 0 ? " " : ", ") + std::string(c.results[i].name) + " (" +
              std::string(c.results[i].unit.empty() ? "-" : c.results[i].unit) + ")";
    }
    text += "\n";
  }
  return text;
}

std::string ListJson(const std::vector<Calculator>& calculators) {
  Json list = Json::array();
  for (const Calculator& c : calculators) {
    Json parameters = Json::array(), results = Json::array();
    for (const Parameter& p : c.parameters) {
      parameters.push_back({{"name", p.name}, {"unit", p.unit}, {"meaning", p.meaning}});
    }
    for (const Result& r : c.results) results.push_back({{"name", r.name}, {"unit", r.unit}});
    list.push_back({{"name", c.name},
                    {"title", c.title},
                    {"menu", MenuName(c.menu)},
                    {"item", std::string(1, c.item)},
                    {"parameters", parameters},
                    {"results", results}});
  }
  return list.dump(2) + "\n";
}

}  // namespace vlx
