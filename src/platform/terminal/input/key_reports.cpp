// Decoding CSI and SS3 key reports.
#include "platform/terminal/input/key_reports.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace vlx {
namespace {

// Modifier bits of a report's second parameter (its value less one).
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kControl = 4;
constexpr int kLocks = 64 | 128;  // Caps Lock and Num Lock: not modifiers here

constexpr std::uint32_t kEscape = 27;
constexpr std::uint32_t kEnter = 13;
constexpr std::uint32_t kTab = 9;
constexpr std::uint32_t kBackspace = 127;
constexpr std::uint32_t kFirstPrivateKey = 57344;  // the protocol's own key numbers

struct Parsed {
  int number = 1;     // the first parameter (1 when absent)
  int modifiers = 0;  // the modifier bits, locks taken out
  int count = 0;      // how many parameters there are
  char final = 0;
};

// The number before any ':' in one parameter, or fallback if empty.
int LeadingNumber(std::string_view part, int fallback) {
  int value = fallback;
  const std::size_t colon = part.find(':');
  const std::string_view digits = part.substr(0, colon);
  if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// A CSI or SS3 sequence with decimal parameters; nullopt for private
// ones (CSI ? ..., CSI > ...), which are answers.
std::optional<Parsed> Parse(std::string_view sequence) {
  if (sequence.size() < 3 || (sequence[1] != '[' && sequence[1] != 'O')) return std::nullopt;
  Parsed parsed;
  parsed.final = sequence.back();
  if (sequence[1] == 'O') return parsed;
  const std::string_view params = sequence.substr(2, sequence.size() - 3);
  if (params.find_first_not_of("0123456789;:") != std::string_view::npos) return std::nullopt;
  const std::size_t semicolon = params.find(';');
  parsed.number = LeadingNumber(params.substr(0, semicolon), 1);
  const auto separators = std::count(params.begin(), params.end(), ';');
  parsed.count = params.empty() ? 0 : 1 + static_cast<int>(separators);
  if (semicolon != std::string_view::npos) {
    const std::string_view rest = params.substr(semicolon + 1);
    parsed.modifiers = (LeadingNumber(rest.substr(0, rest.find(';')), 1) - 1) & ~kLocks;
  }
  return parsed;
}

LegacyInput Character(std::uint32_t c) { return {false, c}; }
LegacyInput KeyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }

// Cursor and function keys by final letter (CSI 1 ; m X and SS3 X).
std::optional<LegacyInput> LetterKey(char final) {
  switch (final) {
    case 'A': return KeyCode(KEY_UP);
    case 'B': return KeyCode(KEY_DOWN);
    case 'C': return KeyCode(KEY_RIGHT);
    case 'D': return KeyCode(KEY_LEFT);
    case 'E': case 'G': return KeyCode(KEY_B2);  // the keypad's 5 (G: the Linux console)
    case 'H': return KeyCode(KEY_HOME);
    case 'F': return KeyCode(KEY_END);
    case 'P': return KeyCode(KEY_F(1));
    case 'Q': return KeyCode(KEY_F(2));
    case 'R': return KeyCode(KEY_F(3));
    case 'S': return KeyCode(KEY_F(4));
    default: return std::nullopt;
  }
}

// The keypad in application mode (SS3 p to SS3 y and the operators), as
// xterm, rxvt and the VT100 send it once curses has switched it on.
std::optional<LegacyInput> ApplicationKeypadKey(char final) {
  constexpr std::string_view kFinals = "pqrstuvwxyjkmnoXlM";
  constexpr std::string_view kKeys = "0123456789*+-./=,\r";
  const std::size_t at = kFinals.find(final);
  if (at == std::string_view::npos) return std::nullopt;
  return Character(static_cast<unsigned char>(kKeys[at]));
}

// The Linux console's F1 to F5 (CSI [ A to CSI [ E).
std::optional<LegacyInput> ConsoleFunctionKey(std::string_view sequence) {
  if (sequence.size() != 4 || sequence[2] != '[' || sequence[3] < 'A' || sequence[3] > 'E') {
    return std::nullopt;
  }
  return KeyCode(KEY_F(1 + sequence[3] - 'A'));
}

// Editing and function keys by number (CSI n ; m ~).
std::optional<LegacyInput> TildeKey(int number) {
  static constexpr std::array<std::pair<int, int>, 20> kKeys = {{
      {1, KEY_HOME},   {2, KEY_IC},     {3, KEY_DC},     {4, KEY_END},    {5, KEY_PPAGE},
      {6, KEY_NPAGE},  {7, KEY_HOME},   {8, KEY_END},    {11, KEY_F(1)},  {12, KEY_F(2)},
      {13, KEY_F(3)},  {14, KEY_F(4)},  {15, KEY_F(5)},  {17, KEY_F(6)},  {18, KEY_F(7)},
      {19, KEY_F(8)},  {20, KEY_F(9)},  {21, KEY_F(10)}, {23, KEY_F(11)}, {24, KEY_F(12)},
  }};
  for (const auto& [n, code] : kKeys) {
    if (n == number) return KeyCode(code);
  }
  return std::nullopt;
}

// Keypad keys, which the protocol numbers apart from the main keys, as
// the keys they stand for.
std::optional<LegacyInput> KeypadKey(int number) {
  constexpr int kKeypadZero = 57399;
  constexpr std::string_view kKeypadText = "0123456789./*-+\r=,";
  if (number >= kKeypadZero && number < kKeypadZero + static_cast<int>(kKeypadText.size())) {
    return Character(static_cast<unsigned char>(kKeypadText[number - kKeypadZero]));
  }
  static constexpr std::array<int, 11> kKeypadMotion = {KEY_LEFT, KEY_RIGHT, KEY_UP,   KEY_DOWN,
                                                        KEY_PPAGE, KEY_NPAGE, KEY_HOME, KEY_END,
                                                        KEY_IC,   KEY_DC,    KEY_B2};
  const int first_motion = kKeypadZero + static_cast<int>(kKeypadText.size());  // KP_LEFT
  const int motion = number - first_motion;
  if (motion >= 0 && motion < static_cast<int>(kKeypadMotion.size())) {
    return KeyCode(kKeypadMotion[motion]);
  }
  return std::nullopt;
}

// The control character Ctrl gives with c, as a legacy terminal sends it.
std::optional<std::uint32_t> ControlCharacter(std::uint32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= '@' && c <= '_')) return c & 0x1f;
  switch (c) {
    case ' ': case '2': return 0u;
    case '3': return 27u;
    case '4': return 28u;
    case '5': return 29u;
    case '6': case '~': return 30u;
    case '7': case '/': case '-': return 31u;
    case '8': case '?': return 127u;
    default: return std::nullopt;
  }
}

