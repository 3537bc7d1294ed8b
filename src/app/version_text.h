// What `voltarix --version` prints, in the form GNU tools use: the program
// and its release, the copyright and the licence. The screens show their
// own version text (toolkit/version.h).
#pragma once

#include <string>

namespace vlx {

std::string VersionText();

}  // namespace vlx
