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

// Control characters the terminal sends for keys of their own.
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kCtrlZ = 26;
constexpr std::uint8_t kCtrlBackslash = 28;
constexpr std::uint8_t kDelete = 127;  // what most terminals send for Backspace

// Curses key codes of keys that have no character, with their PC keys.
constexpr std::array<std::pair<int, Key>, 28> kCursesKeys = {{
    {KEY_F(1), PcKeyNamed("F1")},     {KEY_F(2), PcKeyNamed("F2")},
    {KEY_F(3), PcKeyNamed("F3")},     {KEY_F(4), PcKeyNamed("F4")},
    {KEY_F(5), PcKeyNamed("F5")},     {KEY_F(6), PcKeyNamed("F6")},
    {KEY_F(7), PcKeyNamed("F7")},     {KEY_F(8), PcKeyNamed("F8")},
    {KEY_F(9), PcKeyNamed("F9")},     {KEY_F(10), PcKeyNamed("F10")},
    {KEY_F(11), PcKeyNamed("F11")},   {KEY_F(12), PcKeyNamed("F12")},
    {KEY_UP, PcKeyNamed("Up")},       {KEY_LEFT, PcKeyNamed("Left")},
    {KEY_RIGHT, PcKeyNamed("Right")}, {KEY_DOWN, PcKeyNamed("Down")},
    {KEY_HOME, PcKeyNamed("Home")},   {KEY_END, PcKeyNamed("End")},
    {KEY_PPAGE, PcKeyNamed("PgUp")},  {KEY_NPAGE, PcKeyNamed("PgDn")},
    {KEY_IC, PcKeyNamed("Ins")},      {KEY_DC, PcKeyNamed("Del")},
    // The keypad's corners and centre with Num Lock off.
    {KEY_A1, PcKeyNamed("Home")},     {KEY_A3, PcKeyNamed("PgUp")},
    {KEY_B2, PcKeyNamed("Clear")},    {KEY_C1, PcKeyNamed("End")},
    {KEY_C3, PcKeyNamed("PgDn")},     {KEY_BTAB, PcKeyNamed("BackTab")},
}};

DecodedInput KeyInput(Key key) { return {InputAction::kKey, key}; }

// A curses key code: a scan code, Enter, Backspace, a resize, or nothing.
DecodedInput DecodeKeyCode(std::uint32_t code) {
  for (const auto& [curses_code, key] : kCursesKeys) {
    if (static_cast<std::uint32_t>(curses_code) == code) return KeyInput(key);
  }
  switch (code) {
    case KEY_ENTER: return KeyInput(kEnter);
    case KEY_BACKSPACE: return KeyInput(kBackspace);
    case KEY_RESIZE: return {InputAction::kResize, {}};
    case KEY_SUSPEND: return {InputAction::kSuspend, {}};
    default: return {};
  }
}

// A typed character: ASCII as it is, a few controls mapped, others to 437.
DecodedInput DecodeCharacter(std::uint32_t c) {
  switch (c) {
    case 0: return KeyInput(PcKeyNamed("Ctrl@"));  // a key without a character on the PC
    case kCtrlC: return {InputAction::kInterrupt, {}};
    case kCtrlZ: return {InputAction::kSuspend, {}};
    case kCtrlBackslash: return {InputAction::kQuit, {}};
    case kDelete: return KeyInput(kBackspace);
    default: break;
  }
  if (c < 128) return KeyInput(Key{static_cast<std::uint8_t>(c), 0});
  if (auto code = Cp437CodeOf(static_cast<char32_t>(c))) return KeyInput(Key{*code, 0});
  return {};
}

}  // namespace

DecodedInput DecodeTerminalInput(bool is_key_code, std::uint32_t value) {
  return is_key_code ? DecodeKeyCode(value) : DecodeCharacter(value);
}

}  // namespace vlx