// A CSI u report of key number with modifiers.
std::vector<LegacyInput> UnicodeKey(int number, int modifiers) {
  if (number <= 0) return {};
  if (auto keypad = KeypadKey(number)) {
    if (keypad->is_key_code && modifiers != 0) return {};
    return {*keypad};
  }
  const auto c = static_cast<std::uint32_t>(number);
  if (c >= kFirstPrivateKey || (modifiers & ~(kShift | kAlt | kControl)) != 0) return {};
  if (c == kTab && modifiers == kShift) return {KeyCode(KEY_BTAB)};
  if (c == kEscape || c == kEnter || c == kTab || c == kBackspace) {
    if ((modifiers & ~kShift) != 0) return {};
    return {Character(c)};
  }
  std::vector<LegacyInput> inputs;
  if ((modifiers & kAlt) != 0) inputs.push_back(Character(kEscape));
  if ((modifiers & kControl) != 0) {
    const auto control = ControlCharacter(c);
    if (!control) return {};
    inputs.push_back(Character(*control));
  } else {
    const bool shifted_letter = (modifiers & kShift) != 0 && c >= 'a' && c <= 'z';
    inputs.push_back(Character(shifted_letter ? c - 'a' + 'A' : c));
  }
  return inputs;
}

}  // namespace

std::vector<LegacyInput> DecodeKeyReport(std::string_view sequence) {
  if (const auto console_key = ConsoleFunctionKey(sequence)) return {*console_key};
  const std::optional<Parsed> parsed = Parse(sequence);
  if (!parsed) return {};
  if (parsed->final == 'u' && sequence[1] == '[') {
    if (sequence.size() == 3) return {};  // CSI u names no key
    return UnicodeKey(parsed->number, parsed->modifiers);
  }
  if (parsed->final == 'Z' && sequence[1] == '[') return {KeyCode(KEY_BTAB)};
  if (parsed->modifiers != 0) return {};
  std::optional<LegacyInput> key;
  if (parsed->final == '~') {
    key = TildeKey(parsed->number);
  } else if (sequence[1] == 'O') {
    key = LetterKey(parsed->final);
    if (!key) key = ApplicationKeypadKey(parsed->final);
  } else if (parsed->number == 1 && (parsed->final != 'R' || parsed->count < 2)) {
    // A cursor position report (CSI row ; column R) always has two
    // numbers: F3 is CSI R with fewer, as kitty's keyboard protocol sends it.
    key = LetterKey(parsed->final);
  }
  if (!key) return {};
  return {*key};
}

}  // namespace vlx
