// Where a terminal run keeps the colour file. A VLXCOLOR.DAT in the
// working directory is kept as it always was; without one, the file lives
// in the user's configuration folder, so that a program started from many
// folders keeps one scheme and scatters no files.
#pragma once

#include <filesystem>

#include "toolkit/color_scheme.h"

namespace vlx {

// Reads an environment variable: nullptr when it is not set.
using VariableLookup = const char* (*)(const char* name);
// This process's environment, through std::getenv.
const char* ProcessVariable(const char* name);

// working_file when anything is there under that name; otherwise
// voltarix/VLXCOLOR.DAT under $XDG_CONFIG_HOME, or under $HOME/.config
// where that is unset, empty or relative; working_file again when HOME
// gives no absolute folder either.
std::filesystem::path TerminalColorFile(VariableLookup variable = ProcessVariable,
                                        const std::filesystem::path& working_file =
                                            std::filesystem::path(kColorFileName));

}  // namespace vlx
