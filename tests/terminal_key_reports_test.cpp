// Keys reported as escape sequences, in their CSI, SS3 and kitty keyboard
// protocol (CSI u) forms, reach the program with their PC codes.
#include "platform/terminal/input/key_reports.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/terminal/input/key_decoding.h"

namespace vlx {
namespace {

// Decodes whole escape sequences, as a terminal reports its keys, into the keys and requests the
// program acts on. Each row goes through two stages: DecodeKeyReport turns the sequence into
// inputs of the kind curses would give, and DecodeTerminalInput turns each of those into a key or
// request. The rows cover the kitty protocol, the older cursor and function key forms, and
// terminal answers that must yield nothing.
struct ReportCase {
  const char* name;
  const char* sequence;
  // In order: Alt with a letter gives two entries, Esc and then the letter. Empty means that the
  // sequence is no key for the program.
  std::vector<DecodedInput> expected;
};

DecodedInput Typed(std::uint8_t character) { return {InputAction::kKey, {character, 0}}; }
// Character zero marks a key known only by its scan code, such as 72 for Up.
DecodedInput Scan(std::uint8_t scan) { return {InputAction::kKey, {0, scan}}; }
DecodedInput Action(InputAction action) { return {action, {}}; }

// Takes the same second step as typed input, so a reported Ctrl+C ends up as the same request as
// the control character.
std::vector<DecodedInput> Decoded(const char* sequence) {
  std::vector<DecodedInput> out;
  for (const LegacyInput& input : DecodeKeyReport(sequence)) {
    // Ignored inputs are not filtered out here, so an empty expectation holds only if
    // DecodeKeyReport itself gives nothing.
    out.push_back(DecodeTerminalInput(input.is_key_code, input.value));
  }
  return out;
}

class KeyReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(KeyReportTest, GivesThePcKey) { EXPECT_EQ(Decoded(GetParam().sequence), GetParam().expected); }

// The number after the semicolon is one plus the modifier bits: Shift 1, Alt 2, Ctrl 4, Super 8,
// Caps Lock 64. So 5 is Ctrl, and 69 is Ctrl with Caps Lock, which must not hide the Ctrl+C.
// Numbers before a tilde have gaps: 15 is F5 but 21 is F10, so no single offset fits. A position
// report ends in R like F3's SS3 form, yet must give no key.
INSTANTIATE_TEST_SUITE_P(
    Reports, KeyReportTest,
    ::testing::Values(
        // The kitty keyboard protocol with disambiguation.
        ReportCase{"Escape", "\x1b[27u", {Typed(27)}},
        ReportCase{"ControlC", "\x1b[99;5u", {Action(InputAction::kInterrupt)}},
        ReportCase{"ControlZ", "\x1b[122;5u", {Action(InputAction::kSuspend)}},
        ReportCase{"ControlBackslash", "\x1b[92;5u", {Action(InputAction::kQuit)}},
        ReportCase{"ControlA", "\x1b[97;5u", {Typed(1)}},
        ReportCase{"ControlCWithCapsLock", "\x1b[99;69u", {Action(InputAction::kInterrupt)}},
        ReportCase{"ControlSpace", "\x1b[32;5u", {Scan(3)}},
        ReportCase{"AltLetterIsEscThenLetter", "\x1b[120;3u", {Typed(27), Typed('x')}},
        ReportCase{"ShiftAltLetter", "\x1b[120;4u", {Typed(27), Typed('X')}},
        ReportCase{"EnterWithShift", "\x1b[13;2u", {Typed(13)}},
        ReportCase{"BackspaceReport", "\x1b[127u", {Typed(8)}},
        ReportCase{"ShiftTab", "\x1b[9;2u", {Scan(15)}},
        ReportCase{"KeypadDigit", "\x1b[57400u", {Typed('1')}},
        ReportCase{"KeypadPlus", "\x1b[57413u", {Typed('+')}},
        ReportCase{"KeypadEnter", "\x1b[57414u", {Typed(13)}},
        ReportCase{"KeypadUp", "\x1b[57419u", {Scan(72)}},
        ReportCase{"KeypadDelete", "\x1b[57426u", {Scan(83)}},
        ReportCase{"LeftShiftAlone", "\x1b[57441u", {}},
        ReportCase{"ControlEscape", "\x1b[27;5u", {}},
        ReportCase{"SuperLetter", "\x1b[97;9u", {}},
        ReportCase{"BareCsiU", "\x1b[u", {}},
        // Cursor and function keys in CSI and SS3 forms.
        ReportCase{"UpAsCsi", "\x1b[A", {Scan(72)}},
        ReportCase{"LeftAsSs3", "\x1bOD", {Scan(75)}},
        ReportCase{"HomeAsCsiOne", "\x1b[1H", {Scan(71)}},
        ReportCase{"F1AsCsi", "\x1b[P", {Scan(59)}},
        ReportCase{"F1AsSs3", "\x1bOP", {Scan(59)}},
        ReportCase{"F3AsSs3", "\x1bOR", {Scan(61)}},
        ReportCase{"F1AsTilde", "\x1b[11~", {Scan(59)}},
        ReportCase{"F3AsTilde", "\x1b[13~", {Scan(61)}},
        ReportCase{"F5", "\x1b[15~", {Scan(63)}},
        ReportCase{"F10", "\x1b[21~", {Scan(68)}},
        ReportCase{"F12", "\x1b[24~", {Scan(134)}},
        ReportCase{"PageDown", "\x1b[6~", {Scan(81)}},
        ReportCase{"Insert", "\x1b[2~", {Scan(82)}},
        ReportCase{"BackTab", "\x1b[Z", {Scan(15)}},
        ReportCase{"ControlUpIsDropped", "\x1b[1;5A", {}},
        ReportCase{"ShiftF5IsDropped", "\x1b[15;2~", {}},
        // Answers are no keys.
        ReportCase{"CursorPositionReport", "\x1b[1;1R", {}},
        ReportCase{"KeyboardFlagsAnswer", "\x1b[?1u", {}},
        ReportCase{"DeviceAttributes", "\x1b[?62;4c", {}},
        ReportCase{"OperatingSystemCommand", "\x1b]11;rgb:0/0/0\x07", {}}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlx
