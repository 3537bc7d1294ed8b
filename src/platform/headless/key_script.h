// The notation of scripted keys: each character is its key, except names in
// angle brackets such as <Enter>, <F1>, <lt>, <#N> and <@N>.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/platform.h"

namespace vlx {

struct KeyScriptError {
  std::string message;
};

// The keys of a script in order, or the first name that is not understood.
std::variant<std::vector<Key>, KeyScriptError> ParseKeyScript(std::string_view script);

}  // namespace vlx
