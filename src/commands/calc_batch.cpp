#include "commands/calc_batch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "toolkit/printable_text.h"

namespace vlx {
namespace {

using Json = nlohmann::ordered_json;

// The words of a line split at blanks; none for a blank line or a comment.
std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream split(line);  // blanks, tabs and a CR from a CRLF file all separate
  for (std::string word; split >> word;) {
    if (words.empty() && word.starts_with('#')) break;
    words.push_back(std::move(word));
  }
  return words;
}

// calc's own JSON answer on one line, the line's number first.
std::string JsonLine(std::size_t number, const CommandResult& result) {
  Json line = {{"line", number}};
  if (result.out.empty()) {
    line["status"] = result.status;
    line["error"] = result.error;
  } else {
    line.update(Json::parse(result.out));
  }
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// A line for standard error, after the number of the batch's line.
void WriteLine(std::ostream& err, std::size_t number, const std::string& text) {
  err << "voltarix: line " << number << ": " << PrintableText(text) << '\n';
}

}  // namespace

int RunCalcBatch(std::istream& in, std::ostream& out, std::ostream& err, bool json,
                 const LineCalculation& calculate) {
  int worst = 0;
  bool answered = false;
  std::size_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string> words = WordsOf(line);
    if (words.empty()) continue;
    const CommandResult result = calculate(words);
    worst = std::max(worst, result.status);
    if (json) {
      out << JsonLine(number, result);
    } else {
      if (!result.out.empty()) out << (answered ? "\n" : "") << result.out;
      answered = answered || !result.out.empty();
      if (!result.error.empty()) WriteLine(err, number, result.error);
      for (const std::string& warning : result.warnings) WriteLine(err, number, warning);
    }
    // Each answer goes out at once, for a program that writes a line and
    // waits for its answer; a closed output ends the batch.
    if (!out.flush()) return kCommandFailure;
  }
  return worst;
}

}  // namespace vlx
