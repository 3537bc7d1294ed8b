// The shell commands' argument reading and value syntax: calc, table and
// draw with argument vectors made from arbitrary bytes. Status 0, 1 or 2;
// nothing on standard output with status 2; one error line that escaping
// keeps on one line; JSON output that parses (so no NaN or Infinity).
// Pictures go to one file of a folder of this process's own.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/calc_command.h"
#include "commands/draw_command.h"
#include "commands/table_command.h"
#include "fuzz/fuzz_failure.h"
#include "toolkit/printable_text.h"

namespace {

// The folder pictures go to, made at the first input and removed at exit.
class PictureFolder {
 public:
  PictureFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vlx-fuzz-commands-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) vlx::fuzz::Fail("no work folder");
    path_ = pattern;
  }
  ~PictureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Picture() const { return (path_ / "picture.png").string(); }

 private:
  std::filesystem::path path_;
};

// The arguments: the bytes split at each 0 byte. A --png of the input's
// own is dropped, so that nothing is written outside the folder (an
// abbreviated one makes two, which draw refuses), and so is calc's --batch
// in any abbreviation, which would read the fuzzer's standard input.
std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--png") {
      ++i;
    } else if (!args[i].starts_with("--png") && !args[i].starts_with("--b")) {
      kept.push_back(args[i]);
    }
  }
  return kept;
}

// Whether the word stands among the options: "--" ends them, and what
// follows is an operand however it reads.
bool Has(const std::vector<std::string>& args, const std::string& word) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == word) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const PictureFolder folder;
  const int command = data[0] % 3;
  std::vector<std::string> args = Arguments(data + 1, size - 1);
  vlx::CommandResult result;
  if (command == 0) {
    result = vlx::RunCalcCommand(args);
  } else if (command == 1) {
    result = vlx::RunTableCommand(args);
  } else {
    args.push_back("--png=" + folder.Picture());
    result = vlx::RunDrawCommand(args);
  }
  vlx::fuzz::Require(result.status >= 0 && result.status <= 2, "a status other than 0, 1 or 2");
  if (result.status == 2) {
    vlx::fuzz::Require(result.out.empty(), "output with status 2");
    vlx::fuzz::Require(!result.error.empty(), "status 2 without an error line");
    const std::string line = vlx::PrintableText(result.error);
    for (const char c : line) {
      vlx::fuzz::Require(static_cast<unsigned char>(c) >= 32 && c != 127,
                         "a control character in the escaped error line");
    }
  } else if (Has(args, "--json") && !result.help) {  // help is text whatever else is given
    vlx::fuzz::Require(nlohmann::json::accept(result.out), "JSON output that does not parse");
  }
  return 0;
}
