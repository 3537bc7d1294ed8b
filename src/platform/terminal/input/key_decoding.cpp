// Key decoding: PC scan codes for the keys without a character, the
// control characters the terminal sends for Backspace, Ctrl+C, Ctrl+Z
// and Ctrl+backslash, and typed Unicode characters mapped back to code
// page 437.
#include "platform/terminal/input/key_decoding.h"

#include <curses.h>

#include <array>
#include <utility>

#include "platform/cp437.h"

namespace vlx {
namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlZ = 26;
constexpr std::uint8_t kCtrlBackslash = 28;
constexpr std::uint8_t kDelete = 127;
constexpr std::uint8_t kEnter = 13;
// Ctrl+@ (character 0) is a key without a character on the PC, scan code 3.
constexpr std::uint8_t kCtrlAtScan = 3;

// Curses key codes of keys that have no character, with their scan codes.
constexpr std::array<std::pair<int, std::uint8_t>, 28> kScanCodes = {{
    {KEY_F(1), 59},  {KEY_F(2), 60},  {KEY_F(3), 61},   {KEY_F(4), 62},
    {KEY_F(5), 63},  {KEY_F(6), 64},  {KEY_F(7), 65},   {KEY_F(8), 66},
    {KEY_F(9), 67},  {KEY_F(10), 68}, {KEY_F(11), 133}, {KEY_F(12), 134},
    {KEY_UP, 72},    {KEY_LEFT, 75},  {KEY_RIGHT, 77},  {KEY_DOWN, 80},
    {KEY_HOME, 71},  {KEY_END, 79},   {KEY_PPAGE, 73},  {KEY_NPAGE, 81},
    {KEY_IC, 82},    {KEY_DC, 83},    {KEY_A1, 71},     {KEY_A3, 73},
    {KEY_B2, 76},    {KEY_C1, 79},    {KEY_C3, 81},     {KEY_BTAB, 15},
}};

DecodedInput KeyOf(std::uint8_t character, std::uint8_t scan = 0) {
  return {InputAction::kKey, Key{character, scan}};
}

// A curses key code: a scan code, Enter, Backspace, a resize, or nothing.
DecodedInput DecodeKeyCode(std::uint32_t code) {
  for (const auto& [curses_code, scan] : kScanCodes) {
    if (static_cast<std::uint32_t>(curses_code) == code) return KeyOf(0, scan);
  }
  switch (code) {
    case KEY_ENTER: return KeyOf(kEnter);
    case KEY_BACKSPACE: return KeyOf(kBackspace);
    case KEY_RESIZE: return {InputAction::kResize, {}};
    case KEY_SUSPEND: return {InputAction::kSuspend, {}};
    default: return {};
  }
}

// A typed character: ASCII as it is, a few controls mapped, others to 437.
DecodedInput DecodeCharacter(std::uint32_t c) {
  switch (c) {
    case 0: return KeyOf(0, kCtrlAtScan);
    case kCtrlC: return {InputAction::kInterrupt, {}};
    case kCtrlZ: return {InputAction::kSuspend, {}};
    case kCtrlBackslash: return {InputAction::kQuit, {}};
    case kDelete: return KeyOf(kBackspace);
    default: break;
  }
  if (c < 128) return KeyOf(static_cast<std::uint8_t>(c));
  if (auto code = Cp437CodeOf(static_cast<char32_t>(c))) return KeyOf(*code);
  return {};
}

}  // namespace

DecodedInput DecodeTerminalInput(bool is_key_code, std::uint32_t value) {
  return is_key_code ? DecodeKeyCode(value) : DecodeCharacter(value);
}

}  // namespace vlx
