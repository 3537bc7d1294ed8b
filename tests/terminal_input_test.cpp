// Splitting terminal input into keys: characters, described and reported
// key sequences, and the Esc delay, on a clock the test sets.
#include "platform/terminal/input/terminal_input.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/input/input_scanner.h"
#include "scoped_character_type.h"

namespace vlx {
namespace {

using Kind = InputToken::Kind;

// A terminal description that names one key of rxvt's, which breaks the
// usual sequence form, and one of xterm's.
int FakeDescription(const std::string& bytes) {
  // The dollar sign is no final byte in the usual CSI form, so going by form alone the scanner
  // would wait for more; only the description can end this key here.
  if (bytes == "\x1b[2$") return KEY_SIC;
  if (bytes == "\x1bOP") return KEY_F(1);
  return 0;
}

// One scanner takes all the reads, so an unfinished sequence carries over to the next. Without
// flush, bytes still held at the end are missing from the result.
std::vector<InputToken> Scan(std::initializer_list<std::string_view> reads, bool flush = false) {
  InputScanner scanner(FakeDescription);
  std::vector<InputToken> out;
  for (std::string_view bytes : reads) scanner.Feed(bytes, out);
  if (flush) scanner.Flush(out);
  return out;
}

InputToken Char(std::uint32_t c) { return {Kind::kCharacter, c, {}}; }
InputToken Code(int code) { return {Kind::kKeyCode, static_cast<std::uint32_t>(code), {}}; }
InputToken Sequence(std::string bytes) { return {Kind::kSequence, 0, std::move(bytes)}; }

TEST(InputScannerTest, CharactersDescribedKeysAndSequences) {
  ScopedCharacterType utf8("C.UTF-8");  // as a terminal session in UTF-8 reads
  // The two bytes of U+00E9 come in different reads. In the last sequence the second bracket does
  // not end it: the A still belongs to it, and z is the first plain character.
  EXPECT_EQ(Scan({"a\xc3", "\xa9\x1bOP\x1b[2$\x1b[1;5A\x1b[[Az"}),
            (std::vector<InputToken>{Char('a'), Char(0xe9), Code(KEY_F(1)), Code(KEY_SIC),
                                     Sequence("\x1b[1;5A"), Sequence("\x1b[[A"), Char('z')}));
}

TEST(InputScannerTest, SequencesCutAcrossReadsWaitForTheirEnd) {
  EXPECT_EQ(Scan({"\x1b", "[", "27", "u", "\x1b_Gi=1;OK\x1b", "\\"}),
            (std::vector<InputToken>{Sequence("\x1b[27u"), Sequence("\x1b_Gi=1;OK\x1b\\")}));
}

TEST(InputScannerTest, EscBeforeAnOrdinaryKeyIsEscAtOnce) {
  // The x cannot continue a sequence, so Esc and x both come out. Of the last two Escs only the
  // first does; the second may begin a sequence and is still held.
  EXPECT_EQ(Scan({"\x1bx\x1b\x1b"}), (std::vector<InputToken>{Char(27), Char('x'), Char(27)}));
}

TEST(InputScannerTest, GivingUpKeepsEscAndAltKeysButDropsCutOffAnswers) {
  EXPECT_EQ(Scan({"\x1b"}, true), (std::vector<InputToken>{Char(27)}));
  // Esc and a bracket alone may be Alt with that key, so both are kept. Once parameters have
  // begun, as in the next check, the rest is dropped, or its digits would arrive as typing.
  EXPECT_EQ(Scan({"\x1b["}, true), (std::vector<InputToken>{Char(27), Char('[')}));
  EXPECT_EQ(Scan({"\x1b[?62;"}, true), (std::vector<InputToken>{}));
  EXPECT_EQ(Scan({"\x1b_Gi=31;O"}, true), (std::vector<InputToken>{}));
}

TEST(InputScannerTest, BrokenSequencesAreDroppedUpToTheBreak) {
  // The control character breaks the sequence but is itself kept, so Ctrl+C still works after a
  // cut-off sequence.
  EXPECT_EQ(Scan({"\x1b[12\x03q"}), (std::vector<InputToken>{Char(3), Char('q')}));
}

// Keys from TerminalInput on a clock the test sets: the Esc delay.
class EscapeDelayInputTest : public ::testing::Test {
 protected:
  std::vector<LegacyInput> Keys(TerminalInput& input) {
    std::vector<LegacyInput> keys(input.keys().begin(), input.keys().end());
    // Cleared so that the next call gives only keys that came since.
    input.keys().clear();
    return keys;
  }
};

TEST_F(EscapeDelayInputTest, RemoteArrowWithBytesApartStaysOneKey) {
  TerminalInput input(-1, 150);
  input.Take("\x1b", 0);
  input.Take({}, 100);
  input.Take("[", 100);
  // This is 200 ms after Esc but only 100 after the bracket. The delay of 150 must count from the
  // latest byte, or the arrow would fall apart here.
  input.Take({}, 200);
  input.Take("A", 200);
  EXPECT_EQ(Keys(input), (std::vector<LegacyInput>{{true, KEY_UP}}));
}

TEST_F(EscapeDelayInputTest, LoneEscIsTakenWhenItsDelayHasPassed) {
  TerminalInput input(-1, 25);
  input.Take("\x1b", 0);
  input.Take({}, 24);
  EXPECT_TRUE(Keys(input).empty());
  // Reaching the delay is enough: at 24 ms Esc is still held, at 25 it is given out.
  input.Take({}, 25);
  EXPECT_EQ(Keys(input), (std::vector<LegacyInput>{{false, 27}}));
  EXPECT_EQ(input.EscapeWaitMs(), std::nullopt);
}

TEST_F(EscapeDelayInputTest, ArrowSlowerThanTheDelayIsEscAndCharacters) {
  TerminalInput input(-1, 25);
  input.Take("\x1b", 0);
  // This empty read lets the delay run out before the new bytes are seen, so they no longer have
  // an Esc to join.
  input.Take({}, 80);
  input.Take("[A", 80);
  EXPECT_EQ(Keys(input), (std::vector<LegacyInput>{{false, 27}, {false, '['}, {false, 'A'}}));
}

TEST_F(EscapeDelayInputTest, ReportedEscNeedsNoDelay) {
  // The clock stays at 0, so an Esc held for this long delay would leave the key list empty.
  TerminalInput input(-1, 10'000);
  input.Take("\x1b[27u", 0);
  EXPECT_EQ(Keys(input), (std::vector<LegacyInput>{{false, 27}}));
  EXPECT_EQ(input.EscapeWaitMs(), std::nullopt);
}

}  // namespace
}  // namespace vlx
