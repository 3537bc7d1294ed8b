// Short names for parameterised cases. Unless told otherwise gtest names
// a case by its index and lists its parameter as a dump of its bytes; the
// helpers here name a case by what it is instead.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace vlx::testing {

// A name for a key script, as gtest allows ([A-Za-z0-9_]): letters and
// digits as typed (a run of four or more of one as "9x44"), a key name in
// angle brackets by its name, any other character by a word, the parts
// joined by "_": "12<BS>3" gives "12_BS_3", " s" "Space_s", "" "Nothing".
inline std::string KeysName(std::string_view keys) {
  std::string name;
  bool in_word = false;
  const auto part = [&](const std::string& text, bool word) {
    if (!name.empty() && !(word && in_word)) name += '_';
    name += text;
    in_word = word;
  };
  for (std::size_t i = 0; i < keys.size();) {
    const unsigned char c = static_cast<unsigned char>(keys[i]);
    if (c == '<' && keys.find('>', i) != std::string_view::npos) {
      const std::size_t end = keys.find('>', i);
      std::string key(keys.substr(i + 1, end - i - 1));
      if (key.starts_with('#')) key = "Code" + key.substr(1);
      if (key.starts_with('@')) key = "Scan" + key.substr(1);
      part(key, false);
      i = end + 1;
    } else if (std::isalnum(c)) {
      std::size_t run = 1;
      while (i + run < keys.size() && keys[i + run] == keys[i]) ++run;
      if (run >= 4) {
        part(std::string(1, keys[i]) + "x" + std::to_string(run), false);
      } else {
        part(std::string(keys.substr(i, run)), true);
      }
      i += run;
    } else {
      const char* word = c == ' '    ? "Space"
                         : c == '"'  ? "Quote"
                         : c == ','  ? "Comma"
                         : c == '.'  ? "Point"
                         : c == '-'  ? "Minus"
                         : c == '\t' ? "Tab"
                                     : nullptr;
      part(word != nullptr ? word : "Char" + std::to_string(c), false);
      ++i;
    }
  }
  return name.empty() ? "Nothing" : name;
}

// A name for a number: "12", "0p001", "m0p5", "1e09".
inline std::string NumberName(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  std::string name;
  for (const char c : std::string_view(text)) {
    if (c == '.') name += 'p';
    else if (c == '-') name += 'm';
    else if (c != '+') name += c;
  }
  return name;
}

}  // namespace vlx::testing
