/*
 * Checks that ParseKeyScript turns a script into the expected keys, or into a KeyScriptError when
 * a name is wrong.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

std::vector<Key> Parsed(const std::string& script) {
  auto result = ParseKeyScript(script);
  EXPECT_TRUE(std::holds_alternative<std::vector<Key>>(result)) << script;
  // After a wrong result the empty list lets the caller's comparison fail normally, where std::get
  // would throw.
  return std::holds_alternative<std::vector<Key>>(result) ? std::get<std::vector<Key>>(result)
                                                          : std::vector<Key>{};
}

TEST(KeyScript, CharactersAndNamedKeys) {
  EXPECT_EQ(Parsed("a<Enter><Esc><BS><Tab><lt>"),
            (std::vector<Key>{{'a', 0}, {13, 0}, {27, 0}, {8, 0}, {9, 0}, {'<', 0}}));
  EXPECT_EQ(Parsed("<F1><F10><F11><F12>"),
            (std::vector<Key>{{0, 59}, {0, 68}, {0, 133}, {0, 134}}));
  EXPECT_EQ(Parsed("<Up><Down><Left><Right><Home><End><PgUp><PgDn><Ins><Del>"),
            (std::vector<Key>{{0, 72}, {0, 80}, {0, 75}, {0, 77}, {0, 71}, {0, 79}, {0, 73},
                              {0, 81}, {0, 82}, {0, 83}}));
  // Shift+Tab, Ctrl+@ and the keypad's centre key.
  EXPECT_EQ(Parsed("<BackTab><Ctrl@><Clear>"), (std::vector<Key>{{0, 15}, {0, 3}, {0, 76}}));
  // <#n> sets the first number of a key and <@n> the second; a > outside a name is an ordinary
  // character.
  EXPECT_EQ(Parsed("<#0><#255><@59>>"), (std::vector<Key>{{0, 0}, {255, 0}, {0, 59}, {'>', 0}}));
  EXPECT_TRUE(Parsed("").empty());
}

TEST(KeyScript, UnknownNamesAreErrors) {
  // Names are case-sensitive, numbers stop at 255 and allow no trailing space, and an unclosed <
  // is an error.
  for (const char* bad : {"<enter>", "<F13>", "<#256>", "<#>", "<@x>", "<#1 >", "<", "ab<Esc"}) {
    EXPECT_TRUE(std::holds_alternative<KeyScriptError>(ParseKeyScript(bad))) << bad;
  }
}

}  // namespace
}  // namespace vlx
