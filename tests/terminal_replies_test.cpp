// Telling the terminal's answers to the start-up questions from typed keys.
#include "platform/terminal/input/terminal_replies.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/terminal/input/terminal_input.h"

namespace vlx {
namespace {

constexpr std::string_view kKittyOk = "\x1b_Gi=31;OK\x1b\\";
constexpr std::string_view kKittyRefused = "\x1b_Gi=31;EINVAL:bad format\x1b\\";
// The first number is the terminal's class and the rest are its features; the 4 after 62 is what
// announces sixel.
constexpr std::string_view kSixelAttributes = "\x1b[?62;4;22c";
constexpr std::string_view kPlainAttributes = "\x1b[?1;2c";
// Height comes before width in this answer: 20 pixels high, 10 wide.
constexpr std::string_view kCellSize = "\x1b[6;20;10t";
constexpr std::string_view kKeyboardFlags = "\x1b[?0u";

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

// Input with no terminal behind it: bytes come only through Take.
class TerminalRepliesTest : public ::testing::Test {
 protected:
  void Take(std::string_view bytes) { input_.Take(bytes, 0); }
  const TerminalReplies& replies() { return input_.replies(); }
  std::vector<LegacyInput> Keys() { return {input_.keys().begin(), input_.keys().end()}; }
  TerminalInput input_{-1, 25};
};

TEST_F(TerminalRepliesTest, KittySixelAndKeyboardAnswers) {
  // The attributes answer goes last because it is the one that completes the replies.
  Take(Joined({kKeyboardFlags, kKittyOk, kCellSize, kSixelAttributes}));
  EXPECT_TRUE(replies().complete());
  EXPECT_TRUE(replies().kitty());
  EXPECT_TRUE(replies().sixel());
  EXPECT_TRUE(replies().keyboard_protocol());
  // Width comes first here, so the answer's 20;10 is read back as (10, 20).
  EXPECT_EQ(replies().cell_size(), std::make_pair(10, 20));
  EXPECT_TRUE(Keys().empty());
}

TEST_F(TerminalRepliesTest, RefusalAndPlainAttributesMeanNeither) {
  // No keyboard or cell size answer is given, yet the replies still complete: silence leaves those
  // two at false and nullopt.
  Take(Joined({kKittyRefused, kPlainAttributes}));
  EXPECT_TRUE(replies().complete());
  EXPECT_FALSE(replies().kitty());
  EXPECT_FALSE(replies().sixel());
  EXPECT_FALSE(replies().keyboard_protocol());
  EXPECT_EQ(replies().cell_size(), std::nullopt);
  EXPECT_TRUE(Keys().empty());
}

TEST_F(TerminalRepliesTest, VersionFourIsNotSixel) {
  // Here 4 stands in the class position and the only feature is 6, so a search for 4 anywhere in
  // the answer would wrongly report sixel.
  Take("\x1b[?4;6c");
  EXPECT_FALSE(replies().sixel());
}

TEST_F(TerminalRepliesTest, KeysTypedAmongTheAnswersAreKeptInOrder) {
  // ESC [ 27 u is the Escape key in the keyboard protocol's form and differs from the flags answer
  // by the missing question mark; it must come out as plain 27. The "c" after the closing answer
  // is still a key.
  Take(Joined({"a", kKittyOk, "\x1b[27u", "b", kKeyboardFlags, "\x1b[A", kPlainAttributes, "c"}));
  EXPECT_TRUE(replies().complete());
  EXPECT_TRUE(replies().kitty());
  const std::vector<LegacyInput> expected = {
      {false, 'a'}, {false, 27}, {false, 'b'}, {true, KEY_UP}, {false, 'c'}};
  EXPECT_EQ(Keys(), expected);
}

TEST_F(TerminalRepliesTest, AnswersSplitAcrossReadsAreRecognised) {
  const std::string bytes = Joined({"x", kKittyOk, kSixelAttributes});
  // Each read ends inside a sequence until its last byte, so a lone ESC must be held back rather
  // than taken as the Escape key. Completion may come only with the final byte of the attributes.
  for (char c : bytes) {
    EXPECT_FALSE(replies().complete());
    Take(std::string(1, c));
  }
  EXPECT_TRUE(replies().complete());
  EXPECT_TRUE(replies().kitty());
  EXPECT_TRUE(replies().sixel());
  EXPECT_EQ(Keys(), (std::vector<LegacyInput>{{false, 'x'}}));
}

TEST_F(TerminalRepliesTest, UnknownAnswersNeverBecomeKeys) {
  // Answers to questions this program never asks (and that a terminal in
  // the wrong character set may send): cursor report, DECRQSS, OSC colour.
  Take("\x1b[12;40R\x1bP1$r0m\x1b\\\x1b]11;rgb:0000/0000/0000\x07\x1b[>41;380;0c");
  EXPECT_TRUE(Keys().empty());
}

TEST(StartQuestionsTest, GraphicsQuestionsOnlyWhenAsked) {
  const std::string plain = StartQuestions(false);
  const std::string graphics = StartQuestions(true);
  EXPECT_EQ(plain, "\x1b[?u\x1b[c");
  EXPECT_NE(graphics.find("\x1b_G"), std::string::npos);
  EXPECT_NE(graphics.find("\x1b[16t"), std::string::npos);
  EXPECT_TRUE(graphics.starts_with("\x1b[?u"));
  // Terminals answer in the order asked and nearly all answer this question, so its reply shows
  // that no earlier answer is still to come.
  EXPECT_TRUE(graphics.ends_with("\x1b[c")) << "device attributes come last";
}

}  // namespace
}  // namespace vlx
