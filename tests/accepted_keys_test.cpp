// What the program tells the front end before each wait for a key: the
// keys of a menu with their items' places, a number at the line editor,
// a line of text at the exit prompt, the keys of a choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/topics.h"
#include "headless_fixture.h"
#include "places/program.h"
#include "platform/headless/headless_platform.h"
#include "toolkit/session.h"

namespace vlx {
namespace {

// Scripted keys, with every wait's announcement kept.
class ExpectingKeyboard : public HeadlessKeyboard {
 public:
  using HeadlessKeyboard::HeadlessKeyboard;
  void Expect(const KeyWait& wait) override { waits.push_back(wait); }
  std::vector<KeyWait> waits;
};

// The waits announced while the program, intro skipped, takes keys.
std::vector<KeyWait> WaitsFor(const std::string& keys) {
  HeadlessPlatform headless(testing::Keys(""));
  ExpectingKeyboard keyboard(testing::Keys(keys));
  Platform platform{keyboard, headless.speaker, headless.clock, headless.display};
  const TopicTable topics = AllTopics();
  SessionOptions options;
  options.show_intro = false;
  Session session(platform, topics, options);
  try {
    RunProgram(session);
  } catch (const ScriptEnded&) {
  }
  return keyboard.waits;
}

bool Offers(const KeyWait& wait, Key key) {
  return std::any_of(wait.keys.begin(), wait.keys.end(),
                     [key](const KeyWait::Choice& choice) { return choice.key == key; });
}

TEST(AcceptedKeys, TheMenuOffersItsItemsWhereTheyStandAndItsOtherKeys) {
  const std::vector<KeyWait> waits = WaitsFor("");
  ASSERT_EQ(waits.size(), 1u);
  const KeyWait& menu = waits[0];
  EXPECT_EQ(menu.kind, KeyWait::Kind::Keys);
  const auto ohms = std::find_if(menu.keys.begin(), menu.keys.end(),
                                 [](const KeyWait::Choice& c) { return c.key == Key::Char('H'); });
  ASSERT_NE(ohms, menu.keys.end());
  EXPECT_EQ(ohms->row, 10);
  EXPECT_EQ(ohms->column, 3);
  EXPECT_TRUE(Offers(menu, kEsc));
  EXPECT_TRUE(Offers(menu, Key::Char('0')));
}

TEST(AcceptedKeys, AnEntryAsksForANumberAndTheExitPromptForText) {
  const std::vector<KeyWait> entry = WaitsFor("H1");
  ASSERT_EQ(entry.size(), 3u);
  EXPECT_EQ(entry[1].kind, KeyWait::Kind::Number);
  EXPECT_EQ(entry[2].kind, KeyWait::Kind::Number);
  const std::vector<KeyWait> exit = WaitsFor("0");
  ASSERT_EQ(exit.size(), 2u);
  EXPECT_EQ(exit[1].kind, KeyWait::Kind::Text);
}

TEST(AcceptedKeys, AResultTakesAnyKeyBesideItsOwn) {
  const std::vector<KeyWait> result = WaitsFor("Q12<Enter>5<Enter>100<Enter>");
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result.back().kind, KeyWait::Kind::AnyKey);
}

TEST(AcceptedKeys, AChoiceOffersItsKeysWithoutPlaces) {
  const std::vector<KeyWait> choice = WaitsFor("A");
  ASSERT_EQ(choice.size(), 2u);
  EXPECT_EQ(choice[1].kind, KeyWait::Kind::Keys);
  EXPECT_TRUE(Offers(choice[1], Key::Char('M')));
  EXPECT_TRUE(std::all_of(choice[1].keys.begin(), choice[1].keys.end(),
                          [](const KeyWait::Choice& c) { return c.row == 0; }));
}

}  // namespace
}  // namespace vlx
