// Outside input (key names, file names, option values) echoed in a message
// must not be able to drive the terminal that shows the message.
#pragma once

#include <string>
#include <string_view>

namespace vlx {

// The text with every control character written as a C escape ("\033",
// "\n", and "\\" for the backslash itself): bytes 0-31 and 127, the C1
// controls U+0080-U+009F, and any byte that is not part of a well-formed
// UTF-8 sequence (which an 8-bit terminal could read as a C1 control).
// Printable ASCII and UTF-8 letters stay as they are.
std::string PrintableText(std::string_view text);

}  // namespace vlx
