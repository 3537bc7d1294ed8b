// The browser's keys reach the program with the very codes the terminal
// front end gives the same keys, and keys the program has no use for
// reach it not at all.
#include "platform/web/browser_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/terminal/input/key_decoding.h"

namespace vlx {
namespace {

// A browser key value and what the terminal reads for the same key: a
// curses key code, or a character.
struct SameKeyCase {
  const char* key;
  // Changes the expected code only for Tab in these tables; characters such as S already arrive
  // shifted in key.
  bool shift;
  // Needed because the two ranges overlap: in ncurses KEY_DOWN is 258, which is also the character
  // U+0102.
  bool is_key_code;
  std::uint32_t terminal_input;
  friend void PrintTo(const SameKeyCase& c, std::ostream* os) { *os << c.key << (c.shift ? "+Shift" : ""); }
};

class BrowserKeyTest : public ::testing::TestWithParam<SameKeyCase> {};

TEST_P(BrowserKeyTest, GivesTheTerminalsCode) {
  const SameKeyCase& c = GetParam();
  // The terminal's own decoder supplies the expected code, so a change to either front end's
  // mapping of these keys shows up here.
  const DecodedInput terminal = DecodeTerminalInput(c.is_key_code, c.terminal_input);
  // Unless the terminal reads a key here, terminal.key is no expectation to compare with.
  ASSERT_EQ(terminal.action, InputAction::kKey);
  EXPECT_EQ(KeyForBrowserKey(c.key, c.shift), std::optional<Key>(terminal.key));
}

// Enter, Escape and Tab reach the terminal as the control characters 13, 27 and 9, hence no key
// code; Shift+Tab has a key code of its own.
INSTANTIATE_TEST_SUITE_P(
    Named, BrowserKeyTest,
    ::testing::Values(
        SameKeyCase{"Enter", false, false, 13}, SameKeyCase{"Escape", false, false, 27},
        SameKeyCase{"Backspace", false, true, KEY_BACKSPACE}, SameKeyCase{"Tab", false, false, 9},
        SameKeyCase{"Tab", true, true, KEY_BTAB}, SameKeyCase{"F1", false, true, KEY_F(1)},
        SameKeyCase{"F4", false, true, KEY_F(4)}, SameKeyCase{"F5", false, true, KEY_F(5)},
        SameKeyCase{"F10", false, true, KEY_F(10)}, SameKeyCase{"F11", false, true, KEY_F(11)},
        SameKeyCase{"F12", false, true, KEY_F(12)}, SameKeyCase{"ArrowUp", false, true, KEY_UP},
        SameKeyCase{"ArrowDown", false, true, KEY_DOWN}, SameKeyCase{"ArrowLeft", false, true, KEY_LEFT},
        SameKeyCase{"ArrowRight", false, true, KEY_RIGHT}, SameKeyCase{"Home", false, true, KEY_HOME},
        SameKeyCase{"End", false, true, KEY_END}, SameKeyCase{"PageUp", false, true, KEY_PPAGE},
        SameKeyCase{"PageDown", false, true, KEY_NPAGE}, SameKeyCase{"Insert", false, true, KEY_IC},
        SameKeyCase{"Delete", false, true, KEY_DC}, SameKeyCase{"Clear", false, true, KEY_B2}));

// Beyond ASCII the browser side is a string of several bytes, the terminal side one code point: in
// UTF-8, U+00E9 is C3 A9 and must come out as 0xE9.
INSTANTIATE_TEST_SUITE_P(
    Characters, BrowserKeyTest,
    ::testing::Values(SameKeyCase{"a", false, false, 'a'}, SameKeyCase{"S", true, false, 'S'},
                      SameKeyCase{"0", false, false, '0'}, SameKeyCase{" ", false, false, ' '},
                      SameKeyCase{"<", true, false, '<'}, SameKeyCase{"~", true, false, '~'},
                      SameKeyCase{"\u00e9", false, false, 0xE9}, SameKeyCase{"\u00b5", false, false, 0xB5},
                      SameKeyCase{"\u00b0", true, false, 0xB0}, SameKeyCase{"\u03a9", false, false, 0x3A9}));

TEST(BrowserKeyIgnored, KeysWithoutUseGiveNothing) {
  // Modifiers and composition states, a function key past F12, empty and longer text, a single
  // character that is still refused, a UTF-8 lead byte without its continuation, and raw control
  // characters: Escape counts by name, not as the byte 1B.
  for (const char* key : {"Shift", "Control", "Alt", "Meta", "CapsLock", "Dead", "Unidentified",
                          "Process", "F13", "", "ab", "\u20ac", "\xc3", "\x7f", "\x1b"}) {
    EXPECT_EQ(KeyForBrowserKey(key, false), std::nullopt) << key;
  }
}

}  // namespace
}  // namespace vlx
