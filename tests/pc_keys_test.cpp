// The one table of PC keys: each key once, with a character or a scan code
// but not both, and every key a front end gives without a character is one
// of the table's. The numbers themselves are checked where the front ends'
// keys are (key_script_test, browser_keys_test).
#include <curses.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/headless/key_script.h"
#include "platform/terminal/input/key_decoding.h"
#include "platform/web/browser_keys.h"
#include "toolkit/key.h"

namespace vlx {
namespace {

bool InTable(Key key) {
  return std::any_of(kPcKeys.begin(), kPcKeys.end(),
                     [key](const PcKey& pc) { return pc.key == key; });
}

TEST(PcKeys, EachNameAndKeyOnceWithACharacterOrAScanCode) {
  std::set<std::string_view> names;
  std::set<std::pair<int, int>> keys;
  for (const PcKey& pc : kPcKeys) {
    EXPECT_TRUE(names.insert(pc.name).second) << pc.name;
    EXPECT_TRUE(keys.insert({pc.key.character, pc.key.scan}).second) << pc.name;
    EXPECT_NE(pc.key.character == 0, pc.key.scan == 0) << pc.name;
  }
}

TEST(PcKeys, AKeyScriptNamesEveryKeyOfTheTable) {
  for (const PcKey& pc : kPcKeys) {
    const auto parsed = ParseKeyScript("<" + std::string(pc.name) + ">");
    ASSERT_TRUE(std::holds_alternative<std::vector<Key>>(parsed)) << pc.name;
    EXPECT_EQ(std::get<std::vector<Key>>(parsed), std::vector<Key>{pc.key}) << pc.name;
  }
}

TEST(PcKeys, TheTerminalGivesOnlyTheTablesKeysWithoutACharacter) {
  int scan_keys = 0;
  for (int code = KEY_MIN; code <= KEY_MAX; ++code) {
    const DecodedInput input = DecodeTerminalInput(true, static_cast<std::uint32_t>(code));
    if (input.action != InputAction::kKey || !input.key.IsScan()) continue;
    EXPECT_TRUE(InTable(input.key)) << "curses key " << code;
    ++scan_keys;
  }
  EXPECT_GE(scan_keys, 20);
  for (std::uint32_t c = 0; c < 0x3000; ++c) {
    const DecodedInput input = DecodeTerminalInput(false, c);
    if (input.action == InputAction::kKey && input.key.IsScan()) {
      EXPECT_TRUE(InTable(input.key)) << "character " << c;
    }
  }
}

TEST(PcKeys, TheBrowserGivesOnlyTheTablesKeysWithoutACharacter) {
  const char* names[] = {"F1",   "F12",      "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
                         "Home", "End",      "PageUp",  "PageDown",  "Insert",    "Delete",
                         "Clear"};
  for (const char* name : names) {
    const std::optional<Key> key = KeyForBrowserKey(name, false);
    ASSERT_TRUE(key.has_value()) << name;
    EXPECT_TRUE(key->IsScan() && InTable(*key)) << name;
  }
  const std::optional<Key> back_tab = KeyForBrowserKey("Tab", true);
  ASSERT_TRUE(back_tab.has_value());
  EXPECT_TRUE(InTable(*back_tab));
}

}  // namespace
}  // namespace vlx
