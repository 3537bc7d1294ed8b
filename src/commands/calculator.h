// A calculator of the command line: what it is called, where its screen
// stands in the menus, the parameters it takes, the results it gives, and
// the function from the given values to the results, which calls the same
// calculation module, refusal conditions and masks as the screen.
//
// How a calculator is declared, once:
// - Its formulas, refusal rules, rounding and masks live in the topic's
//   calculation module, `<topic>_calc.{h,cpp}` in the topic's folder
//   (electronics/ohms_law_calc.h). A module includes only numbers/, the
//   standard library and, where it must, another _calc module; it knows no
//   Session and no screen. The screen, calc and draw all call it.
// - The calculator, in a file of commands/, names its parameters and its
//   results with two enumerations, and declares each one's text, unit and
//   meaning in a table whose rows stand in enumerator order:
//     enum class ZenerIn { vin_min, vin_max, load_min, load_max, zener };
//     constexpr auto kZenerParameters = Parameters<ZenerIn>({
//         {ZenerIn::vin_min, {"vin-min", "V", "the lowest input voltage"}}, ...});
//   and likewise ResultsOf<ZenerOut>({...}) for the results; a designed
//   part's row ends with why a value at or below zero cannot be built.
//   A row out of order, or one left out before the last, stops the
//   compile; reading an enumerator past the table throws std::logic_error,
//   which the calculator declaration test meets on every calculator.
// - Its calculation reads given values by enumerator and returns results
//   by enumerator: Results<ZenerOut> F(const Given<ZenerIn>& in), with
//   in.Get(ZenerIn::zener) and {ZenerOut::series, value, mask}, or
//   Unmasked(id, value) for a result no screen shows (engineering form); a
//   module's own enumeration may name the results (OhmsLawQuantity). A name
//   the calculator does not declare does not compile, nor does a
//   parameter or result of another calculator.
// - Declare<F>("name", "title", menu, item, parameters, results) makes the
//   Calculator, and checks that F reads and writes those enumerations.
// - A step that `voltarix draw` shares with calc (the 555 and pad designs)
//   takes Given<In> too and stands in the calculator's header
//   (commands/timer_calculators.h); the drawing checks ReadsWith<In>()
//   before it reads, so it cannot read another calculator's parameters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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
  // A designed part: why no part has the value when it comes out at or
  // below zero or undefined, and, where zero has another cause than a
  // negative value, why it is zero or undefined.
  std::string_view unbuildable = "";
  std::string_view unbuildable_at_zero = "";
};

// An entry the screen would refuse, or a parameter that is missing: the
// message names the parameter and the rule.
struct Refusal {
  std::string message;
};

// Ends a calculation with a refusal.
[[noreturn]] void Refuse(std::string message);

// The values given to one calculator, by the index of the parameter in its
// table, each kept as typed so that it can be read in the unit of the
// screen's prompt.
class Inputs {
 public:
  // A value as typed, or the exact number a choice stands for.
  using Value = std::variant<Quantity, double>;

  explicit Inputs(std::span<const Parameter> parameters) : parameters_(parameters) {}

  void Add(std::size_t parameter, Value value);

  bool Has(std::size_t parameter) const;
  // The value in units of 10^scale of the parameter's unit (scale -6 for
  // microfarads); refuses a missing parameter, naming it.
  double Get(std::size_t parameter, int scale = 0) const;
  // Every value of a repeated parameter, in the order given.
  std::vector<double> All(std::size_t parameter, int scale = 0) const;
  std::string_view Name(std::size_t parameter) const;
  // Every parameter given, in the order first given, with its values in SI units.
  std::vector<std::pair<const Parameter*, std::vector<double>>> InSi() const;

 private:
  std::span<const Parameter> parameters_;
  std::vector<std::pair<std::size_t, std::vector<Value>>> values_;
};

template <typename Id>
constexpr std::size_t IndexOf(Id id) {
  static_assert(std::is_enum_v<Id>);
  return static_cast<std::size_t>(id);
}

// The inputs as one calculator reads them: by its own enumerators.
template <typename In>
class Given {
 public:
  explicit Given(const Inputs& inputs) : inputs_(inputs) {}
  bool Has(In id) const { return inputs_.Has(IndexOf(id)); }
  double Get(In id, int scale = 0) const { return inputs_.Get(IndexOf(id), scale); }
  std::vector<double> All(In id, int scale = 0) const { return inputs_.All(IndexOf(id), scale); }
  std::string Name(In id) const { return std::string(inputs_.Name(IndexOf(id))); }

 private:
  const Inputs& inputs_;
};

