/*
 * Runs the key waiting functions on scripted keys and checks the outcome, the beeps, the keys left
 * over and the screen. An outcome is either a destination or a plain number. Each wait takes keys
 * from the script until one ends it, so keys after that remain for the next call.
 */
#include <gtest/gtest.h>

#include <variant>

#include "scripted_session.h"
#include "toolkit/asking.h"

namespace vlx {
namespace {

using testing::ScriptedSession;

constexpr int kChosen = 7;

// Scan code 60 is F2. The two choices return different kinds of outcome, so a mix-up would show.
Outcome WaitForMOrF2(ScriptedSession& run, OtherKeys others) {
  return WaitForKey(run.s,
                    {{Key::Char('M'), Destination::ElectricalMenu}, {Key::Scan(60), kChosen}},
                    others);
}

TEST(WaitForKey, ALetterMatchesInEitherCase) {
  ScriptedSession run("mM");
  EXPECT_EQ(WaitForMOrF2(run, kBeepAtOtherKeys), Outcome(Destination::ElectricalMenu));
  // Only the m was taken.
  EXPECT_EQ(run.KeysLeft(), 1u);
}

TEST(WaitForKey, OtherKeysBeepOnceEachAndTheScreenIsShownBeforeEveryKey) {
  // F1 and '<' (the character of scan code 60) are not F2.
  ScriptedSession run("x<F1><lt><Enter><F2>");
  EXPECT_EQ(WaitForMOrF2(run, kBeepAtOtherKeys), Outcome(kChosen));
  // Four keys miss, and the fifth ends the wait: four beeps, five frames.
  EXPECT_EQ(run.Beeps(), 4);
  EXPECT_EQ(run.frames_shown, 5);
}

TEST(WaitForKey, IgnoredKeysMakeNoSound) {
  ScriptedSession run("x<F1>9<F2>");
  EXPECT_EQ(WaitForMOrF2(run, kIgnoreOtherKeys), Outcome(kChosen));
  EXPECT_EQ(run.Beeps(), 0);
}

TEST(WaitForKey, TakenOtherKeysEndTheWaitWithTheirOutcome) {
  ScriptedSession run("<F1>M");
  EXPECT_EQ(WaitForMOrF2(run, AnyOtherKey(Destination::ElectronicsMenu)),
            Outcome(Destination::ElectronicsMenu));
  EXPECT_EQ(run.KeysLeft(), 1u);
  // Takes the M that the first wait left.
  WaitForAnyKey(run.s);
  EXPECT_EQ(run.KeysLeft(), 0u);
}

TEST(WaitForKey, AClearingKeyBlanksTheScreenInTheCurrentColours) {
  ScriptedSession run("qa");
  run.s.PrintAt(5, 5, "kept");
  run.s.console.SetColors(14, 4);
  WaitForKey(run.s, {{Key::Char('Q'), 0}}, kIgnoreOtherKeys);
  EXPECT_EQ(run.s.console.At(5, 5).code, 'k');
  // The third member makes the key clear the screen; Q above lacks it and leaves the text.
  WaitForKey(run.s, {{Key::Char('A'), 0, true}}, kIgnoreOtherKeys);
  EXPECT_EQ(run.s.console.At(5, 5), (Cell{' ', 14, 4}));
}

TEST(ChooseNumbered, OffersOnlyTheDigitsUpToCount) {
  // 0, 3 and F1 are refused with a beep each.
  ScriptedSession run("03<F1>2");
  EXPECT_EQ(ChooseNumbered(run.s, 2, kElectronicsChoiceExits, kBeepAtOtherKeys), Outcome(2));
  EXPECT_EQ(run.Beeps(), 3);
}

// The screen is cleared only if the flag is set; the destination is the same either way.
TEST(ChooseNumbered, EscClearsOnlyWhenTheExitsSaySo) {
  for (const bool clears : {false, true}) {
    ScriptedSession run("<Esc>");
    run.s.PrintAt(3, 3, "x");
    const ChoiceExits exits{Destination::ElectricalMenu, Destination::ElectronicsMenu, clears};
    EXPECT_EQ(ChooseNumbered(run.s, 1, exits, kIgnoreOtherKeys),
              Outcome(Destination::ElectronicsMenu));
    EXPECT_EQ(run.s.console.At(3, 3).code, clears ? ' ' : 'x');
  }
}

}  // namespace
}  // namespace vlx
