/*
 * The logo screen draws block letters cell by cell from a table of patterns, then moves a dot
 * around a horizontal line until three seconds have gone by on the machine's clock. The notice
 * screen follows with fixed texts and a delay. Neither reads a key.
 */
#include "places/title_screens.h"

#include <array>
#include <cmath>
#include <string>

#include "toolkit/version.h"

namespace vlx {
namespace {

// The eight letters of the name, 5 x 5 each; '#' is a lit cell.
using Letter = std::array<const char*, 5>;
constexpr std::array<Letter, 8> kLogoLetters = {{
    {"#   #", "#   #", "#   #", " # # ", "  #  "},  // V
    {" ### ", "#   #", "#   #", "#   #", " ### "},  // O
    {"#    ", "#    ", "#    ", "#    ", "#####"},  // L
    {"#####", "  #  ", "  #  ", "  #  ", "  #  "},  // T
    {" ### ", "#   #", "#####", "#   #", "#   #"},  // A
    {"#### ", "#   #", "#### ", "#  # ", "#   #"},  // R
    {"#####", "  #  ", "  #  ", "  #  ", "#####"},  // I
    {"#   #", " # # ", "  #  ", " # # ", "#   #"},  // X
}};
constexpr int kLogoTopRow = 11;
constexpr int kLogoFirstColumn = 17;
constexpr int kLetterPitch = 6;

constexpr int kWaveFirstColumn = 20;
constexpr int kWaveLastColumn = 60;
// The dot's row for six successive columns, repeated along the line. Row 6 is left out because the
// line itself is there: column 20 gives row 5, 21 row 4, 22 row 5, 23 row 7, 24 row 8, 25 row 7,
// and 26 starts over with row 5.
constexpr std::array<int, 6> kWaveRows = {5, 4, 5, 7, 8, 7};
constexpr double kWaveStep = 0.08;
constexpr double kWaveSeconds = 3;
constexpr double kSecondsPerDay = 86400;

void DrawLogo(Session& s) {
  for (std::size_t letter = 0; letter < kLogoLetters.size(); ++letter) {
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 5; ++column) {
        if (kLogoLetters[letter][row][column] != '#') continue;
        // Letters are five cells wide with a pitch of six, which leaves one blank column between
        // them. The eighth letter starts at 17 + 7 * 6 = 59 and ends at column 63.
        s.PrintAt(kLogoTopRow + row,
                  kLogoFirstColumn + static_cast<int>(letter) * kLetterPitch + column, "\xDB");
      }
    }
  }
}

// One sweep of the dot along the line, above and below it.
void WavePass(Session& s) {
  for (int x = kWaveFirstColumn; x <= kWaveLastColumn; ++x) {
    const int y = kWaveRows[(x - kWaveFirstColumn) % kWaveRows.size()];
    s.PrintAt(y, x, "\xF9");
    s.machine.Delay(kWaveStep);
    s.PrintAt(y, x, " ");
  }
}

// Seconds since start, across midnight too (the time of day starts again at 0).
double SecondsSince(double start, double now) {
  const double elapsed = now - start;
  // With start 86399 and now 2 the difference is -86397, and adding a day gives 3 seconds.
  return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

}  // namespace

void LogoScreen(Session& s) {
  s.console.ClearScreen();
  s.Use(Slot::AccentFg, Slot::AccentBg);
  DrawLogo(s);
  s.Use(Slot::TextFg, Slot::TextBg);
  // 41 characters from column 20 reach column 60, the same span as the wave constants; change them
  // together.
  s.PrintAt(6, 20, std::string(41, '\xC4'));
  s.PrintAt(17, 19, "Calculations, Tables, and Graphic Drawings");
  s.PrintAt(18, 19, "for the Engineer, Technician, and Hobbyist");
  s.console.MoveCursor(25, 1);
  s.console.SetCursorVisible(false);
  const double start = std::floor(s.machine.TimeOfDay());
  while (SecondsSince(start, s.machine.TimeOfDay()) < kWaveSeconds) WavePass(s);
  s.Use(Slot::TextFg, Slot::TextBg);
}

void NoticeScreen(Session& s) {
  s.console.ClearScreen();
  s.PrintAt(1, 1, ProgramVersion());
  s.UseBlinking(Slot::TextFg, Slot::TextBg);
  s.PrintAt(3, 20, "        Please wait");
  s.Use(Slot::TextFg, Slot::TextBg);
  s.PrintAt(11, 1, "DISCLAIMER:", Slot::AccentFg, Slot::AccentBg);
  for (int row = 13; row <= 15; ++row) s.PrintAt(row, 1, "");
  s.machine.Delay(20);
}

}  // namespace vlx
