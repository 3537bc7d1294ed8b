// A flood of typed bytes (a paste) taken from the terminal in a few reads
// instead of one byte at a time through curses, which costs two system
// calls per byte. Like curses, it waits up to the Esc delay for the rest
// of a key sequence or character that the bytes end in the middle of.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vlx {

// The length of the front of bytes whose keys can be taken now: all of
// them, but for a last Esc close enough to the end to begin a key
// sequence that has not come whole (as the curses terminal defines its
// sequences), or the bytes of a last character that is not complete.
std::size_t CompletePrefix(std::string_view bytes);

// When at least a paste's worth of bytes waits on terminal fd (curses'
// own queue being empty), reads them, and the rest of an unfinished end
// if it comes within the Esc delay; else returns nothing.
std::string ReadPastedBytes(int fd);

}  // namespace vlx
