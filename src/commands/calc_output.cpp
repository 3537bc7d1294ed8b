#include "commands/calc_output.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "numbers/significant_form.h"

namespace vlx {
namespace {

using Json = nlohmann::ordered_json;

// Output longer than 63 characters would be cut, but snprintf still ends it with a null, so the
// conversion to a string is well defined.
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
Json FiniteOrNull(double value) { return std::isfinite(value) ? Json(value) : Json(); }

// A value of a built circuit in engineering form, 1.038 kHz, 100.0 nF;
// percentages and decibels as hundredths.
std::string Engineering(double value, std::string_view unit, bool utf8) {
  if (!std::isfinite(value)) return "undefined";
  if (unit == "%" || unit == "dB") return Printf("%.2f", value) + " " + std::string(unit);
  const EngineeringForm form = InEngineeringForm(value, utf8);
  return form.number + " " + form.prefix + std::string(unit);
}

std::string_view PartUnit(PartKind kind) { return kind == PartKind::GivenCapacitor ? "F" : "ohm"; }

std::string BuiltText(const BuiltCircuit& built, bool utf8) {
  std::string text = "built from " + std::string(SeriesName(built.series)) + " parts, resistors " +
                     Printf("%g", built.tolerances.resistor_percent) + " %, capacitors " +
                     Printf("%g", built.tolerances.capacitor_percent) + " %:\n";
  for (const BuiltPart& part : built.parts) {
    text += "  " + std::string(part.name) + ": " + Engineering(part.value, PartUnit(part.kind), utf8);
    text += part.kind == PartKind::GivenCapacitor
                ? " (given)\n"
                : " (designed " + Engineering(part.designed, PartUnit(part.kind), utf8) + ")\n";
  }
  for (const Achieved& a : built.achieved) {
    text += "  " + std::string(a.aim.name) + ": " + Engineering(a.value, a.aim.unit, utf8);
    if (a.deviation_percent) text += ", " + Printf("%+.2f", *a.deviation_percent) + " %";
    text += " from " + Engineering(a.aim.wanted, a.aim.unit, utf8);
    if (a.lowest < a.highest) {
      text += "; " + Engineering(a.lowest, a.aim.unit, utf8) + " to " +
              Engineering(a.highest, a.aim.unit, utf8) + " over the tolerances";
    }
    text += "\n";
  }
  return text;
}

Json BuiltJson(const BuiltCircuit& built) {
  Json parts = Json::object(), achieved = Json::object();
  for (const BuiltPart& part : built.parts) {
    parts[std::string(part.name)] = {{"value", FiniteOrNull(part.value)},
                                     {"unit", PartUnit(part.kind)},
                                     {"designed", FiniteOrNull(part.designed)},
                                     {"tolerance", part.tolerance_percent}};
  }
  for (const Achieved& a : built.achieved) {
    achieved[std::string(a.aim.name)] = {{"value", FiniteOrNull(a.value)},
                                         {"unit", a.aim.unit},
                                         {"wanted", FiniteOrNull(a.aim.wanted)},
                                         {"deviation", NumberOrNull(a.deviation_percent)},
                                         {"lowest", FiniteOrNull(a.lowest)},
                                         {"highest", FiniteOrNull(a.highest)}};
  }
  return {{"series", SeriesName(built.series)},
          {"tolerance", built.tolerances.resistor_percent},
          {"c_tolerance", built.tolerances.capacitor_percent},
          {"parts", parts},
          {"achieved", achieved}};
}

// The UTF-8 text padded with blanks to width characters (° is one).
std::string Padded(std::string_view text, std::size_t width) {
  std::size_t characters = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). The degree sign is C2 B0:
  // C2 counts, B0 does not, so it takes one column.
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  // The comparison comes first because the unsigned subtraction would wrap round for text wider
  // than the column; such text is returned uncut.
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

// The parts as joined: "3.9k + 390", "(10k || 10k) + 1k".
std::string JoinedText(const Combination& c) {
  std::vector<std::string> m;
  for (const double ohms : c.parts) m.push_back(ResistorMarking(ohms));
  switch (c.arrangement) {
    case Arrangement::Single:
      return m[0];
    case Arrangement::Series:
      return m[0] + " + " + m[1];
    case Arrangement::Parallel:
      return m[0] + " || " + m[1];
    case Arrangement::SeriesOfThree:
      return m[0] + " + " + m[1] + " + " + m[2];
    case Arrangement::ParallelOfThree:
      return m[0] + " || " + m[1] + " || " + m[2];
    case Arrangement::ParallelThenSeries:
      return "(" + m[0] + " || " + m[1] + ") + " + m[2];
    case Arrangement::SeriesThenParallel:
      break;
  }
  return "(" + m[0] + " + " + m[1] + ") || " + m[2];
}

// Each kind of combination with its name, in the order they are given.
std::array<std::pair<const char*, const Combination*>, 4> Kinds(const BestCombinations& best) {
  return {{{"single", &best.single},
           {"series", &best.series},
           {"parallel", &best.parallel},
           {"three", &best.three}}};
}

}  // namespace

bool LocaleWritesUtf8() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current ? current : "C";
  const bool utf8 = std::setlocale(LC_CTYPE, "") != nullptr &&
                    std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8;
}


std::string CombinationText(const BestCombinations& best, bool utf8) {
  std::string text;
  for (const auto& [name, c] : Kinds(best)) {
    text += std::string(name) + ": " + JoinedText(*c) + " = " + Engineering(c->ohms, "ohm", utf8) + " " +
            Printf("%+.2f%%", c->error_percent) + "\n";
  }
  return text;
}

std::string CombinationJson(ESeries series, double target_ohms, const BestCombinations& best) {
  Json results = Json::object(), combinations = Json::object();
  for (const auto& [name, c] : Kinds(best)) {
    results[name] = c->ohms;
    combinations[name] = {{"arrangement", ArrangementName(c->arrangement)},
                          {"parts", c->parts},
                          {"value", c->ohms},
                          {"error", c->error_percent}};
  }
  const Json json = {{"calculator", "resistor-combination"},
                     {"inputs", {{"target", target_ohms}, {"series", SeriesName(series)}}},
                     {"results", results},
                     {"combinations", combinations}};
  return json.dump(2) + "\n";
}

std::string AnswerText(const CalcAnswer& answer) {
  std::string text;
  for (const AnsweredResult& r : answer.results) {
    text += std::string(r.result->name) + ": " + r.shown;
    if (r.si_value && !r.unit.empty()) text += " " + r.unit;
    if (!r.nearest.empty()) text += NearestText(r.nearest);
    text += "\n";
  }
  if (answer.built) text += BuiltText(*answer.built, answer.utf8);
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
  if (answer.built) json["built"] = BuiltJson(*answer.built);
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

// Unlike the text list, an empty unit stays "" here. The item letter is made into a string because
// the library would store a bare char as a number.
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
