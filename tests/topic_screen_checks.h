// Small checks shared by the topic screen tests: a colour file that makes
// every slot distinct, screen columns of a UTF-8 text, which menu shows, and
// where key scripts end up.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "headless_fixture.h"

namespace vlx::testing {

// Slots 1..8: TextFg 1, TextBg 2, AccentFg 3, AccentBg 4, BarFg 5, BarBg 6, RuleFg 7, RuleBg 8.
inline std::shared_ptr<ScratchFolder> DistinctColours() {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  return folder;
}

// How many screen columns a UTF-8 text takes (one per code point).
inline int Columns(const std::string& text) {
  int columns = 0;
  for (unsigned char c : text) columns += (c & 0xC0) != 0x80;
  return columns;
}

// The text from `column` to the end of the row: the text, then blanks to column 80.
inline std::string RowFrom(int column, const std::string& text) {
  return std::string(column - 1, ' ') + text + std::string(81 - column - Columns(text), ' ');
}

inline bool ShowsElectronicsMenu(const Screen& s) {
  return s.Text(1, 32, 16) == "ELECTRONICS MENU" && s.session().active_menu == 1;
}

inline bool ShowsElectricalMenu(const Screen& s) {
  return s.Text(1, 25, 34) == "ELECTRICAL CALCULATIONS AND TABLES" && s.session().active_menu == 2;
}

inline std::string Blanks(int n) { return std::string(n, ' '); }

// A key script, the screen its run should be left on and the beeps on the way.
struct Ending {
  std::string keys;
  bool (*shows)(const Screen&);
  long beeps;
};

inline void ExpectEndings(std::initializer_list<Ending> endings) {
  for (const Ending& e : endings) {
    Screen s(e.keys);
    EXPECT_TRUE(e.shows(s)) << e.keys;
    EXPECT_EQ(s.Beeps(), e.beeps) << e.keys;
  }
}

}  // namespace vlx::testing
