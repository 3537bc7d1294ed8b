/*
 * Plays key scripts into the coaxial cable screen and checks the text, colours, cursor and beeps
 * they leave. Each Screen gets its whole script when it is constructed, so a state halfway through
 * is reached with a script that stops early. The expected impedances follow 138 / sqrt(constant) *
 * log10(outer / inner). Positions are row and column counted from 1, with a length as the third
 * number of Text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "electronics/coax.h"
#include "electronics/coax_calc.h"
#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

std::string Cable(const std::string& inner, const std::string& outer, const std::string& choice) {
  // The choice gets no Enter because a single key settles it. Only 8 goes on to ask for a
  // constant, so its callers add the digits and the Enter themselves.
  return "N" + inner + "<Enter>" + outer + "<Enter>" + choice;
}

const std::string kWorkedExample = Cable("1", "3.5", "1");
const std::string kBlankRow(80, ' ');

TEST(CoaxScreen, ImpedanceForEachDielectric) {
  // Choice 4 has a constant of 1, so a ratio of 1000 / .001 gives 138 * 6 = 828.00. Equal
  // diameters give log10(1) = 0, which is a valid 0.00 and not undefined. Typing 2.3 as one's own
  // constant must match choice 1. The 36.56 depends on single precision.
  const struct {
    std::string keys;
    const char* impedance;
  } cases[] = {
      {Cable("1", "3.5", "1"), "   49.51"},
      {Cable("1", "3.5", "4"), "   75.08"},
      {Cable("1", "2.3", "3"), "   34.45"},
      {Cable("1", "3.5", "2"), "   46.56"},
      {Cable("1", "3.5", "5"), "   42.30"},
      {Cable("1", "3.5", "6"), "   48.46"},
      {Cable("1", "4.6", "7"), "   36.56"},
      {Cable("2", "2", "1"), "    0.00"},
      {Cable(".001", "1000", "4"), "  828.00"},
      {Cable("1", "3.5", "82.3<Enter>"), "   49.51"},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    EXPECT_EQ(s.Text(21, 25, 26), std::string("Impedance is ") + c.impedance + " ohms") << c.keys;
    EXPECT_EQ(s.Beeps(), 0) << c.keys;
  }
}

TEST(CoaxScreen, NoValueShowsUndefinedAndTheFinalPromptFollows) {
  // All of these pass the check that the inner diameter is not larger than the outer, so they
  // reach the calculation. In the last one the equal diameters would give 0, but the missing
  // constant still makes the result undefined.
  for (const std::string& keys : {Cable("", "3.5", "1"), Cable("0", "0", "4"),
                                 Cable("-1", "3.5", "1"), Cable("1", "3.5", "80<Enter>"),
                                 Cable("1", "3.5", "8-2<Enter>"), Cable("1", "1", "8<Enter>")}) {
    Screen s(keys);
    EXPECT_EQ(s.Text(21, 25, 28), "Impedance is undefined ohms ") << keys;
    EXPECT_EQ(s.Text(25, 20, 41), "Press [R] to re-calculate or [M] for menu") << keys;
  }
}

TEST(CoaxScreen, Layout) {
  Screen s(kWorkedExample);
  EXPECT_EQ(s.Text(1, 1, 62), "               FIND CHARACTERISTIC IMPEDANCE OF COAXIAL CABLE ");
  EXPECT_EQ(s.Row(2), std::string(80, '='));
  EXPECT_EQ(s.Text(4, 1, 61), "                Enter OUTSIDE diameter of INNER conductor: 1 ");
  EXPECT_EQ(s.Text(5, 1, 63), "                Enter INSIDE  diameter of OUTER conductor: 3.5 ");
  EXPECT_EQ(s.Text(7, 25, 18), "TYPE OF DIELECTRIC");
  EXPECT_EQ(s.Text(8, 25, 19), "------------------ ");
  int row = 9;
  // The expected lines come from the program's own table, so this checks where they stand and in
  // what order, not their wording.
  for (const Dielectric& d : kDielectrics) {
    EXPECT_EQ(s.Text(row++, 25, static_cast<int>(d.line.size())), d.line);
  }
  // This rule has 17 dashes, one fewer than the rule under the heading, so it ends at column 41.
  EXPECT_EQ(s.Text(17, 25, 18), "-----------------" " ");
  EXPECT_EQ(s.Row(19), kBlankRow);
  EXPECT_EQ(s.Row(24), std::string(80, '='));
  EXPECT_EQ(s.Text(25, 1, 80),
            std::string(19, ' ') + "Press [R] to re-calculate or [M] for menu" +
                std::string(20, ' '));
}

TEST(CoaxScreen, ColoursOfRulesKeysAndResult) {
  // Eight different numbers make any mixed-up pair visible: 1,2 is plain text, 3,4 keys and
  // results, 7,8 rules. The file has to be written before the Screen is constructed with the
  // folder.
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s(kWorkedExample, false, folder);
  EXPECT_EQ(s.At(1, 16), (Cell{'F', 1, 2}));
  EXPECT_EQ(s.At(2, 80), (Cell{'=', 7, 8}));
  EXPECT_EQ(s.At(8, 25), (Cell{'-', 7, 8}));
  EXPECT_EQ(s.At(17, 41), (Cell{'-', 7, 8}));
  EXPECT_EQ(s.At(9, 25), (Cell{'1', 3, 4}));
  EXPECT_EQ(s.At(16, 25), (Cell{'8', 3, 4}));
  EXPECT_EQ(s.At(16, 26), (Cell{')', 1, 2}));
  EXPECT_EQ(s.At(21, 25), (Cell{'I', 1, 2}));
  // The number's field is 8 wide from column 38, so 49.51 starts at column 41 after three blanks.
  EXPECT_EQ(s.At(21, 41), (Cell{'4', 3, 4}));
  EXPECT_EQ(s.At(21, 47), (Cell{'o', 1, 2}));
  EXPECT_EQ(s.At(24, 1), (Cell{'=', 7, 8}));
  EXPECT_EQ(s.At(25, 27), (Cell{'R', 3, 4}));
  EXPECT_EQ(s.At(25, 50), (Cell{'M', 3, 4}));
  EXPECT_EQ(s.At(25, 20), (Cell{'P', 1, 2}));
}

TEST(CoaxScreen, OwnConstantIsAskedBelowTheList) {
  // No constant follows the 8, so the screen is left waiting just past the prompt: 25 + 32 = 57.
  Screen s(Cable("1", "3.5", "8"));
  EXPECT_EQ(s.Text(19, 25, 32), "Enter your dielectric constant: ");
  EXPECT_EQ(s.CursorRow(), 19);
  EXPECT_EQ(s.CursorColumn(), 57);
}

TEST(CoaxScreen, InnerLargerThanOuterBeepsAndStartsAgain) {
  Screen s(Cable("2", "1", ""));
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Text(4, 1, 61), "                Enter OUTSIDE diameter of INNER conductor:   ");
  for (int row = 5; row <= 24; ++row) EXPECT_EQ(s.Row(row), kBlankRow) << row;
  // After the refusal the entry starts over on the same screen, so the second set of diameters
  // needs no new N.
  Screen then(Cable("2", "1", "1<Enter>3.5<Enter>4"));
  EXPECT_EQ(then.Text(21, 25, 26), "Impedance is    75.08 ohms");
}

TEST(CoaxScreen, OtherKeysAtTheDielectricChoiceBeepAndWait) {
  // Five keys that are not choices give five beeps, Enter and F1 included, and nothing is drawn
  // below the list.
  Screen waiting(Cable("1", "3.5", "9x0<Enter><F1>"));
  EXPECT_EQ(waiting.Beeps(), 5);
  EXPECT_EQ(waiting.Row(19), kBlankRow);
  EXPECT_EQ(waiting.Row(21), kBlankRow);
  Screen chosen(Cable("1", "3.5", "9x4"));
  EXPECT_EQ(chosen.Text(21, 25, 26), "Impedance is    75.08 ohms");
}

TEST(CoaxScreen, EscLeavesForTheElectronicsMenu) {
  // Esc is tried at the dielectric choice, in the middle of a diameter and in the middle of one's
  // own constant.
  for (const std::string& keys : {Cable("1", "3.5", "<Esc>"), std::string("N1<Esc>"),
                                 Cable("1", "3.5", "81<Esc>")}) {
    Screen s(keys);
    EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU") << keys;
    EXPECT_EQ(s.Beeps(), 0) << keys;
  }
}

}  // namespace
}  // namespace vlx
