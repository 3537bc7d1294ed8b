// Decoding of what curses reads into the program's keys and requests.
#include "platform/terminal/input/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/cp437.h"

namespace vlx {
namespace {

// Runs a table of single inputs, each a character or a curses key code, through
// DecodeTerminalInput and compares the key or request that comes out. The helpers Typed, Scan and
// Action build the expected results, and each row's name becomes its test name. Two further tests
// check Cp437CodeOf, the way back from a glyph to its code in the upper half of code page 437.
struct DecodeCase {
  const char* name;
  // Tells how to read value, because the two ranges overlap: in ncurses KEY_UP is 259, which as a
  // character is U+0103.
  bool is_key_code;
  std::uint32_t value;
  DecodedInput expected;
  // Found by GoogleTest through the argument's type, so a failure shows the row's name and not its
  // raw bytes.
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

DecodedInput Typed(std::uint8_t character) { return {InputAction::kKey, {character, 0}}; }
// A key without a character has zero there and its PC scan code in the second field.
DecodedInput Scan(std::uint8_t scan) { return {InputAction::kKey, {0, scan}}; }
DecodedInput Action(InputAction action) { return {action, {}}; }

class DecodeTerminalInputTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTerminalInputTest, GivesTheKeyOrRequest) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeTerminalInput(c.is_key_code, c.value), c.expected);
}

// Scan codes run on from F1 at 59 to F10 at 68, but F11 jumps to 133. Ctrl+H and Delete (127) both
// become 8. Character 0 becomes scan 3, since a key with zero in both fields would say nothing.
// Characters beyond ASCII go by code page 437, so U+00E9 gives 130, and the euro sign, which that
// page lacks, is ignored.
INSTANTIATE_TEST_SUITE_P(
    Keys, DecodeTerminalInputTest,
    ::testing::Values(
        DecodeCase{"LowerCaseLetter", false, 'a', Typed('a')},
        DecodeCase{"UpperCaseLetter", false, 'S', Typed('S')},
        DecodeCase{"Digit", false, '0', Typed('0')},
        DecodeCase{"EnterAsCarriageReturn", false, 13, Typed(13)},
        DecodeCase{"EnterFromKeypad", true, KEY_ENTER, Typed(13)},
        DecodeCase{"Escape", false, 27, Typed(27)},
        DecodeCase{"BackspaceAsControlH", false, 8, Typed(8)},
        DecodeCase{"BackspaceAsDelete", false, 127, Typed(8)},
        DecodeCase{"BackspaceKeyCode", true, KEY_BACKSPACE, Typed(8)},
        DecodeCase{"Tab", false, 9, Typed(9)},
        DecodeCase{"ControlAt", false, 0, Scan(3)},
        DecodeCase{"F1", true, KEY_F(1), Scan(59)},
        DecodeCase{"F2", true, KEY_F(2), Scan(60)},
        DecodeCase{"F4", true, KEY_F(4), Scan(62)},
        DecodeCase{"F10", true, KEY_F(10), Scan(68)},
        DecodeCase{"F11", true, KEY_F(11), Scan(133)},
        DecodeCase{"F12", true, KEY_F(12), Scan(134)},
        DecodeCase{"Up", true, KEY_UP, Scan(72)},
        DecodeCase{"Left", true, KEY_LEFT, Scan(75)},
        DecodeCase{"Right", true, KEY_RIGHT, Scan(77)},
        DecodeCase{"Down", true, KEY_DOWN, Scan(80)},
        DecodeCase{"Home", true, KEY_HOME, Scan(71)},
        DecodeCase{"End", true, KEY_END, Scan(79)},
        DecodeCase{"PageUp", true, KEY_PPAGE, Scan(73)},
        DecodeCase{"PageDown", true, KEY_NPAGE, Scan(81)},
        DecodeCase{"Insert", true, KEY_IC, Scan(82)},
        DecodeCase{"Delete", true, KEY_DC, Scan(83)},
        DecodeCase{"ControlCEnds", false, 3, Action(InputAction::kInterrupt)},
        DecodeCase{"ControlBackslashQuits", false, 28, Action(InputAction::kQuit)},
        DecodeCase{"ControlZSuspends", false, 26, Action(InputAction::kSuspend)},
        DecodeCase{"ResizeRepaints", true, KEY_RESIZE, Action(InputAction::kResize)},
        DecodeCase{"UnknownKeyCodeIgnored", true, KEY_MOUSE, Action(InputAction::kIgnore)},
        DecodeCase{"F13Ignored", true, KEY_F(13), Action(InputAction::kIgnore)},
        DecodeCase{"TypedEAcute", false, 0xE9, Typed(130)},
        DecodeCase{"TypedLightShade", false, 0x2591, Typed(176)},
        DecodeCase{"TypedNoBreakSpace", false, 0xA0, Typed(255)},
        DecodeCase{"TypedEuroDropped", false, 0x20AC, Action(InputAction::kIgnore)},
        // The PC glyph of code 1 must not become a control character.
        DecodeCase{"TypedSmileyDropped", false, 0x263A, Action(InputAction::kIgnore)}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Cp437CodeOfTest, EveryUpperCodeComesBackFromItsGlyph) {
  // Starts at 128 because glyphs of the low control codes must not come back as codes: U+263A
  // would give 1, which is Ctrl+A.
  for (int code = 128; code < 256; ++code) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    // This also proves that no two upper codes share a glyph, as one of them would then come back
    // as the other.
    ASSERT_EQ(Cp437CodeOf(glyph), std::optional<std::uint8_t>(code)) << "code " << code;
  }
}

// No value here does not mean the character cannot be typed: the table above has 'a' decoding to
// itself.
TEST(Cp437CodeOfTest, AsciiHasNoUpperCode) { EXPECT_EQ(Cp437CodeOf(U'A'), std::nullopt); }

}  // namespace
}  // namespace vlx
