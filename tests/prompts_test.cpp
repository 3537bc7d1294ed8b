#include "toolkit/asking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

// The values the probes accepted, in order.
std::vector<double> accepted;

// Asks for a value above 0 at row 5, column 10, under a marker in column 1,
// re-asking as told; then waits for a key.
Destination AskProbe(Session& s, const Reask& reask) {
  s.console.ClearScreen();
  s.PrintAt(5, 1, "*");
  accepted.push_back(AskUntil(s, {5, 10, "Value: "}, Above(0), reask));
  WaitForAnyKey(s);
  return Destination::ElectronicsMenu;
}

Destination SamePlaceProbe(Session& s) { return AskProbe(s, Reask::SamePlace()); }
Destination NextRowProbe(Session& s) { return AskProbe(s, Reask::NextRow()); }
Destination BlankProbe(Session& s) { return AskProbe(s, Reask::Blank(20)); }
Destination BlankAtProbe(Session& s) { return AskProbe(s, Reask::BlankAt(5, 1, 40)); }

// A first value anywhere, then one asked on the cursor's row (row 0), tabbed
// prompts after it.
Destination FollowingRowsProbe(Session& s) {
  s.console.ClearScreen();
  accepted.push_back(AskNumber(s, {3, 20, "First: "}));
  accepted.push_back(AskUntil(s, {0, 20, "Second: "}, AtLeast(1), Reask::NextRow()));
  accepted.push_back(AskNumberAfterTab(s, 20, "Third: "));
  WaitForAnyKey(s);
  return Destination::ElectronicsMenu;
}

// Electronics items H to L.
const TopicTable kProbes = {{Destination::OhmsLaw, &SamePlaceProbe},
                            {Destination::ParallelResistors, &NextRowProbe},
                            {Destination::Resonance, &BlankProbe},
                            {Destination::ResistorColorCode, &BlankAtProbe},
                            {Destination::TransformerLeads, &FollowingRowsProbe}};

Screen Probe(const std::string& keys) {
  accepted.clear();
  return Screen(keys, false, std::make_shared<testing::ScratchFolder>(), std::nullopt, kProbes);
}

TEST(AskUntil, SamePlaceBlanksTheRefusedEntryAndPrintsThePromptOverItself) {
  Screen s = Probe("H-3<Enter>");
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Text(5, 1, 20), "*        Value:     ");
  EXPECT_EQ(s.CursorRow(), 5);
  EXPECT_EQ(s.CursorColumn(), 17);
  EXPECT_TRUE(accepted.empty());
}

TEST(AskUntil, NextRowAsksBelowTheRefusedEntry) {
  Screen s = Probe("I-3<Enter>0<Enter>7<Enter>");
  EXPECT_EQ(s.Beeps(), 2);
  EXPECT_EQ(s.Text(5, 10, 9), "Value: -3");
  EXPECT_EQ(s.Text(6, 10, 8), "Value: 0");
  EXPECT_EQ(s.Text(7, 10, 8), "Value: 7");
  EXPECT_EQ(accepted, std::vector<double>{7});
}

TEST(AskUntil, BlankErasesFromThePromptAndTheWholeRefusedEntry) {
  Screen s = Probe("J-31234567890123456789<Enter>");
  EXPECT_EQ(s.Beeps(), 1);
  // 20 blanks from column 10 reach column 29; the entry's cells up to
  // column 38 are blanked as well.
  EXPECT_EQ(s.Row(5), "*        Value: " + std::string(64, ' '));
}

TEST(AskUntil, BlankAtErasesTheGivenCells) {
  Screen s = Probe("K-3<Enter>");
  EXPECT_EQ(s.Text(5, 1, 20), "         Value:     ");
  EXPECT_EQ(s.Beeps(), 1);
}

TEST(AskUntil, AnAcceptedValueEndsWithoutABeep) {
  Screen s = Probe("K2.5<Enter>");
  EXPECT_EQ(s.Beeps(), 0);
  EXPECT_EQ(accepted, std::vector<double>{2.5});
  EXPECT_EQ(s.Text(5, 1, 1), "*");
}

TEST(AskNumber, RowZeroAndTabbedPromptsFollowTheEntryAbove) {
  Screen s = Probe("L5<Enter>0.5<Enter>2<Enter>9<Enter>");
  EXPECT_EQ(s.Text(3, 20, 8), "First: 5");
  EXPECT_EQ(s.Text(4, 20, 11), "Second: 0.5");
  EXPECT_EQ(s.Text(5, 20, 9), "Second: 2");
  EXPECT_EQ(s.Text(6, 20, 8), "Third: 9");
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(accepted, (std::vector<double>{5, 2, 9}));
}

}  // namespace
}  // namespace vlx
