// A shell command's options read with getopt_long, as the program's own
// options are: long options abbreviated while unambiguous, a value after
// "=" or as the next argument, "--" ending the options, and the other
// arguments (the operands) kept in the order given.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vlx {

// One option a command takes: its long name, whether a value comes with it,
// and an optional one-letter form ('h' for -h).
struct OptionEntry {
  const char* name;
  bool takes_value = false;
  char letter = 0;
};

struct GivenOptions {
  std::vector<std::pair<std::string, std::string>> given;  // long name, value; in order
  std::vector<std::string> operands;                       // the other arguments, in order

  bool Has(std::string_view name) const { return Count(name) > 0; }
  int Count(std::string_view name) const;
  // The value given last, when the option was given.
  std::optional<std::string> Value(std::string_view name) const;
};

// The arguments as getopt_long wants them: writable C strings, a program
// name first, a null pointer last.
class GetoptArguments {
 public:
  explicit GetoptArguments(const std::vector<std::string>& args);
  GetoptArguments(const GetoptArguments&) = delete;  // the pointers point into words_
  GetoptArguments& operator=(const GetoptArguments&) = delete;
  int argc() const { return static_cast<int>(words_.size()); }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

// Reads args (those after the command's name) against options; the problem,
// without any lead, when an option is unknown, ambiguous, missing its value
// or given one it does not take. Each call starts getopt's scan afresh
// (optind = 0: glibc's full reinitialisation, which also forgets a scan left
// halfway inside "-abc"), so a batch or a test may read any number of times.
std::variant<GivenOptions, std::string> ReadOptions(std::span<const OptionEntry> options,
                                                    const std::vector<std::string>& args);

}  // namespace vlx
