// What the shell completion scripts offer: `voltarix __complete WORD...`
// gets the words of the command line after the program's name, the last
// one being the word under completion, and prints the candidates for it,
// drawn from the program's own lists of options, calculators and their
// parameters, tables and diagrams. No candidate means a file name.
#pragma once

#include <string>
#include <vector>

namespace vlx {

// The hidden first argument the completion scripts call the program with.
inline constexpr const char* kCompleteCommand = "__complete";

// The candidates that begin with the last word (empty words means one empty
// word); a candidate ending in "=" wants its value after it, not a space.
std::vector<std::string> CompletionCandidates(const std::vector<std::string>& words);

}  // namespace vlx