// Words a screen shows for a result: the result itself (a wire size such
// as "00"), or a message in its place ("560 Amps is Maximum in table").
struct ShownWords {
  std::string text;
  bool is_value;
};

// A result as the screen has it: its value in the screen's unit after the
// topic's own rounding, and the mask it is printed with.
template <typename Out>
struct ComputedAs {
  Out id;
  double screen_value;
  std::string_view mask;
  // A result the screen shows in words instead of through a mask.
  std::optional<ShownWords> words{};
  // A result no screen shows, written in engineering form instead of a mask.
  bool engineering = false;
};

// A result no screen shows: four significant digits and an SI prefix in
// text, the whole double in JSON.
template <typename Out>
ComputedAs<Out> Unmasked(Out id, double value) {
  return {id, value, {}, std::nullopt, true};
}

template <typename Out>
using Results = std::vector<ComputedAs<Out>>;

// A result of whichever calculator, by the index of its row in the table.
using Computed = ComputedAs<std::size_t>;

using Calculation = std::vector<Computed> (*)(const Inputs&);

// One address for each enumeration, which tells a calculator's parameter
// enumeration from any other's at run time.
template <typename Id>
inline constexpr char kEnumerationTag = 0;

struct Calculator {
  std::string_view name;
  std::string_view title;
  CalculatorMenu menu;
  char item;  // the menu item's letter
  std::span<const Parameter> parameters;
  std::span<const Result> results;
  Calculation calculate;  // throws Refusal
  const void* parameter_enumeration;  // the kEnumerationTag of the parameters' enumeration

  const Parameter* FindParameter(std::string_view parameter) const;
  // Whether In names this calculator's parameters: a step that reads the
  // inputs itself (as a drawing's does) checks this first.
  template <typename In>
  bool ReadsWith() const {
    return parameter_enumeration == &kEnumerationTag<In>;
  }
  // The declared result a computed one stands for; a result beyond the
  // table is a programming error, thrown as std::logic_error.
  const Result& ResultOf(const Computed& computed) const;
};

// A calculator's table of parameters or results, with the enumeration that
// names its rows.
template <typename Id, typename Row, std::size_t N>
struct Declared {
  std::array<Row, N> rows;
};

template <typename Id, typename Row>
struct DeclaredRow {
  Id id;
  Row row;
};

// The rows, checked at compile time to stand in enumerator order.
template <typename Id, typename Row, std::size_t N>
consteval Declared<Id, Row, N> InEnumeratorOrder(const DeclaredRow<Id, Row> (&rows)[N]) {
  Declared<Id, Row, N> declared{};
  for (std::size_t i = 0; i < N; ++i) {
    if (IndexOf(rows[i].id) != i) throw "a row stands out of its enumerator's order";
    declared.rows[i] = rows[i].row;
  }
  return declared;
}

template <typename In, std::size_t N>
consteval Declared<In, Parameter, N> Parameters(const DeclaredRow<In, Parameter> (&rows)[N]) {
  return InEnumeratorOrder(rows);
}

template <typename Out, std::size_t N>
consteval Declared<Out, Result, N> ResultsOf(const DeclaredRow<Out, Result> (&rows)[N]) {
  return InEnumeratorOrder(rows);
}

namespace calculator_detail {

template <typename F>
struct Signature;
template <typename In, typename Out>
struct Signature<Results<Out> (*)(const Given<In>&)> {
  using InType = In;
  using OutType = Out;
};

template <auto F>
std::vector<Computed> Run(const Inputs& inputs) {
  using In = typename Signature<decltype(F)>::InType;
  std::vector<Computed> computed;
  for (auto& result : F(Given<In>(inputs))) {
    computed.push_back({IndexOf(result.id), result.screen_value, result.mask,
                        std::move(result.words), result.engineering});
  }
  return computed;
}

}  // namespace calculator_detail

// The calculator whose calculation F reads the parameters' enumeration and
// writes the results'.
template <auto F, typename In, typename Out, std::size_t NP, std::size_t NR>
constexpr Calculator Declare(std::string_view name, std::string_view title, CalculatorMenu menu,
                             char item, const Declared<In, Parameter, NP>& parameters,
                             const Declared<Out, Result, NR>& results) {
  using Signature = calculator_detail::Signature<decltype(F)>;
  static_assert(std::is_same_v<typename Signature::InType, In>,
                "the calculation reads another calculator's parameters");
  static_assert(std::is_same_v<typename Signature::OutType, Out>,
                "the calculation writes another calculator's results");
  return {name, title, menu, item, parameters.rows, results.rows, calculator_detail::Run<F>,
          &kEnumerationTag<In>};
}

}  // namespace vlx
