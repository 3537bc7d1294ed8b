// The key reader as a table: every line of tests/terminal_tables/*.keys is
// bytes as a terminal sends them, the keys the program gets from them and
// what the front end learns from the answers among them. Each script is
// read as one piece and again byte by byte, as a slow link delivers it:
// both must give the same. No terminal description is consulted, so every
// key must be known by its sequence alone, whatever TERM says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/terminal/input/key_decoding.h"
#include "platform/terminal/input/terminal_input.h"
#include "scoped_character_type.h"

namespace vlx {
namespace {

const std::filesystem::path kTables = std::filesystem::path(VLX_SOURCE_DIR) / "tests/terminal_tables";
constexpr int kEscapeDelayMs = 25;

struct KeyScript {
  std::string where;  // file:line
  std::vector<std::string> pieces;  // the bytes, split where the Esc delay runs out
  std::string keys;
  std::string learned;
};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes as written: \e \r \t \b \a \s (space) \\ \xHH, and \p where
// the Esc delay runs out before the next byte.
std::vector<std::string> Pieces(const std::string& written, std::string& error) {
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] != '\\') {
      pieces.back() += written[i];
      continue;
    }
    if (++i == written.size()) break;
    switch (written[i]) {
      case 'e': pieces.back() += '\x1b'; break;
      case 'r': pieces.back() += '\r'; break;
      case 't': pieces.back() += '\t'; break;
      case 'b': pieces.back() += '\b'; break;
      case 'a': pieces.back() += '\a'; break;
      case 's': pieces.back() += ' '; break;
      case '\\': pieces.back() += '\\'; break;
      case 'p': pieces.emplace_back(); break;
      case 'x': {
        const int high = i + 2 < written.size() ? HexDigit(written[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(written[i + 2]) : -1;
        if (low < 0) {
          error = "bad \\x in " + written;
          return {};
        }
        pieces.back() += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: error = std::string("unknown escape \\") + written[i] + " in " + written; return {};
    }
  }
  if (written.empty()) error = "no bytes";
  return pieces;
}

std::vector<KeyScript> ReadScripts() {
  std::vector<KeyScript> scripts;
  for (const auto& item : std::filesystem::directory_iterator(kTables)) {
    if (item.path().extension() != ".keys") continue;
    std::ifstream in(item.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::string where = item.path().filename().string() + ":" + std::to_string(number);
      if (Trimmed(line).empty() || line[0] == '#') continue;
      std::vector<std::string> columns;
      std::istringstream fields(line);
      for (std::string field; std::getline(fields, field, '|');) columns.push_back(Trimmed(field));
      if (columns.size() != 4 || columns[3].empty()) {
        ADD_FAILURE() << where << ": not bytes | keys | learned | terminal";
        continue;
      }
      std::string error;
      KeyScript script{where, Pieces(columns[0], error), columns[1], columns[2]};
      if (!error.empty()) {
        ADD_FAILURE() << where << ": " << error;
        continue;
      }
      scripts.push_back(std::move(script));
    }
  }
  return scripts;
}

// The requests the front end acts on itself, named as keys in the tables.
struct ActionName {
  std::string_view name;
  InputAction action;
};
constexpr ActionName kActionNames[] = {
    {"<Interrupt>", InputAction::kInterrupt},
    {"<Quit>", InputAction::kQuit},
    {"<Suspend>", InputAction::kSuspend},
};

// The keys column: the headless key notation, with the requests by name.
std::vector<DecodedInput> ExpectedKeys(const std::string& text, std::string& error) {
  std::vector<DecodedInput> expected;
  std::string pending;
  const auto take_pending = [&] {
    const auto parsed = ParseKeyScript(pending);
    pending.clear();
    if (const auto* failure = std::get_if<KeyScriptError>(&parsed)) {
      error = failure->message;
      return;
    }
    for (const Key& key : std::get<std::vector<Key>>(parsed)) expected.push_back({InputAction::kKey, key});
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool named = false;
    for (const ActionName& action : kActionNames) {
      if (std::string_view(text).substr(i).starts_with(action.name)) {
        take_pending();
        expected.push_back({action.action, {}});
        i += action.name.size() - 1;
        named = true;
        break;
      }
    }
    if (!named) pending += text[i];
  }
  take_pending();
  return expected;
}

std::string Describe(const std::vector<DecodedInput>& inputs) {
  std::string out;
  for (const DecodedInput& input : inputs) {
    if (input.action != InputAction::kKey) {
      for (const ActionName& action : kActionNames) {
        if (action.action == input.action) out += action.name;
      }
      continue;
    }
    const Key& key = input.key;
    if (key.character == 0) out += "<@" + std::to_string(key.scan) + ">";
    else if (key.character > ' ' && key.character < 127 && key.character != '<') out += static_cast<char>(key.character);
    else out += "<#" + std::to_string(key.character) + ">";
  }
  return out;
}

// What the answers told, in this order.
std::string Learned(const TerminalReplies& replies) {
  std::vector<std::string> words;
  if (replies.complete()) words.push_back("attributes");
  if (replies.sixel()) words.push_back("sixel");
  if (replies.kitty()) words.push_back("kitty-graphics");
  if (replies.keyboard_protocol()) words.push_back("keyboard-protocol");
  if (const auto size = replies.cell_size()) {
    words.push_back("cell=" + std::to_string(size->first) + "x" + std::to_string(size->second));
  }
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

int NoDescription(const std::string&) { return 0; }

struct Outcome {
  std::vector<DecodedInput> keys;
  std::string learned;
};

// Feeds the pieces, whole or a byte at a time, the Esc delay running out
// between them and after the last.
Outcome Read(const std::vector<std::string>& pieces, bool bytewise) {
  TerminalInput input(-1, kEscapeDelayMs, NoDescription);
  long now = 0;
  for (const std::string& piece : pieces) {
    if (bytewise) {
      for (char byte : piece) input.Take(std::string(1, byte), ++now);
    } else if (!piece.empty()) {
      input.Take(piece, ++now);
    }
    now += kEscapeDelayMs;
    input.Take({}, now);
  }
  Outcome outcome;
  for (const LegacyInput& key : input.keys()) {
    const DecodedInput decoded = DecodeTerminalInput(key.is_key_code, key.value);
    if (decoded.action != InputAction::kIgnore) outcome.keys.push_back(decoded);
  }
  outcome.learned = Learned(input.replies());
  return outcome;
}

TEST(TerminalKeyScriptsTest, EveryScriptGivesItsKeysAndAnswers) {
  ScopedCharacterType utf8("C.UTF-8");  // typed characters that are not ASCII come in UTF-8
  const std::vector<KeyScript> scripts = ReadScripts();
  ASSERT_GT(scripts.size(), 200u) << "the tables are read from " << kTables;
  for (const KeyScript& script : scripts) {
    std::string error;
    const std::vector<DecodedInput> expected = ExpectedKeys(script.keys, error);
    ASSERT_TRUE(error.empty()) << script.where << ": " << error;
    for (bool bytewise : {false, true}) {
      const Outcome got = Read(script.pieces, bytewise);
      EXPECT_EQ(Describe(got.keys), Describe(expected))
          << script.where << (bytewise ? ", a byte at a time" : "") << ": keys";
      EXPECT_EQ(got.learned, script.learned)
          << script.where << (bytewise ? ", a byte at a time" : "") << ": what the answers told";
    }
  }
}

}  // namespace
}  // namespace vlx
