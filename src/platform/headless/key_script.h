// The notation of scripted keys: each character is its key, except names in
// angle brackets such as <Enter>, <F1>, <lt>, <#N> and <@N>.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/platform.h"

namespace vlx {

// A name that is not understood, with its place; a streamed script throws
// it when the program reaches it.
struct KeyScriptError {
  std::string message;
};

// Reads the notation a byte at a time, holding no more than one key name,
// so that a script of any length is read in flat memory.
class KeyScriptParser {
 public:
  using Step = std::variant<std::monostate, Key, KeyScriptError>;
  // The key this byte completes, nothing while a name is still open, or
  // the error of the name it closes.
  Step Take(char byte);
  // At the end of the script: the error of a name left open, if any.
  std::optional<KeyScriptError> Finish() const;

 private:
  std::uint64_t position_ = 0;            // bytes taken so far
  std::optional<std::uint64_t> opened_;   // where the open name's '<' stands
  std::string name_;                      // its first characters
};

// The keys of a script in order, or the first name that is not understood.
std::variant<std::vector<Key>, KeyScriptError> ParseKeyScript(std::string_view script);

}  // namespace vlx
