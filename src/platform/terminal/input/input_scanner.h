// Splitting the bytes that come from the terminal into tokens: characters
// of the locale's character set, key sequences the terminal's description
// names, and other complete escape sequences (CSI, SS3, and the string
// sequences DCS, OSC, APC, PM and SOS), which are either key reports or
// answers to questions. A sequence cut off at the end of the bytes is held
// until more bytes come or the caller gives up waiting (the Esc delay).
#pragma once

#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace vlx {

struct InputToken {
  enum class Kind {
    kCharacter,  // value is a character
    kKeyCode,    // value is a curses key code named by the terminal's description
    kSequence,   // bytes holds a complete escape sequence, ESC included
  };
  Kind kind = Kind::kCharacter;
  std::uint32_t value = 0;
  std::string bytes;
  bool operator==(const InputToken&) const = default;
};

class InputScanner {
 public:
  // The curses key code for exactly these bytes, or 0 (curses' key_defined).
  using KeyLookup = int (*)(const std::string& bytes);

  explicit InputScanner(KeyLookup lookup) : lookup_(lookup) {}

  // Takes more bytes; every token they complete goes to out.
  void Feed(std::string_view bytes, std::vector<InputToken>& out);
  // Whether bytes are held that more input could still complete.
  bool holding() const { return !held_.empty(); }
  // Stops waiting: a held Esc, or Esc and one more byte, become those
  // characters (the Esc key, Alt with a key); a longer cut-off sequence or
  // character is dropped, being a damaged answer rather than a key.
  void Flush(std::vector<InputToken>& out);

 private:
  // Takes one token from the start of held_; false if it is unfinished.
  bool TakeToken(std::vector<InputToken>& out);
  bool TakeEscape(std::vector<InputToken>& out);
  bool TakeCharacter(std::vector<InputToken>& out);
  // The length of the described key at the start of held_, with its code.
  std::pair<std::size_t, int> DescribedKey() const;

  KeyLookup lookup_;
  std::string held_;
  std::mbstate_t state_{};
};

}  // namespace vlx
