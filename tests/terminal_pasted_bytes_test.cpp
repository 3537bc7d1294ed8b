// A paste read in one go: the keys it holds come out as if typed one by
// one, key sequences and characters included, and an unfinished end is
// known as such.
#include "platform/terminal/pasted_bytes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"

namespace vlx {
namespace {

TEST(CompletePrefixTest, LeavesAnUnfinishedEndOut) {
  const std::string old_locale = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const std::string far_escape = "ab\x1b[A" + std::string(40, 'x');
  const struct {
    std::string bytes;
    std::size_t complete;
  } cases[] = {
      {"", 0},
      {"12345", 5},
      {"12\x1b", 2},            // an Esc at the end may begin a sequence
      {"12\x1bO", 2},           // so may Esc and O (no terminal here: none is whole)
      {far_escape, far_escape.size()},
      {"ab\xc3", 2},            // the first of two bytes of é
      {"ab\xc3\xa9", 4},
      {"ab\xe2\x95", 2},        // two of the three bytes of ═
  };
  for (const auto& c : cases) EXPECT_EQ(CompletePrefix(c.bytes), c.complete) << testing::PrintToString(c.bytes);
  std::setlocale(LC_CTYPE, old_locale.c_str());
}

TEST(PastedBytesTest, KeysOfAPasteArriveInOrder) {
  setenv("LC_ALL", "C.UTF-8", 1);
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
  ASSERT_NE(session, nullptr) << error;
  TerminalFrontEnd front_end(std::move(session));
  const std::string digits(100, '7');
  const std::string paste = digits + "\x1bOA\xc3\xa9" + digits + "\x1bOP";
  pty.Type(paste);
  ASSERT_TRUE(pty.WaitForUnread(static_cast<int>(paste.size()))) << "read as one paste";
  std::vector<Key> expected(100, Key{'7', 0});
  expected.push_back({0, 72});   // up arrow
  expected.push_back({130, 0});  // é
  expected.insert(expected.end(), 100, Key{'7', 0});
  expected.push_back({0, 59});   // F1, at the very end
  Keyboard& keyboard = front_end.platform().keyboard;
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(keyboard.Wait(), expected[i]) << "key " << i;
  EXPECT_EQ(keyboard.Poll(), std::nullopt);
}

}  // namespace
}  // namespace vlx
