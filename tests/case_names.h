// Short names for parameterised cases. Unless told otherwise gtest names
// a case by its index and lists its parameter as a dump of its bytes; the
// helpers here name a case by what it is instead.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vlx::case_names {

// The characters of a name for one character that is not a letter or digit.
inline std::string CharacterName(unsigned char c) {
  switch (c) {
    case ' ': return "Space";
    case '"': return "Quote";
    case ',': return "Comma";
    case '.': return "Point";
    case '-': return "Minus";
    case '+': return "Plus";
    case '&': return "Amp";
    case '#': return "Hash";
    case '\t': return "Tab";
    default: return "Char" + std::to_string(c);
  }
}

// The parts of a key script's name: runs of letters and digits (a run of
// four or more of one character as "9x44"), key names in angle brackets,
// other characters by a word.
inline std::vector<std::string> KeyParts(std::string_view keys) {
  std::vector<std::string> parts;
  bool in_word = false;
  for (std::size_t i = 0; i < keys.size();) {
    const unsigned char c = static_cast<unsigned char>(keys[i]);
    std::size_t run = 1;
    while (i + run < keys.size() && keys[i + run] == keys[i]) ++run;
    const std::size_t close = keys.find('>', i);
    if (c == '<' && close != std::string_view::npos) {
      std::string key(keys.substr(i + 1, close - i - 1));
      if (key.starts_with('#')) key = "Code" + key.substr(1);
      if (key.starts_with('@')) key = "Scan" + key.substr(1);
      parts.push_back(key);
      in_word = false;
      i = close + 1;
    } else if (std::isalnum(c) && run < 4) {
      if (!in_word) parts.emplace_back();
      parts.back() += keys.substr(i, run);
      in_word = true;
      i += run;
    } else {
      parts.push_back(std::isalnum(c) ? std::string(1, keys[i]) + "x" + std::to_string(run)
                                      : CharacterName(c));
      in_word = false;
      i += std::isalnum(c) ? run : 1;
    }
  }
  return parts;
}

// A name for a key script, as gtest allows ([A-Za-z0-9_]): its parts joined
// by "_", a group of up to four parts repeated three times or more written
// once with its count: "12<BS>3" gives "12_BS_3", " s" "Space_s",
// "1<Enter>" typed five times "1_Enter_x5", "" "Nothing".
inline std::string KeysName(std::string_view keys) {
  const std::vector<std::string> parts = KeyParts(keys);
  std::string name;
  const auto add = [&](const std::string& part) { name += (name.empty() ? "" : "_") + part; };
  for (std::size_t i = 0; i < parts.size();) {
    std::size_t best_length = 1, best_count = 1;
    for (std::size_t length = 1; length <= 4; ++length) {
      std::size_t count = 1;
      while (i + (count + 1) * length <= parts.size() &&
             std::equal(parts.begin() + i, parts.begin() + i + length,
                        parts.begin() + i + count * length)) {
        ++count;
      }
      if (count >= 3 && count * length > best_count * best_length) {
        best_length = length;
        best_count = count;
      }
    }
    for (std::size_t k = 0; k < best_length; ++k) add(parts[i + k]);
    if (best_count > 1) add("x" + std::to_string(best_count));
    i += best_length * best_count;
  }
  return name.empty() ? "Nothing" : name;
}

// A name for words: each word capitalised, letters and digits only:
// "Ohm's law" gives "OhmsLaw".
inline std::string WordsName(std::string_view words) {
  std::string name;
  bool word_start = true;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      word_start = false;
    } else if (c == ' ' || c == '-' || c == '/') {
      word_start = true;
    }
  }
  return name;
}

// A name for a number, to ten significant digits: "12", "0p001",
// "Minus0p5", "1e09".
inline std::string NumberName(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  std::string name;
  for (const char c : std::string_view(text)) {
    if (c == '.') {
      name += 'p';
    } else if (c == '-') {
      name += "Minus";
    } else if (c != '+') {
      name += c;
    }
  }
  return name;
}

// A name for the field of a number mask, the text around it left out:
// "#" runs by their length, "." as "p", "," as "c": "Amps= ####,.##" gives
// "Field4cp2"; "NoField" for a mask without one.
inline std::string FieldName(std::string_view mask) {
  const std::size_t start = mask.find_first_of("#.");
  std::string name;
  for (std::size_t i = start; i != std::string_view::npos && i < mask.size();) {
    if (mask[i] == '#') {
      const std::size_t end = std::min(mask.find_first_not_of('#', i), mask.size());
      name += std::to_string(end - i);
      i = end;
    } else if (mask[i] == '.' || mask[i] == ',') {
      name += mask[i] == '.' ? 'p' : 'c';
      ++i;
    } else {
      break;
    }
  }
  return name.find_first_of("0123456789") == std::string::npos ? "NoField" : "Field" + name;
}

}  // namespace vlx::case_names
