// The version text the title screens and the menus show (--version gives
// the release in the GNU form: app/version_text.h).
#pragma once

#include <string>

namespace vlx {

// The digit 2, a full stop and the capital letter O.
inline constexpr const char* kVersionText = "2.O";

// "VOLTARIX Version 2.O".
inline std::string ProgramVersion() { return std::string("VOLTARIX Version ") + kVersionText; }

}  // namespace vlx
