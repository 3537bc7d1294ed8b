/*
 * Builds the help text of one calculator from its own description, so that parameters, units and
 * results are listed as the calculator declares them. The sections are joined in a fixed order:
 * usage, title, parameters, results, how values are written, notes on bare numbers, and the
 * example with its output. Long lines go through one folding routine that measures characters
 * rather than bytes. The example is looked up by calculator name, and the same string serves both
 * the printed command and the argument list for running it.
 */
#include "commands/calculator_help.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

namespace vlx {
namespace {

// The calculator text must equal the calculator's name exactly. The arguments are one string that
// is later split at blanks, so a value in it cannot hold a blank.
struct Example {
  std::string_view calculator;
  std::string_view arguments;
};

// One everyday case for each calculator.
constexpr std::array kExamples = std::to_array<Example>({
    {"555-monostable", "delay=1 c=10u"},
    {"555-astable", "frequency=1k duty=60 c=100n"},
    {"t-pad", "input=600 output=600 attenuation=20"},
    {"h-pad", "input=600 output=600 attenuation=20"},
    {"pi-pad", "input=50 output=50 attenuation=10"},
    {"o-pad", "input=600 output=600 attenuation=20"},
    {"zener", "vin-min=12 vin-max=15 load-min=10m load-max=50m zener=9.1"},
    {"ammeter-shunt", "meter=50 full-scale=1m range=100m"},
    {"voltmeter-multiplier", "meter=50 volts=10 full-scale=1m"},
    {"db-voltage", "reference=0.775 measured=7.75"},
    {"db-current", "reference=2mA measured=1mA"},
    {"db-power", "reference=1 measured=2W"},
    {"temperature", "f=212"},
    {"ohms", "volts=12 amps=2"},
    {"parallel", "r=100 r=220 r=470"},
    {"resonance", "c=100n l=100uH"},
    {"speaker-tap-watts", "line=70 power=100 speakers=10"},
    {"speaker-tap-ohms", "line=70 power=100 speakers=10"},
    {"coax", "inner=1 outer=3.5 dielectric=polyethylene"},
    {"coil-inductance", "radius=0.5 length=1 turns=20"},
    {"coil-turns", "inductance=10u radius=0.5 length=1"},
    {"voltage-divider", "supply=12 tap=5 load=0.1"},
    {"telemetry-3-12s", "max=100 reading=50"},
    {"telemetry-0-13.33s", "max=100 reading=25"},
    {"telemetry-4-20ma", "max=100 reading=50"},
    {"telemetry-1-5v", "max=100 reading=25"},
    {"telemetry-0-50mv", "max=100 reading=50"},
    {"telemetry-0-100mv", "max=250 signal=75mV"},
    {"telemetry-0-200mv", "max=100 reading=40"},
    {"temperature-electrical", "c=40"},
    {"true-power", "volts=120 amps=10 pf=0.8"},
    {"watts-1phase", "volts=230 amps=10 pf=0.9"},
    {"watts-3phase", "volts=480 amps=10 pf=0.9"},
    {"amps-1phase", "hp=1 volts=230 pf=0.8 efficiency=0.85"},
    {"amps-3phase", "hp=10 volts=460 pf=0.85 efficiency=0.9"},
    {"pump-hp", "gpm=100 head=50 gravity=1 efficiency=0.5"},
    {"rpm", "poles=4 frequency=60"},
    {"frequency", "poles=4 rpm=1800"},
    {"poles", "frequency=60 sync-rpm=1800"},
    {"slip", "sync-rpm=1800 full-load-rpm=1750"},
    {"full-load-rpm", "sync-rpm=1800 slip=3"},
    {"conductor-size", "amps=15"},
});

// Gives an empty view for a calculator without an entry; the help's example line then ends after
// the name, and ExampleArguments returns an empty vector.
std::string_view ExampleOf(const Calculator& calculator) {
  for (const Example& example : kExamples) {
    if (example.calculator == calculator.name) return example.arguments;
  }
  return {};
}

// Both bare and prefixed carry their own explanation after the value. With name c, "0.1 is 0.1 F"
// and "100n for 100 nF" the text reads "(c=0.1 is 0.1 F):" and then "write c=100n for 100 nF."
std::string BareNumberNote(const std::string& name, const char* unit_name, const char* bare,
                           const char* prefixed) {
  return "A bare number for " + name + " is in " + unit_name + " (" + name + "=" + bare +
         "):\nwrite " + name + "=" + prefixed + ".\n";
}

// What a bare number means for a capacitance or an inductance, which are
// seldom whole farads or henries.
std::string BareNumberNotes(const Calculator& calculator) {
  std::string notes;
  for (const Parameter& p : calculator.parameters) {
    const std::string name(p.name);
    // The units are compared exactly, so only parameters declared in plain F or H get a note, one
    // for each such parameter.
    if (p.unit == "F") notes += BareNumberNote(name, "farads", "0.1 is 0.1 F", "100n for 100 nF");
    if (p.unit == "H") notes += BareNumberNote(name, "henries", "0.01 is 0.01 H", "10m for 10 mH");
  }
  return notes;
}

// Every line comes out ending in a newline, even a last one that had none; an empty text stays
// empty.
std::string Indented(const std::string& text) {
  std::string indented;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) indented += "  " + line + "\n";
  return indented;
}

// Characters on a line, counting a UTF-8 sequence (°) as one.
std::size_t Width(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are skipped. The degree sign is C2
  // B0: C2 is counted and B0 is not, which makes one.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The words after lead, folded at 79 columns, each further line indented
// by `hang` blanks.
std::string Folded(const std::string& lead, std::string_view words, std::size_t hang) {
  constexpr std::size_t kColumns = 79;
  std::string text = lead, line_start_pad(hang, ' ');
  std::size_t column = Width(lead);
  std::istringstream split{std::string(words)};
  // A lead that is empty or ends in a blank needs no separator, so the first word follows it
  // directly and is never moved to a new line.
  bool line_start = lead.empty() || lead.back() == ' ';
  for (std::string word; split >> word; line_start = false) {
    // The 1 is the blank before the word. At column 70 a word of 8 makes 79 and stays, while one
    // of 9 makes 80 and moves down. A word too long for any line is kept whole.
    if (!line_start && column + 1 + Width(word) > kColumns) {
      text += "\n" + line_start_pad;
      column = hang;
    } else if (!line_start) {
      text += ' ';
      ++column;
    }
    text += word;
    column += Width(word);
  }
  return text + "\n";
}

// The first pass finds the widest name so that the second can line up the units below each other.
std::string ParametersText(const Calculator& calculator) {
  std::size_t name_width = 0;
  for (const Parameter& p : calculator.parameters) name_width = std::max(name_width, Width(p.name));
  std::string text = "Parameters (name, unit, meaning):\n";
  for (const Parameter& p : calculator.parameters) {
    std::string lead = "  " + std::string(p.name);
    // With c and delay as the names, name_width is 5: c is followed by 5 - 1 + 2 = 6 blanks and
    // delay by 2, and both units start in the same column.
    lead += std::string(name_width - Width(p.name) + 2, ' ');
    const std::string unit = p.unit.empty() ? "-" : std::string(p.unit);
    const std::size_t unit_width = Width(unit);
    // Units are padded to five columns: ohm gets 2 blanks and "-" gets 4. A unit of five
    // characters or more still gets one, so the lead always ends in a blank, and Folded adds none
    // of its own.
    lead += unit + std::string(unit_width < 5 ? 5 - unit_width : 1, ' ');
    // The lead's width is also the hanging indent, so a folded meaning continues under its own
    // first word.
    text += Folded(lead, std::string(p.meaning) + (p.repeated ? " (repeatable)" : ""),
                   Width(lead));
  }
  return text;
}

std::string ResultsText(const Calculator& calculator) {
  std::string results;
  for (const Result& r : calculator.results) {
    results += (results.empty() ? "" : ", ") + std::string(r.name) + " (" +
               std::string(r.unit.empty() ? "-" : r.unit) + ")";
  }
  // This lead ends in a colon, so Folded puts a blank before the first result. The names and units
  // are joined first and split again at blanks, which means a line may break between a name and
  // its unit.
  return Folded("Results (name, unit):", results, 2);
}

}  // namespace

std::vector<std::string> ExampleArguments(const Calculator& calculator) {
  std::vector<std::string> arguments;
  std::istringstream words{std::string(ExampleOf(calculator))};
  for (std::string word; words >> word;) arguments.push_back(word);
  return arguments;
}

// Nothing is calculated here: the caller supplies example_output, which should come from running
// ExampleArguments so that it answers the command printed above it.
std::string CalculatorHelp(const Calculator& calculator, const std::string& example_output) {
  const std::string name(calculator.name);
  const std::string where = " (" + std::string(MenuName(calculator.menu)) + " menu, item " +
                            std::string(1, calculator.item) + ")";
  return "Usage: voltarix calc " + name + " [PARAM=VALUE]... [--json]\n" +
         Folded("", std::string(calculator.title) + where, 0) + "\n" + ParametersText(calculator) +
         ResultsText(calculator) +
         "Values are in SI units with an optional prefix and unit, its letters in\n"
         "either case: 4k7, R47, 1meg, 100n, 10uf, 10mV. A value the screen would\n"
         "refuse is refused with its rule (status 2).\n" +
         BareNumberNotes(calculator) + "\n" +
         Folded("Example: voltarix calc " + name, ExampleOf(calculator), 4) +
         Indented(example_output);
}

}  // namespace vlx
