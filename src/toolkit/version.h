// The program's one version text, as the title screens, the menus and
// --version show it.
#pragma once

#include <string>

namespace vlx {

// The digit 2, a full stop and the capital letter O.
inline constexpr const char* kVersionText = "2.O";

// "VOLTARIX Version 2.O".
inline std::string ProgramVersion() { return std::string("VOLTARIX Version ") + kVersionText; }

}  // namespace vlx
