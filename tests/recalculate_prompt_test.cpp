/*
 * Checks what the re-calculate prompt does with a key, using four electronics screens that have
 * been run through to their results. R in either case starts the same screen again with its first
 * prompt and an empty bottom row, while the other keys tried lead to the electronics menu. Both
 * tests append one key to the scripts in the shared table.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

// A screen that ends in the re-calculate prompt, and the text its own
// first prompt shows once started again.
struct ScreenToResult {
  const char* keys;
  int prompt_row;
  int prompt_column;
  const char* fresh_prompt;
};

constexpr ScreenToResult kScreens[] = {
    {"N1<Enter>3.5<Enter>1", 4, 1,
     "                Enter OUTSIDE diameter of INNER conductor:  "},
    {"O.5<Enter>1<Enter>20<Enter>", 3, 25, "Enter COIL RADIUS in inches:  "},
    {"P6.8966<Enter>.5<Enter>1<Enter>", 4, 25, "Enter inductance in microhenries:  "},
    {"Q12<Enter>5<Enter>.1<Enter>", 14, 25, "Enter voltage output E:   "},
};

TEST(RecalculatePrompt, ROrRStartsTheSameScreenAgainOnAClearedScreen) {
  for (const ScreenToResult& screen : kScreens) {
    for (const char* key : {"R", "r"}) {
      Screen s(std::string(screen.keys) + key);
      const std::string fresh = screen.fresh_prompt;
      // The byte count serves as a column count because these prompts are plain ASCII.
      EXPECT_EQ(s.Text(screen.prompt_row, screen.prompt_column, static_cast<int>(fresh.size())),
                fresh)
          << screen.keys << key;
      EXPECT_EQ(s.Row(25), std::string(80, ' ')) << screen.keys << key;
      EXPECT_EQ(s.Beeps(), 0);
    }
  }
}

TEST(RecalculatePrompt, EveryOtherKeyGoesToTheElectronicsMenu) {
  for (const ScreenToResult& screen : kScreens) {
    // Keys without a meaning of their own, such as X or F1, must leave just as M does, and without
    // a beep.
    for (const char* key : {"M", "m", "<Esc>", "X", "<Enter>", "<F1>"}) {
      Screen s(std::string(screen.keys) + key);
      EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU") << screen.keys << key;
      EXPECT_EQ(s.session().active_menu, 1);
      EXPECT_EQ(s.Beeps(), 0);
    }
  }
}

}  // namespace
}  // namespace vlx
