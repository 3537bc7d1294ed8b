// Telling the terminal's answers to the graphics questions from typed keys.
#include "platform/terminal/terminal_replies.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

constexpr std::string_view kKittyOk = "\x1b_Gi=31;OK\x1b\\";
constexpr std::string_view kKittyRefused = "\x1b_Gi=31;EINVAL:bad format\x1b\\";
constexpr std::string_view kSixelAttributes = "\x1b[?62;4;22c";
constexpr std::string_view kPlainAttributes = "\x1b[?1;2c";
constexpr std::string_view kCellSize = "\x1b[6;20;10t";

TEST(TerminalRepliesTest, KittyAndSixelAnswers) {
  TerminalReplies replies;
  replies.Feed(std::string(kKittyOk) + std::string(kCellSize) + std::string(kSixelAttributes));
  EXPECT_TRUE(replies.complete());
  EXPECT_TRUE(replies.kitty());
  EXPECT_TRUE(replies.sixel());
  EXPECT_EQ(replies.cell_size(), std::make_pair(10, 20));
  EXPECT_EQ(replies.typed(), "");
}

TEST(TerminalRepliesTest, RefusalAndPlainAttributesMeanNeither) {
  TerminalReplies replies;
  replies.Feed(std::string(kKittyRefused) + std::string(kPlainAttributes));
  EXPECT_TRUE(replies.complete());
  EXPECT_FALSE(replies.kitty());
  EXPECT_FALSE(replies.sixel());
  EXPECT_EQ(replies.cell_size(), std::nullopt);
}

TEST(TerminalRepliesTest, VersionFourIsNotSixel) {
  TerminalReplies replies;
  replies.Feed("\x1b[?4;6c");
  EXPECT_FALSE(replies.sixel());
}

TEST(TerminalRepliesTest, KeysTypedAmongTheAnswersAreKeptInOrder) {
  TerminalReplies replies;
  replies.Feed("a" + std::string(kKittyOk) + "\x1b[A" + "b\x1bOP" +
               std::string(kPlainAttributes) + "c\x1b");
  EXPECT_TRUE(replies.complete());
  EXPECT_TRUE(replies.kitty());
  replies.Finish();
  EXPECT_EQ(replies.typed(), "a\x1b[Ab\x1bOPc\x1b");
}

TEST(TerminalRepliesTest, AnswersSplitAcrossReadsAreRecognised) {
  const std::string input = "x" + std::string(kKittyOk) + std::string(kSixelAttributes);
  TerminalReplies replies;
  for (char c : input) {
    EXPECT_FALSE(replies.complete());
    replies.Feed(std::string(1, c));
  }
  EXPECT_TRUE(replies.complete());
  EXPECT_TRUE(replies.kitty());
  EXPECT_TRUE(replies.sixel());
  EXPECT_EQ(replies.typed(), "x");
}

TEST(TerminalRepliesTest, UnfinishedAnswerAtTheEndCountsAsTyped) {
  TerminalReplies replies;
  replies.Feed("\x1b_Gi=31;O");
  EXPECT_EQ(replies.typed(), "");
  replies.Finish();
  EXPECT_EQ(replies.typed(), "\x1b_Gi=31;O");
  EXPECT_FALSE(replies.kitty());
}

}  // namespace
}  // namespace vlx
